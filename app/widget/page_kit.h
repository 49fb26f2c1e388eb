#pragma once

#include "widget/style_properties.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

class QAbstractButton;
class QAbstractScrollArea;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;

// Builders for the pieces every page repeats. The application style draws them by the "kind" property they set,
// so building one parses no style sheet.
namespace corvantile::kit {

// The filled button of a page's main action.
[[nodiscard]] QPushButton *primaryButton(const QString &label, QWidget *parent);
// Gives a button of a page's own the filled look, with corners of a design radius.
void makePrimary(QPushButton *button, double designRadius = 12);
// The filled look in a fill of the button's own (and, when given, another one while it is disabled), with white text
// and corners of a radius in pixels.
void makeFilled(QPushButton *button, const QColor &fill, int radius, const QColor &disabledFill = {});

// A card's face: its fill, and a border of a width in pixels (none when 0) around corners of a radius in pixels.
struct CardLook
{
    QColor fill;
    QColor border;
    int radius = 0;
    int borderWidth = 1;
};

// Paints the look under the widget's own content on every paint, without a style sheet; a later call replaces it.
void paintCard(QWidget *widget, const CardLook &look);

// Makes a filled or outlined button as large as its text (and icon) with room of a size in pixels on each side (and
// its border), as a style sheet's padding made it.
void setPadding(QPushButton *button, QSize padding);

// A button drawn by the application style as a panel of the look's fill inside its border, around corners of its
// radius (darker while pressed), with its text and icon in a colour of its own when one is given: a secondary action,
// a square icon button.
void makeOutlined(QPushButton *button, const CardLook &look, const QColor &textColour = {});

// A tool button drawn by the same panel under its icon: a map's round button, a floating add button, a calendar.
void makeIconButton(QToolButton *button, const CardLook &look);

// A layer to lay over a form while it saves: it takes every tap, lets the form show through it whitened, and turns
// the ring in its centre.
[[nodiscard]] QWidget *busyLayer(const QString &name, QWidget *parent);

// Draws the widget's text in the colour, in every state, without a style sheet.
void setTextColour(QWidget *widget, const QColor &colour);

// Lets what lies under a scroll area or a list show through where its content does not cover it.
void seeThrough(QAbstractScrollArea *area);
// Sets the scroll area's content, see-through too, so the page's background shows behind it.
void setSeeThroughWidget(QScrollArea *area, QWidget *content);

// A button drawn as its text (and icon) alone in a colour (the palette's when none is given), with room of a size in
// pixels on each side: a link or a text action, as large as a border-less style sheet with that padding made it.
void makeTextButton(QPushButton *button, const QColor &colour, QSize padding = QSize(0, 0));

// Draws the button's icon after its text in the reading direction (at its left in right to left), as a link's
// chevron, while the button itself keeps the page's direction.
void placeIconAfterText(QPushButton *button);

// Enter in the form (a field, a list, anything but a multi-line text or a button, which takes it itself) presses the
// form's main button, when it is enabled and shown. Lasts as long as the button.
void submitOnEnter(QWidget *form, QAbstractButton *submit);

// Draws a label as a badge: its text inside a card of the look with room of a padding in pixels on each side, as large
// as a style sheet's padding made it (with the indent a sheet's box gives a text aligned to a side).
void paintBadge(QLabel *label, const CardLook &look, QSize padding);

// A thin bar, drawn by the style, of the share of its range its value has reached: the track in one colour, the share
// from the start side in another, the ends rounded by a radius in pixels. A busy bar has no range: a share runs along
// the track, again and again, while it shows.
[[nodiscard]] QProgressBar *progressBar(QWidget *parent, const QColor &track, const QColor &chunk, int radius = 0);
[[nodiscard]] QProgressBar *busyBar(QWidget *parent, const QColor &track, const QColor &chunk);

// A tool button whose menu opens on a click shows no arrow beside its icon: the icon alone says it opens one.
void hideMenuArrow(QToolButton *button);

// An outlined button's border and text take the colour while it is disabled.
void setDisabledOutline(QPushButton *button, const QColor &colour);

// Fills the widget in a colour while the pointer is over it (and it is enabled), under its content: a row of a menu
// or a list of choices.
void paintHover(QWidget *widget, const QColor &fill);

// Paints the look as paintCard() does with only the top corners rounded: a sheet that rises from the bottom edge,
// the header strip of a card.
void paintTopCard(QWidget *widget, const CardLook &look);

// Sets the widget's font to a size in pixels (the one it inherits when 0) and a weight, keeping its face, as a style
// sheet's font did.
void setTextFont(QWidget *widget, int pixelSize, QFont::Weight weight = QFont::Normal);

// Draws a multi-line field as a panel of the look, its text kept a padding in pixels inside the border all round.
void makeTextArea(QPlainTextEdit *area, const CardLook &look, int padding = 0);

// Draws a line of a width in pixels along the bottom of a text button, in its text colour, under its padding (none
// when 0): the mark of a chosen tab, as a style sheet's bottom border made it.
void setUnderline(QPushButton *button, int width);

// Draws a line edit as a panel of the look (nothing where it has no fill and no border), its text kept a padding in
// pixels inside the border, as large as a style sheet's border and padding made it.
void makeField(QLineEdit *field, const CardLook &look, QMargins padding = {});

} // namespace corvantile::kit
