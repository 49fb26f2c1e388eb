/*
 * Fills the two tabs of the salary log with widgets made from the controller's current state.
 * _addSalaries and _addDeductions test that state in the same order: sample mode, loading, a
 * failed load, and then the content; each of the first three ends the method early. On the
 * salaries tab one summary card comes first and the other payouts follow as rows, with card and
 * rows sharing _payoutMenu for a manager's actions. _addLoadMarks serves both tabs, and its result
 * tells the caller whether to go on.
 */
#include "view/payroll/salary_summary_log_page.h"

#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "utils/salary_log_period_labels.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/payout_cancel_dialog.h"
#include "view/payroll/payout_edit_dialog.h"
#include "view/payroll/payroll_view_parts.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/deduction_card.h"
#include "widget/granular_date_picker_dialog.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace corvantile {

using payroll_view_parts::card;
using payroll_view_parts::styled;
using platform::px;

namespace {

const QColor kWarning = AppColors::amberDeep();

const QColor kFailure = AppColors::failureText();

const QColor kCancelledAmount = AppColors::mutedText();

const QString kUnknown = u"—"_s;

// Only an unset optional gives the dash; an amount of 0 is still formatted as money.
QString plainOrUnknown(const std::optional<double> &amount)
{
    return amount ? formatMoney(*amount) : kUnknown;
}

// Uses the formatter that keeps the minus sign, since a remainder, unlike a paid amount, may be
// below zero.
QString remainingOrUnknown(const std::optional<double> &amount)
{
    return amount ? formatMoneyKeepingMinus(*amount) : kUnknown;
}

QWidget *badge(const QString &text, const QColor &color, QWidget *parent)
{
    auto *pill = new QFrame(parent);
    kit::paintCard(pill, {AppColors::mix(Qt::white, color, 0.12), QColor(), platform::pxRadius(10), 0});
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(platform::px(10), platform::px(2), platform::px(10), platform::px(2));
    row->addWidget(new MyText(text, 12, styled(color, QFont::Bold), pill));
    return pill;
}

// QDate counts weekdays from 1 for Monday to 7 for Sunday, so the list starts at Monday and the
// index is one less: Wednesday is 3 and takes entry 2. The date must be valid, as an invalid one
// has weekday 0 and at() then throws on the wrapped index. QT_TRANSLATE_NOOP only marks the names;
// the translation is looked up by tr() at each call.
QString arabicWeekday(const QDate &date)
{
    //: Monday, the weekday of a payout's day in the salary log.
    static constexpr std::array<const char *, 7> names
        = {QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الاثنين"),
            //: Tuesday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الثلاثاء"),
            //: Wednesday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الأربعاء"),
            //: Thursday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الخميس"),
            //: Friday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الجمعة"),
            //: Saturday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "السبت"),
            //: Sunday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الأحد")};
    return SalarySummaryLogPage::tr(names.at(static_cast<std::size_t>(date.dayOfWeek() - 1)));
}

QString payoutHeaderDate(const FinancePayoutRecord &payout)
{
    // The day comes from OrganizationTimezone, and weekday and date are both taken from it, so
    // they cannot disagree. A payout on 5 March 2025 gives "الأربعاء، 2025/03/05" when no
    // translation replaces the text.
    const CivilDate day = OrganizationTimezone::dateOnlyOrg(payout.createdAt);
    //: A text of the salary summary log page.
    return SalarySummaryLogPage::tr("%1، %2").arg(
        arabicWeekday(day.toQDate()), day.toQDate().toString(u"yyyy/MM/dd"_s));
}

QString duesLabel(const FinancePayoutRecord &payout)
{
    // The month comes from the payout's settlement day, not from createdAt, so it can differ from
    // the month in which the payout was recorded.
    const CivilDate day = payoutSettlementDay(payout);
    return salary_log_labels::monthYear(day.year, day.month);
}

QWidget *infoBox(const QString &name, const QString &icon, const QString &label, const QString &value, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *disc = new QLabel(box);
    disc->setPixmap(assetIcon(icon, AppColors::primary(), px(18), box->devicePixelRatioF()));
    disc->setAlignment(Qt::AlignCenter);
    // A radius of 17 on a 34 by 34 square makes the disc a full circle, so the two sizes change
    // together.
    disc->setFixedSize(px(34), px(34));
    kit::paintCard(disc, {AppColors::selectedBackground(), QColor(), px(17), 0});
    row->addWidget(disc);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(new MyText(label, 12, styled(AppColors::bodyText()), box));
    auto *amount = new MyText(value, 15, styled(AppColors::titleText(), QFont::Bold), box);
    amount->setObjectName(name);
    texts->addWidget(amount);
    row->addLayout(texts, 1);
    return box;
}

QWidget *centred(const QString &name, const QString &text, const QColor &color, QWidget *parent)
{
    auto *label = new MyText(text, 14, styled(color, {}, Qt::AlignCenter), parent);
    label->setObjectName(name);
    return label;
}

QWidget *spinner(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    auto *ring = new platform::ProgressRing(box);
    ring->setObjectName(name);
    ring->setColor(AppColors::primary());
    ring->setFixedSize(px(32), px(32));
    row->addWidget(ring, 0, Qt::AlignCenter);
    return box;
}

QWidget *placeholderCard(int index, QWidget *parent)
{
    QFrame *box = card(u"salaryPlaceholder_%1"_s.arg(index), AppColors::cardBorder(), parent);
    auto *column = new QVBoxLayout(box);
    auto *head = new QHBoxLayout;
    head->addWidget(
        //: A text of the salary summary log page.
        new MyText(SalarySummaryLogPage::tr("مثال توضيحي"), 15, styled(AppColors::titleText(), QFont::Bold), box), 1);
    //: A text of the salary summary log page.
    head->addWidget(badge(SalarySummaryLogPage::tr("تجريبي"), AppColors::bodyText(), box));
    column->addLayout(head);
    column->addWidget(new MyText(SalarySummaryLogPage::tr("افتح سجل موظف مرتبط بالخادم لعرض الأرقام الحقيقية"), 13,
        styled(AppColors::bodyText()), box));
    return box;
}

} // namespace

void SalarySummaryLogPage::_addSalaries(QWidget *parent, QVBoxLayout *column)
{
    if (_controller->isSampleMode()) {
        for (int i = 0; i < 3; ++i)
            column->addWidget(placeholderCard(i, parent));
        return;
    }
    const SalaryLogFinance &finance = _controller->finance.get();
    // Tested before the load marks, so that an earlier failure is not shown beside the spinner.
    if (finance.loading) {
        column->addWidget(spinner(u"financeLoading"_s, parent));
        return;
    }
    // Only a failed load stops here. A stale one adds its bar and goes on, so the kept figures
    // still appear beneath it.
    if (_addLoadMarks(_controller->financeLoad.get(), u"financeLoadFailure"_s, parent, column))
        return;
    if (finance.warning) {
        auto *warning = new MyText(*finance.warning, 13, styled(kWarning, QFont::Bold), parent);
        warning->setObjectName(u"financeWarning"_s);
        column->addWidget(warning);
    }
    const SalaryLogSummary summary = _controller->summary();
    column->addWidget(_summaryCard(summary, finance.mayManage, parent));
    // The heading depends on whether the card above already shows a payout: with one, the rows are
    // called the other payouts; without one, they are the payout log itself. Both carry the label
    // of the active period.
    if (!summary.otherRows.isEmpty()) {
        const QString chip = salary_log_labels::activeChip(_controller->period.get());
        const QString heading
            = summary.primary ? tr("عمليات صرف أخرى (%1)").arg(chip) : tr("سجل عمليات الصرف (%1)").arg(chip);
        auto *title = new MyText(heading, 15, styled(AppColors::titleText(), QFont::Bold), parent);
        title->setObjectName(u"payoutRowsHeading"_s);
        column->addWidget(title);
        for (const FinancePayoutRecord &payout : summary.otherRows)
            column->addWidget(_payoutRow(payout, finance.mayManage, parent));
    } else if (summary.rows.isEmpty() && finance.payouts) {
        // Needs payouts to be set as well as rows to be empty, so the hint is not given while the
        // payouts are unknown. If rows has entries but otherRows has none, nothing is added below
        // the card.
        column->addWidget(
            centred(u"noPayoutHint"_s, tr("لا توجد عملية صرف في هذه الفترة؛ يعرض الكارد أعلاه ملخص الشهر الحالي."),
                AppColors::bodyText(), parent));
    }
}

// One card in two forms. With a primary payout it shows that payout: its day, the success badge
// and the amount paid. Without one it sums up the reference month from the summary's base, paid
// and remaining, and has no menu because there is no payout to act on.
QWidget *SalarySummaryLogPage::_summaryCard(const SalaryLogSummary &summary, bool mayManage, QWidget *parent)
{
    QFrame *box = card(u"salarySummaryCard"_s, AppColors::cardBorder(), parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    column->setSpacing(px(10));
    auto *head = new QHBoxLayout;
    const std::optional<FinancePayoutRecord> &primary = summary.primary;
    const QString headerText
        = primary ? payoutHeaderDate(*primary) : salary_log_labels::refMonth(_controller->period.get());
    auto *header = new MyText(headerText, 15, styled(AppColors::titleText(), QFont::Bold), box);
    header->setObjectName(u"summaryHeader"_s);
    head->addWidget(header, 1);
    //: The badge of a salary log card that sums a month up.
    const QString monthSummary = tr("ملخص الشهر");
    auto *kind = badge(
        //: A text of the salary summary log page.
        primary ? tr("عملية ناجحة") : monthSummary, primary ? AppColors::primary() : AppColors::bodyText(), box);
    kind->setObjectName(u"summaryBadge"_s);
    head->addWidget(kind);
    if (primary && mayManage)
        head->addWidget(_payoutMenu(*primary, box));
    column->addLayout(head);
    const QString total = primary ? formatMoney(primary->amountPaid) : plainOrUnknown(summary.base);
    auto *totalLine = new MyText(tr("اجمالي الراتب: %1").arg(total), 14, styled(AppColors::secondaryText()), box);
    totalLine->setObjectName(u"summaryTotal"_s);
    column->addWidget(totalLine);
    auto *boxes = new QHBoxLayout;
    const QString paid = primary ? formatMoney(primary->amountPaid) : plainOrUnknown(summary.paid);
    // primaryRemaining goes with the primary payout and remaining with the month, so the figure
    // matches the form the card has taken. If the chosen one is unset the dash is shown; the other
    // is not tried in its place.
    const QString remaining = remainingOrUnknown(primary ? summary.primaryRemaining : summary.remaining);
    //: A text of the salary summary log page.
    boxes->addWidget(infoBox(u"summaryPaid"_s, u"check_circle"_s, tr("المبلغ المدفوع"), paid, box), 1);
    auto *divider = new QFrame(box);
    divider->setFrameShape(QFrame::VLine);
    kit::setTextColour(divider, AppColors::border());
    boxes->addWidget(divider);
    //: A text of the salary summary log page.
    boxes->addWidget(infoBox(u"summaryRemaining"_s, u"pending_actions"_s, tr("المبلغ المتبقي"), remaining, box), 1);
    column->addLayout(boxes);
    return box;
}

QWidget *SalarySummaryLogPage::_payoutMenu(const FinancePayoutRecord &payout, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"payoutMenu_%1"_s.arg(payout.id));
    button->setIcon(QIcon(assetIcon(u"more_vert"_s, AppColors::bodyText(), px(20), parent->devicePixelRatioF())));
    //: A tooltip of the salary summary log page.
    button->setToolTip(tr("خيارات الصرف"));
    button->setAccessibleName(button->toolTip());
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    kit::hideMenuArrow(button);
    // The button is the menu's parent because setMenu does not take ownership; without a parent
    // the menu would outlive the button.
    auto *menu = new QMenu(button);
    //: A text of the salary summary log page.
    QAction *edit = menu->addAction(tr("تعديل الصرف"));
    edit->setData(u"edit"_s);
    //: A text of the salary summary log page.
    QAction *cancel = menu->addAction(tr("إلغاء التسجيل"));
    cancel->setData(u"cancel"_s);
    // Each handler holds its own copy of the payout. The reference passed in may point into the
    // summary local to _addSalaries, which is gone by the time an entry is chosen. With the page
    // as context, the connections end when it is destroyed.
    connect(edit, &QAction::triggered, this, [this, payout] { editPayout(payout); });
    connect(cancel, &QAction::triggered, this, [this, payout] { cancelPayout(payout); });
    button->setMenu(menu);
    return button;
}

QWidget *SalarySummaryLogPage::_payoutRow(const FinancePayoutRecord &payout, bool mayManage, QWidget *parent)
{
    const bool cancelled = payout.isCancelled();
    QFrame *box
        = card(u"payoutRow_%1"_s.arg(payout.id), cancelled ? AppColors::mutedText() : AppColors::cardBorder(), parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(14), px(10), px(10), px(10));
    auto *column = new QVBoxLayout;
    column->setSpacing(px(2));
    column->addWidget(
        new MyText(AppTimeFormat::dayMonthAndTime12hOrg(payout.createdAt), 12, styled(AppColors::mutedText()), box));
    // A missing note and one made only of spaces both give the default title. A cancelled payout
    // with the note "مكافأة" gets the title "مكافأة — ملغاة".
    const QString note = payout.note.value_or(QString()).trimmed();
    //: A title of the salary summary log page.
    QString title = note.isEmpty() ? tr("صرف راتب") : note;
    if (cancelled)
        //: A text of the salary summary log page.
        title += tr(" — ملغاة");
    auto *titleText = new MyText(title, 15, styled(AppColors::titleText(), QFont::Bold), box);
    titleText->setObjectName(u"payoutTitle"_s);
    column->addWidget(titleText);
    //: A text of the salary summary log page.
    column->addWidget(new MyText(tr("مستحقات: %1").arg(duesLabel(payout)), 13, styled(AppColors::bodyText()), box));
    // A blank reason leaves the line out instead of adding an empty label.
    const QString reason = payout.cancelReason.value_or(QString()).trimmed();
    if (cancelled && !reason.isEmpty()) {
        auto *reasonText = new MyText(reason, 13, styled(kFailure), box);
        reasonText->setObjectName(u"payoutCancelReasonText"_s);
        column->addWidget(reasonText);
    }
    auto *amount = new MyText(formatMoney(payout.amountPaid), 15,
        styled(cancelled ? kCancelledAmount : AppColors::primary(), QFont::Bold), box);
    amount->setObjectName(u"payoutAmount"_s);
    column->addWidget(amount);
    row->addLayout(column, 1);
    // A cancelled payout gets no menu, so it can be neither edited nor cancelled a second time
    // from its row.
    if (mayManage && !cancelled)
        row->addWidget(_payoutMenu(payout, box), 0, Qt::AlignTop);
    return box;
}

bool SalarySummaryLogPage::_addLoadMarks(
    const LoadState &state, const QString &failureName, QWidget *parent, QVBoxLayout *column)
{
    // The retry action is handed to a widget and runs later than this call, so it watches the
    // controller through a QPointer and does nothing once the controller is destroyed.
    QPointer<SalarySummaryLogController> controller(_controller);
    const auto retry = [controller] {
        if (controller)
            controller->retry();
    };
    if (state.isFailed()) {
        QWidget *failure = loadFailure(state.failure, retry, parent);
        failure->setObjectName(failureName);
        column->addWidget(failure);
        return true;
    }
    // A state that is neither failed nor stale adds nothing and also returns false, so false alone
    // does not tell the caller that the data is current.
    if (state.isStale())
        column->addWidget(notCurrentBar(state.failure, retry, parent));
    return false;
}

void SalarySummaryLogPage::_addDeductions(QWidget *parent, QVBoxLayout *column)
{
    if (_controller->isSampleMode()) {
        for (const bool bonus : {true, false, true, false})
            column->addWidget(new DeductionCard(bonus, parent));
        return;
    }
    const SalaryLogMovements &state = _controller->movements.get();
    if (state.loading) {
        column->addWidget(spinner(u"movementsLoading"_s, parent));
        return;
    }
    if (_addLoadMarks(_controller->movementsLoad.get(), u"movementsLoadFailure"_s, parent, column))
        return;
    // A second failure path beside the load state: error holds the text to display, and it takes
    // the place of the list without a retry action.
    if (state.error) {
        column->addWidget(centred(u"movementsError"_s, *state.error, kFailure, parent));
        return;
    }
    const QList<const FinanceMovement *> merged = _controller->mergedMovements();
    if (merged.isEmpty()) {
        column->addWidget(centred(u"movementsEmpty"_s, salary_log_labels::emptyHint(_controller->period.get()),
            AppColors::bodyText(), parent));
        return;
    }
    // The count is state.total and not merged.size(), so it can be larger than the number of cards
    // while further pages are still to come.
    auto *total
        = new MyText(tr("إجمالي السجلات: %1").arg(state.total), 13, styled(AppColors::bodyText(), QFont::Bold), parent);
    total->setObjectName(u"movementsTotal"_s);
    column->addWidget(total);
    QPointer<SalarySummaryLogController> controller(_controller);
    // Handed to each card as its reload action. It ends at once if the controller is gone;
    // otherwise it completes after reloadAfterChange has, so whoever awaits it knows when the
    // reload is over.
    const platform::RefreshAction reload = [controller]() -> QCoro::Task<> {
        if (controller)
            co_await controller->reloadAfterChange();
    };
    for (const FinanceMovement *movement : merged)
        column->addWidget(new FinanceMovementCard(*movement, reload, std::nullopt, parent));
    // While more movements load, the ring goes below the cards already shown, whereas
    // state.loading replaces the whole list.
    if (state.loadingMore)
        column->addWidget(spinner(u"movementsLoadingMore"_s, parent));
}

} // namespace corvantile
