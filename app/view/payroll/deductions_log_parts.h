#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace corvantile {

// The small pieces the deductions log is drawn from. Texts go through appFontFor, so Kurdish is drawn by its font.
namespace deductions_log {

[[nodiscard]] QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &color, QWidget *parent);

// The card above the list: a tune square, the title over the subtitle, a spinner while busy else a down arrow.
// Tinted while active; without onTap it does not react.
[[nodiscard]] QWidget *filterCard(const QString &title, const QString &subtitle, bool active, bool busy,
    std::function<void()> onTap, QWidget *parent);

// A label over a value in one colour, on a tint of it; a ring ("<objectName>Busy") in place of a value not known yet.
[[nodiscard]] QWidget *statTile(const QString &objectName, const QString &label, const std::optional<QString> &value,
    const QColor &color, QWidget *parent);

// The period summary: the heading, the count and amount tiles and the period line; the tiles turn their rings until
// the figures are known.
[[nodiscard]] QWidget *insightsPanel(const std::optional<QString> &countText, const QString &amountLabel,
    const std::optional<QString> &totalText, const QString &periodText, QWidget *parent);

// A row of the filter dialog: icon, label over value, and a clear button when onClear is given, else an arrow.
[[nodiscard]] QWidget *filterDialogRow(const QString &objectName, const QString &icon, const QString &label,
    const QString &value, bool active, std::function<void()> onTap, std::function<void()> onClear, QWidget *parent);

// The primary pill of the active calendar filter with its close button.
[[nodiscard]] QWidget *calendarPeriodChip(
    const QString &label, std::function<void()> onTap, std::function<void()> onClear, QWidget *parent);

} // namespace deductions_log

} // namespace corvantile
