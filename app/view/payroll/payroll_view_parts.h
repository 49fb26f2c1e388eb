#pragma once

#include "rules/month_salary_rule.h"

#include "platform/refresh_runner.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

#include <optional>

class QFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace corvantile {

struct MyTextStyle;

// Pieces shared by the payroll screens.
namespace payroll_view_parts {

// A text style of a colour, weight and alignment; maxLines > 0 ends a cut text with an ellipsis.
[[nodiscard]] MyTextStyle styled(std::optional<QColor> color, std::optional<QFont::Weight> weight = {},
    std::optional<Qt::Alignment> align = {}, int maxLines = 0);
[[nodiscard]] QFrame *divider(QWidget *parent);
// A white rounded card bordered in the given colour, named for the style sheet and for tests.
[[nodiscard]] QFrame *card(const QString &name, const QColor &border, QWidget *parent);

struct LinkLook
{
    int horizontalPadding = 8;
    // None: a text-only link.
    std::optional<QString> icon;
    int iconSize = 18;
};
// A flat link in the primary colour; its icon, if any, drawn at the given design size.
[[nodiscard]] QPushButton *linkButton(const QString &name, const QString &text, const LinkLook &look, QWidget *parent);

// The sizes of one screen's summary rows.
struct SummaryRowLook
{
    int verticalMargin = 3;
    double labelSize = 14;
    double valueSize = 14;
    double emphasisedValueSize = 17;
};

// The labels of the month's figure rows, as each screen words them.
struct MonthFigureLabels
{
    QString base;
    QString deductions;
    QString bonuses;
    QString net;
    QString paid;
    QString remaining;
};

// Under a divider: base (with the daily line under it when given), deductions, bonuses, a divider, net, paid and
// remaining. Net and remaining keep their minus; every value is "—" until figures exist.
void addMonthFigureRows(QVBoxLayout *column, const MonthFigureLabels &labels,
    const std::optional<MonthSalaryFigures> &figures, const std::optional<QString> &dailyLine,
    const SummaryRowLook &look, QWidget *parent);

// Loads the controller again while it lives.
template <typename Controller> [[nodiscard]] platform::RefreshAction reloadOf(Controller *controller)
{
    return [target = QPointer<Controller>(controller)]() -> QCoro::Task<> {
        if (target)
            co_await target->load();
    };
}

// The page's scrolling body under pull-to-refresh.
[[nodiscard]] QWidget *refreshableScroll(
    const QString &scrollName, QWidget *body, platform::RefreshAction reload, QWidget *parent);

} // namespace payroll_view_parts

} // namespace corvantile
