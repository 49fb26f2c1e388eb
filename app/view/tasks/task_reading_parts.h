#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QAbstractItemModel;
class QLabel;
class QListView;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace corvantile {

// Small pieces of the task reading pages (both roles' details, the history, the log). Their own texts are Arabic
// in both languages.
namespace taskreading {

// A white box with a cardBorder border and corners of the radius; its column (padding and spacing 16 and 12) is set
// into column.
[[nodiscard]] QWidget *borderedCard(const QString &name, int radius, QWidget *parent, QVBoxLayout **column);
// A rounded chip: the label in its colour on its background.
[[nodiscard]] QLabel *chip(const QString &label, const QColor &colour, const QColor &background, QWidget *parent);
// "تسليم متأخر" in late on lateBackground.
[[nodiscard]] QLabel *lateChip(QWidget *parent);
// The profile picture at the resolved upload URL, cover-fitted with its fade-in and a ring while it loads; the
// person icon without a usable URL or when it fails. Round when radius is negative.
[[nodiscard]] QWidget *personPicture(const std::optional<QString> &path, int side, int radius, QWidget *parent);
// A rounded tile: the label small and grey above the value large and bold in its colour.
[[nodiscard]] QWidget *statCard(const QString &name, const QString &label, const QString &value, const QColor &colour,
    const QColor &background, QWidget *parent);
// A list of painted cards over the model: right to left, scrolled by pixel, without frame, selection or
// horizontal scroll bar, on the page's background.
[[nodiscard]] QListView *cardList(const QString &name, QAbstractItemModel *model);
// A filled primary button.
[[nodiscard]] QPushButton *filledButton(const QString &label, const QString &name, QWidget *parent);

} // namespace taskreading

} // namespace corvantile
