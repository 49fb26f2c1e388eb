/*
 * Turns the pay state held by a controller into a scrollable column: title line, summary card,
 * payout button and recent movements. The constructor reads that state once and subscribes to
 * nothing, so a later load shows up only when the owner builds a new section. Expanding works the
 * same way, because the toggle merely calls back to the owner. Three paths lead to a reload: the
 * pull gesture, a change reported by a movement card, and a payout page that returns true. The
 * controller is held by a guarded pointer and may be gone by the time any of them runs.
 */
#include "view/branches/branch_admin_finance_section.h"

#include "controller/branches/branch_admin_profile_controller.h"
#include "controller/payroll/employee_financial_profile_controller.h"
#include "core/money_format.h"
#include "utils/app_colors.h"
#include "view/branches/branch_admin_view_parts.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/new_salary_payout_page.h"
#include "view/payroll/salary_summary_log_page.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminFinanceSection

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

const QString kUnknown = u"—"_s;
const QColor kRowLabel = AppColors::grayText();
const QColor kNetBlue = AppColors::blueDark();

// The guarded pointer is passed by value, so the coroutine keeps its own copy. Once the controller
// has been destroyed that copy reads null and the reload ends without doing anything.
QCoro::Task<> reload(QPointer<EmployeeFinancialProfileController> controller)
{
    if (controller)
        co_await controller->load();
}

// The thickness is a plain 1 and not scaled through px(), unlike the other sizes here.
QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::sectionBorder(), QColor(), 0, 0});
    return line;
}

// The label takes the stretch and pushes the value to the far end of the row. The object name goes
// on the value text, not on the row, so a lookup by name finds the amount directly. Emphasis
// changes size and weight together: 17 extra bold in place of 14 bold.
QWidget *summaryRow(const QString &name, const QString &label, const QString &value, const QColor &color,
    bool emphasised, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, px(3), 0, px(3));
    line->addWidget(parts::text(label, 14, kRowLabel, row), 1);
    MyText *shown = parts::text(value, emphasised ? 17 : 14, color, row, emphasised ? QFont::ExtraBold : QFont::Bold);
    shown->setObjectName(name);
    line->addWidget(shown);
    return row;
}

// The flag picks both the field and the sign. Deductions of 250 become formatSignedMoney(false,
// 250), bonuses of 250 become formatSignedMoney(true, 250), and an amount of 0 is shown without a
// sign. Missing figures give the dash, which keeps "not loaded" apart from a real zero.
QString signedOrZero(const std::optional<MonthSalaryFigures> &f, bool bonus)
{
    if (!f)
        return kUnknown;
    const double amount = bonus ? f->bonuses : f->deductions;
    return amount != 0 ? formatSignedMoney(bonus, amount) : formatMoney(0);
}

} // namespace

BranchAdminFinanceSection::BranchAdminFinanceSection(EmployeeFinancialProfileController *controller,
    BranchAdminUser admin, bool expanded, std::function<void()> onToggleExpanded, QWidget *parent)
    : QScrollArea(parent)
    , _controller(controller)
    , _admin(std::move(admin))
    , _expanded(expanded)
    , _onToggleExpanded(std::move(onToggleExpanded))
{
    setObjectName(u"financeSection"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    inner->setObjectName(u"financeSectionInner"_s);
    fillBackground(inner, AppColors::pageBackground());
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(16), px(14), px(16), px(20));
    column->setSpacing(px(12));
    column->addWidget(_titleLine(inner));
    column->addWidget(_summaryCard(inner));
    QPushButton *payout = parts::filledButton(u"newPayoutButton"_s, tr("صرف راتب جديد"), 54, inner);
    connect(payout, &QPushButton::clicked, this, &BranchAdminFinanceSection::openNewPayout);
    column->addWidget(payout);
    column->addWidget(_movements(inner));
    column->addStretch(1);
    // Comes last because a scroll area expects the layout to be in place before it receives its
    // widget. It also takes ownership of inner, which was created without a parent.
    setWidget(inner);
}

BranchAdminFinanceSection::~BranchAdminFinanceSection() = default;

QWidget *BranchAdminFinanceSection::withPullToRefresh(QWidget *parent)
{
    // The refresh action captures a guarded copy of the controller pointer and not the section, so
    // it touches no member of this widget when it runs.
    const QPointer<EmployeeFinancialProfileController> guarded = _controller;
    return new platform::PullToRefresh(
        this, [guarded] { return reload(guarded); }, parent);
}

