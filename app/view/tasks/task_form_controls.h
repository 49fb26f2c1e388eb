#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace corvantile {

class ToggleSwitch;

// A choice chip of the task form: light blue with a primary border and bold label when selected, else pale grey.
[[nodiscard]] QPushButton *taskFormChip(
    const QString &text, bool selected, double fontSize, double radius, QWidget *parent);
// A switch of the task form's cards showing on; the track in the given colour when on.
[[nodiscard]] ToggleSwitch *taskFormSwitch(bool on, const QColor &trackOn, QWidget *parent);
// A rounded tile with a line icon of the assets.
[[nodiscard]] QWidget *taskFormIconTile(
    const QString &iconName, const QColor &icon, const QColor &tile, QWidget *parent);

} // namespace corvantile
