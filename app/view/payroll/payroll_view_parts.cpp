/*
 * Builds the widgets and text styles that the payroll screens share. addMonthFigureRows()
 * assembles a month's summary out of dividers and summaryRow() lines, while divider() and card()
 * both draw through kit::paintCard. The other helpers stand alone: a link button, a text style and
 * a scroll area wrapped for pull-to-refresh. Widgets are returned to the caller or added to its
 * layout, and no state is kept between calls.
 */
#include "view/payroll/payroll_view_parts.h"

#include "core/money_format.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/pull_to_refresh.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::payroll_view_parts {

using platform::px;

namespace {

const QColor kNetBlue = AppColors::blueDark();
const QColor kSlate = AppColors::secondaryText();
const QColor kRowLabel = AppColors::grayText();
const QString kUnknown = u"—"_s;

// The label's stretch of 1 takes the spare width and pushes the value to the far edge. The object
// name goes on the value text, not on the row, so a lookup by name finds the figure itself.
QWidget *summaryRow(const QString &name, const QString &label, const QString &value, const QColor &color,
    bool emphasised, const SummaryRowLook &look, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, px(look.verticalMargin), 0, px(look.verticalMargin));
    line->addWidget(new MyText(label, look.labelSize, styled(kRowLabel), row), 1);
    auto *shown = new MyText(value, emphasised ? look.emphasisedValueSize : look.valueSize,
        styled(color, emphasised ? QFont::ExtraBold : QFont::Bold), row);
    shown->setObjectName(name);
    line->addWidget(shown);
    return row;
}

} // namespace

MyTextStyle styled(
    std::optional<QColor> color, std::optional<QFont::Weight> weight, std::optional<Qt::Alignment> align, int maxLines)
{
    MyTextStyle style;
    style.color = color;
    style.fontWeight = weight;
    style.textAlign = align;
    style.maxLines = maxLines;
    // Without a line limit there is nothing to cut, so the style keeps its default overflow.
    if (maxLines > 0)
        style.overflow = MyTextStyle::Overflow::Ellipsis;
    return style;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    // A card without border or radius, so the fixed height of 1 shows as a plain line.
    kit::paintCard(line, {AppColors::sectionBorder(), QColor(), 0, 0});
    return line;
}

QFrame *card(const QString &name, const QColor &border, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), border, platform::pxRadius(14), 1});
    return box;
}

QPushButton *linkButton(const QString &name, const QString &text, const LinkLook &look, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(text, platform::pxFont(13), QFont::Bold));
    if (look.icon) {
        const int side = px(look.iconSize);
        button->setIconSize(QSize(side, side));
        // Rendered at the button's device pixel ratio, so that the icon stays sharp on dense
        // screens.
        button->setIcon(QIcon(assetIcon(*look.icon, AppColors::primary(), side, button->devicePixelRatioF())));
    }
    kit::makeTextButton(button, AppColors::primary(), {look.horizontalPadding, 4});
    return button;
}

void addMonthFigureRows(QVBoxLayout *column, const MonthFigureLabels &labels,
    const std::optional<MonthSalaryFigures> &figures, const std::optional<QString> &dailyLine,
    const SummaryRowLook &look, QWidget *parent)
{
    // Runs the formatter only when figures exist; otherwise the row is still added, with the dash,
    // so the same rows stand there before and after the figures arrive.
    const auto shown = [&figures](auto format) { return figures ? format(*figures) : kUnknown; };
    column->addWidget(divider(parent));
    column->addWidget(summaryRow(u"summaryBase"_s, labels.base,
        shown([](const MonthSalaryFigures &f) { return formatMoney(f.base); }), kSlate, false, look, parent));
    if (dailyLine) {
        auto *line = new MyText(*dailyLine, 12, styled(AppColors::bodyText()), parent);
        line->setObjectName(u"summaryDailyLine"_s);
        column->addWidget(line);
    }
    column->addWidget(summaryRow(u"summaryDeductions"_s, labels.deductions,
        shown([](const MonthSalaryFigures &f) { return formatSignedMoney(false, f.deductions); }), AppColors::error(),
        false, look, parent));
    column->addWidget(summaryRow(u"summaryBonuses"_s, labels.bonuses,
        shown([](const MonthSalaryFigures &f) { return formatSignedMoney(true, f.bonuses); }), AppColors::success(),
        false, look, parent));
    column->addWidget(divider(parent));
    // Net is worked out here: 1000 - 150 + 50 gives 900. Deductions beyond base and bonuses, such
    // as 100 - 150 + 0, give -50, which is why this row needs the formatter that keeps the minus.
    column->addWidget(summaryRow(u"summaryNet"_s, labels.net,
        shown([](const MonthSalaryFigures &f) { return formatMoneyKeepingMinus(f.base - f.deductions + f.bonuses); }),
        kNetBlue, true, look, parent));
    column->addWidget(summaryRow(u"summaryPaid"_s, labels.paid,
        shown([](const MonthSalaryFigures &f) { return formatMoney(f.paid); }), kSlate, false, look, parent));
    column->addWidget(summaryRow(u"summaryRemaining"_s, labels.remaining,
        shown([](const MonthSalaryFigures &f) { return formatMoneyKeepingMinus(f.remaining()); }), kSlate, false, look,
        parent));
}

QWidget *refreshableScroll(const QString &scrollName, QWidget *body, platform::RefreshAction reload, QWidget *parent)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(scrollName);
    // The body follows the viewport's width, so with the horizontal bar off its content has to
    // wrap or shrink to fit.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, body);
    return new platform::PullToRefresh(scroll, std::move(reload), parent);
}

} // namespace corvantile::payroll_view_parts
