#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace platform {
class ProgressRing;
}

// Builders for the pieces every page repeats. Their looks come from the application style sheet, selected by
// the "kind" and "tone" properties, so building one parses no style sheet.
namespace corvantile::kit {

// The colour a text is drawn in.
enum class TextRole { title, secondary, body, muted, primary, failure, success, onPrimary };

// A word-wrapped label in the application font for its text, at a design size.
[[nodiscard]] QLabel *text(
    const QString &shown, TextRole role, double designSize, QWidget *parent, QFont::Weight weight = QFont::Normal);
// A white card with rounded corners and a thin border; its column holds the card's pieces.
[[nodiscard]] QFrame *card(QWidget *parent, QVBoxLayout **column = nullptr, int padding = 16, int spacing = 12);
// The filled button of a page's main action, and the outlined one beside it, drawn by the application style.
[[nodiscard]] QPushButton *primaryButton(const QString &label, QWidget *parent);
[[nodiscard]] QPushButton *secondaryButton(const QString &label, QWidget *parent);
// Gives a button of a page's own the kit's filled or outlined look, with corners of a design radius.
void makePrimary(QPushButton *button, double designRadius = 12);
void makeSecondary(QPushButton *button, double designRadius = 12);
// A ring turning in the primary colour.
[[nodiscard]] platform::ProgressRing *busyRing(QWidget *parent, int side = 28);
// A small rounded label in a colour on its tint.
[[nodiscard]] QLabel *chip(const QString &shown, const QColor &colour, const QColor &background, QWidget *parent);

// The property names and values the application style sheet selects by.
inline constexpr char kKindProperty[] = "kind";
inline constexpr char kToneProperty[] = "tone";

} // namespace corvantile::kit