QWidget *BranchAdminFinanceSection::_titleLine(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // A missing controller counts as monthly pay, so the title can still be built.
    const bool daily = _controller && _controller->isDaily();
    line->addWidget(
        parts::text(daily ? tr("ملخص أجر الشهر (يوميات)") : tr("ملخص الراتب الشهري"), 12, AppColors::bodyText(), row),
        1);
    //: A button of the branch admin finance section.
    QPushButton *log = parts::linkButton(u"salaryLogLink"_s, tr("عرض السجل"), row);
    // The link and the chevron beside it are separate buttons, so each needs its own connection;
    // both open the salaries tab.
    connect(log, &QPushButton::clicked, this, [this] { openSalaryLog(SalarySummaryTab::salaries); });
    line->addWidget(log);
    auto *chevron = new QToolButton(row);
    chevron->setObjectName(u"salaryLogChevron"_s);
    chevron->setAutoRaise(true);
    chevron->setIcon(QIcon(assetIcon(u"chevron_left"_s, AppColors::primary(), px(18), devicePixelRatioF())));
    connect(chevron, &QToolButton::clicked, this, [this] { openSalaryLog(SalarySummaryTab::salaries); });
    line->addWidget(chevron);
    return row;
}

QWidget *BranchAdminFinanceSection::_summaryCard(QWidget *parent)
{
    QFrame *box = parts::box(u"financeSummaryCard"_s, Qt::white, AppColors::cardBorder(), 16, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    const bool daily = _controller && _controller->isDaily();
    auto *head = new QHBoxLayout;
    head->addWidget(parts::icon(u"payments"_s, AppColors::primary(), px(22), box));
    head->addWidget(parts::text(daily ? tr("ملخص أجر الشهر (يوميات)") : tr("ملخص الراتب الشهري"), 16,
                        AppColors::titleText(), box, QFont::Bold),
        1);
    auto *toggle = new QToolButton(box);
    toggle->setObjectName(u"financeExpandButton"_s);
    toggle->setFixedSize(px(44), px(44));
    toggle->setIcon(QIcon(assetIcon(
        _expanded ? u"chevron_up"_s : u"chevron_down"_s, AppColors::titleText(), px(20), devicePixelRatioF())));
    // Only the callback runs here. _expanded keeps its value, since the body rows were added or
    // left out when the card was built.
    connect(toggle, &QToolButton::clicked, this, [this] {
        if (_onToggleExpanded)
            _onToggleExpanded();
    });
    head->addWidget(toggle);
    column->addLayout(head);
    // A collapsed card, or one without a controller, ends after its head row. Everything below may
    // therefore use _controller without another check.
    if (!_expanded || !_controller)
        return box;
    const EmployeeFinancialProfileState &s = _controller->state.get();
    const std::optional<MonthSalaryFigures> &f = s.figures;
    column->addWidget(divider(box));
    //: The row of a branch admin's month of pay that shows the base salary.
    const QString baseSalary = tr("الراتب الاساسي");
    // The object name stays the same for both kinds of pay and only the label changes, so the base
    // amount is found in one way.
    column->addWidget(summaryRow(u"financeBase"_s, daily ? tr("أجر اليوميات (دخول وخروج)") : baseSalary,
        f ? formatMoney(f->base) : kUnknown, AppColors::titleText(), false, box));
    if (daily) {
        // Explains how daily pay comes about: 12 complete days put 12 before the multiplication
        // sign and the formatted salaryAmount after it. The product is not computed here; the base
        // row above takes its amount from the figures.
        MyText *days = parts::text(
            f ? tr("%1 يوم × %2").arg(QString::number(s.completeDays), formatMoney(s.salaryAmount)) : kUnknown, 12,
            AppColors::bodyText(), box);
        days->setObjectName(u"financeDailyLine"_s);
        column->addWidget(days);
    }
    column->addWidget(summaryRow(u"financeDeductions"_s, tr("اجمالي الخصومات (هذا الشهر)"), signedOrZero(f, false),
        AppColors::error(), false, box));
    column->addWidget(summaryRow(u"financeBonuses"_s, tr("اجمالي المكافآت (هذا الشهر)"), signedOrZero(f, true),
        AppColors::success(), false, box));
    column->addWidget(divider(box));
    // Net is base less deductions plus bonuses: 500 - 50 + 20 gives 470. Deductions can exceed the
    // rest, as in 300 - 350 + 20 = -30, which is why this row and the remaining row use a
    // different formatter from base and paid.
    column->addWidget(summaryRow(u"financeNet"_s, tr("المبلغ الصافي (هذا الشهر)"),
        f ? formatMoneyKeepingMinus(f->base - f->deductions + f->bonuses) : kUnknown, kNetBlue, true, box));
    column->addWidget(summaryRow(u"financePaid"_s, tr("المدفوع (هذا الشهر)"), f ? formatMoney(f->paid) : kUnknown,
        AppColors::titleText(), false, box));
    column->addWidget(summaryRow(u"financeRemaining"_s, tr("المتبقي (هذا الشهر)"),
        f ? formatMoneyKeepingMinus(f->remaining()) : kUnknown, AppColors::titleText(), false, box));
    return box;
}

QWidget *BranchAdminFinanceSection::_movements(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    // A local copy, default constructed when there is no controller, so the branches below need no
    // null check.
    const EmployeeFinancialProfileState s = _controller ? _controller->state.get() : EmployeeFinancialProfileState {};
    auto *head = new QHBoxLayout;
    //: A label of the branch admin finance section.
    head->addWidget(parts::text(tr("الخصومات والمكافآت"), 15, AppColors::titleText(), holder, QFont::Bold), 1);
    // The link appears only when the list itself will be shown, under the same three conditions
    // that the early returns below test one by one.
    if (!s.loading && !s.error && !s.movements.isEmpty()) {
        //: A button of the branch admin finance section.
        QPushButton *all = parts::linkButton(u"movementsAllLink"_s, tr("عرض الكل"), holder);
        connect(all, &QPushButton::clicked, this, [this] { openSalaryLog(SalarySummaryTab::deductions); });
        head->addWidget(all);
    }
    column->addLayout(head);
    // The order of these checks matters. Loading comes first and hides movements or an error still
    // held from before, and the error comes ahead of the empty text, so a failed load is not
    // reported as having no movements.
    if (s.loading) {
        column->addWidget(parts::busyRing(u"movementsLoading"_s, 28, holder), 0, Qt::AlignCenter);
        return holder;
    }
    if (s.error) {
        MyText *text = parts::text(*s.error, 14, AppColors::error(), holder, {}, 0, Qt::AlignCenter);
        text->setObjectName(u"movementsError"_s);
        column->addWidget(text);
        return holder;
    }
    if (s.movements.isEmpty()) {
        MyText *text = parts::text(
            tr("لا توجد مكافآت أو خصومات مسجّلة بعد."), 14, AppColors::bodyText(), holder, {}, 0, Qt::AlignCenter);
        text->setObjectName(u"movementsEmpty"_s);
        column->addWidget(text);
        return holder;
    }
    // One action is shared by the cards below: after a change, the whole profile is loaded again
    // and not just the affected movement.
    const QPointer<EmployeeFinancialProfileController> guarded = _controller;
    const platform::RefreshAction changed = [guarded] { return reload(guarded); };
    // Cards are taken from the front of the list, so which movements count as recent rests on the
    // order the controller keeps. With 2 movements both are shown, with 9 the first 4.
    for (qsizetype i = 0; i < std::min(kRecentCount, s.movements.size()); ++i)
        column->addWidget(new FinanceMovementCard(s.movements.at(i), changed, std::nullopt, holder));
    return holder;
}

// Does nothing without a current navigator or a controller. The page's result is dropped, so
// closing the log starts no reload, unlike the payout page.
void BranchAdminFinanceSection::openSalaryLog(SalarySummaryTab tab)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || !_controller)
        return;
    (void)SalarySummaryLogPage::open(*navigator,
        SalarySummaryLogRequest {_controller->employeeId(), BranchAdminProfileController::displayName(_admin),
            //: A text of the branch admin finance section.
            tr("مدير فرع"), tab, _admin.profileImageUrl});
}

void BranchAdminFinanceSection::openNewPayout()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || !_controller)
        return;
    // The lambda captures nothing and gets its values as parameters, because a coroutine's frame
    // holds copies of its by-value parameters but not the closure's captures. Captured values
    // would be lost with the temporary lambda while the page is still open.
    platform::detach(_controller,
        [](platform::Navigator &nav, QString id, QString name,
            QPointer<EmployeeFinancialProfileController> into) -> QCoro::Task<> {
            const QVariant result = co_await NewSalaryPayoutPage::open(nav, std::move(id), std::move(name));
            // The controller is checked again because it may have been destroyed while the page
            // was open. Only a result that is really a bool and true triggers the load; an invalid
            // result leaves the figures as they are.
            if (into && result.typeId() == QMetaType::Bool && result.toBool())
                co_await into->load();
        }(*navigator, _controller->employeeId(), BranchAdminProfileController::displayName(_admin), _controller));
}

} // namespace corvantile

#include "moc_branch_admin_finance_section.cpp"
