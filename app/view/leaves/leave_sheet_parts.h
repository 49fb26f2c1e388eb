#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace corvantile::leave_sheet {

// The white card on a clear sheet that the inbox's questions are drawn on; returns the card's column.
[[nodiscard]] QVBoxLayout *card(QWidget *sheet, const QString &objectName);
[[nodiscard]] QLabel *label(const QString &text, int size, int weight, const QColor &color, QWidget *parent);
// An outlined or a filled button of the questions' bottom row.
[[nodiscard]] QPushButton *button(const QString &text, const QString &objectName, const QColor &fill, QWidget *parent);

} // namespace corvantile::leave_sheet
