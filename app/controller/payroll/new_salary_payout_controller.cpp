/*
 * Works out what one employee's month still owes, offers it as the payout amount and records the
 * payout. Both loads fetch the ledger and pass it, with the salary terms held in state, through
 * _figuresOf to PayoutMonthFigures::of; _fillAmount turns the figures into the amount text. load
 * and reloadMonth share _ticket, so only the latest of them writes its answer. submit fetches the
 * movements once more and compares their ids with those behind the figures: equal ids lead to
 * createPayout, different ones to a reloaded month and a second confirmation.
 */
#include "controller/payroll/new_salary_payout_controller.h"

#include "controller/branch/workspace.h"
#include "controller/payroll/salary_summary_log_controller.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/employees/employee_detail.h"
#include "rules/daily_wage_attendance.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "utils/app_time_format.h"
#include "utils/salary_month_label.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::NewSalaryPayoutController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

constexpr std::chrono::milliseconds kSnackbarDuration {4000};

// Gathers the ids of the month's movements that no payout has settled. The sum is added to what
// the caller passes in, so it has to start at 0. PayoutMonthFigures::of and submit both use this
// one filter, which is what makes their id lists comparable.
void collectUnsettled(
    const SalaryMonth &month, const QList<FinanceMovement> &movements, QStringList &ids, double *sum = nullptr)
{
    for (const FinanceMovement &movement : movements) {
        if (!month.containsMs(movement.createdAtMs) || movement.appliedInSalaryPayout())
            continue;
        if (sum)
            *sum += movement.amount;
        const QString id = movement.id.trimmed();
        if (!id.isEmpty())
            ids.append(id);
    }
}

// Takes its list by value, so the caller's ids keep the order in which they were fetched.
QStringList sorted(QStringList ids)
{
    ids.sort();
    return ids;
}

} // namespace

PayoutMonthFigures PayoutMonthFigures::of(const SalaryMonth &month, const std::optional<QDateTime> &firstWorkDay,
    double salary, const QString &salaryType, const QList<AttendanceListRow> &attendance,
    const QList<FinanceMovement> &bonuses, const QList<FinanceMovement> &deductions,
    const QList<FinancePayoutRecord> &payouts)
{
    PayoutMonthFigures figures;
    // Complete days are counted for a daily salary and stay 0 for other types. employeeMonthBase
    // takes the count, so this has to come first.
    if (isDailySalaryType(salaryType))
        figures.completeDays = countCompleteAttendanceDaysInMonth(attendance, month.year(), month.month());
    const double base = employeeMonthBase(month, firstWorkDay, salary, salaryType, figures.completeDays);
    figures.rule = computeMonthSalary(month, base, bonuses, deductions, payouts);
    // Cancelled payouts do not count, and the month is judged by salaryMonthMs alone.
    figures.hasPayout = std::any_of(payouts.cbegin(), payouts.cend(), [&month](const FinancePayoutRecord &payout) {
        return !payout.isCancelled() && month.containsMs(payout.salaryMonthMs);
    });
    collectUnsettled(month, bonuses, figures.unsettledBonusIds);
    collectUnsettled(month, deductions, figures.unsettledDeductionIds, &figures.unsettledDeductions);
    return figures;
}

// Settled deductions are not touched by the switch. A remaining of 700 with 100 of unsettled
// deductions suggests 700 with the switch on and 800 with it off. The result may be negative.
double PayoutMonthFigures::suggestedNet(bool applyDeductions) const
{
    return applyDeductions ? rule.remaining() : rule.remaining() + unsettledDeductions;
}

NewSalaryPayoutController::NewSalaryPayoutController(
    const QString &employeeId, std::optional<QString> name, QObject *parent)
    : QObject(parent)
    , _employeeId(employeeId.trimmed())
    , _name(std::move(name))
{
    // Until load picks the opening month, the state names the month before the organisation's
    // current one: in January 2025 that is December 2024. Counting from day 1 lets addMonths carry
    // the year.
    const CivilDateTime now = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
    const QDate previous = QDate(now.year, now.month, 1).addMonths(-1);
    state.update([&previous](NewSalaryPayoutState &s) {
        s.year = previous.year();
        s.month = previous.month();
    });
}

NewSalaryPayoutController::~NewSalaryPayoutController() = default;

QString NewSalaryPayoutController::title() const
{
    const QString name = _name.value_or(QString()).trimmed();
    return name.isEmpty() ? tr("صرف راتب جديد") : tr("صرف راتب — %1").arg(name);
}

QString NewSalaryPayoutController::monthLabel() const
{
    const NewSalaryPayoutState &s = state.get();
    return arabicSalaryMonthName(std::clamp(s.month, 1, 12)) + u' ' + QString::number(s.year);
}

QString NewSalaryPayoutController::todayLabel()
{
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    return AppTimeFormat::ymdSlash(QDateTime(today.toQDate(), QTime(0, 0), Qt::UTC), false);
}

// submit asks this as well, so figures holds a value wherever submit reads it. reloadMonth drops
// the figures first, which blocks confirming until the new month has been worked out.
bool NewSalaryPayoutController::canConfirm() const
{
    const NewSalaryPayoutState &s = state.get();
    return !s.loading && !s.error && !s.submitting && s.figures.has_value();
}

void NewSalaryPayoutController::start()
{
    QTimer::singleShot(0, this, [this] { platform::detach(this, load()); });
}

// Reads the month and the salary terms from state and the days from _attendance, so a caller must
// have stored those before calling.
PayoutMonthFigures NewSalaryPayoutController::_figuresOf(const EmployeeFinanceLedger &ledger) const
{
    const NewSalaryPayoutState &s = state.peek();
    return PayoutMonthFigures::of(SalaryMonth(s.year, s.month), s.firstWorkDay, s.salary, s.salaryType, _attendance,
        ledger.bonuses, ledger.deductions, ledger.payouts);
}

// Takes the state as an argument because it runs inside state.update and must see the values being
// written there.
void NewSalaryPayoutController::_fillAmount(const NewSalaryPayoutState &s)
{
    if (!s.figures) {
        _amountText.clear();
        return;
    }
    const double net = s.figures->suggestedNet(s.applyDeductions);
    // A month paid beyond what it owes is offered as 0. Otherwise the net is rounded to a whole
    // number, so 1250.5 becomes 1251.
    _amountText = net < 0 ? u"0"_s : QString::number(std::llround(net));
}

// Attendance is fetched here alone and kept in _attendance; reloadMonth counts from that copy when
// the month changes.
QCoro::Task<> NewSalaryPayoutController::load()
{
    if (_employeeId.isEmpty()) {
        state.update([](NewSalaryPayoutState &s) {
            s.loading = false;
            s.error = tr("لم يُحدَّد الموظف.");
        });
        co_return;
    }
    QPointer self(this);
    const quint64 ticket = ++_ticket;
    state.update([](NewSalaryPayoutState &s) {
        s.loading = true;
        s.error.reset();
    });
    try {
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(_employeeId);
        // The controller may be deleted during an await, so self is tested before _employeeId is
        // read again.
        if (!self)
            co_return;
        const EmployeeFinanceLedger ledger = co_await FinanceApiService().fetchEmployeeLedger(_employeeId);
        if (!self)
            co_return;
        QList<AttendanceListRow> attendance;
        if (isDailySalaryType(employee.salaryType)) {
            AttendanceFilter filter;
            filter.employeeId = _employeeId;
            attendance = (co_await AttendanceApiService().fetchAllAttendance(filter)).items;
        }
        // A different ticket means a newer load or reloadMonth has started, and this answer must
        // not reach the state.
        if (!self || ticket != _ticket)
            co_return;
        _attendance = std::move(attendance);
        state.update([&](NewSalaryPayoutState &s) {
            s.salary = employee.salary;
            s.salaryType = employee.salaryType;
            s.firstWorkDay = employee.firstWorkDay;
            const SalaryMonth opening
                = payoutOpeningMonth(SalaryMonth::containing(OrganizationTimezone::orgNowUtc()), employee.firstWorkDay);
            s.year = opening.year();
            s.month = opening.month();
        });
        // _figuresOf reads the salary and the month back from state, so the update above comes
        // first. The other way round, the figures would be for the month that stood there before.
        const PayoutMonthFigures figures = _figuresOf(ledger);
        state.update([this, &figures](NewSalaryPayoutState &s) {
            s.figures = figures;
            s.monthError.reset();
            s.loading = false;
            _fillAmount(s);
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](NewSalaryPayoutState &s) {
            s.loading = false;
            s.error = message;
        });
    }
}

// Ignored during a submit, so the month on screen stays the one being paid.
void NewSalaryPayoutController::shiftMonth(int delta)
{
    if (state.peek().submitting)
        return;
    state.update([delta](NewSalaryPayoutState &s) {
        const QDate next = QDate(s.year, s.month, 1).addMonths(delta);
        s.year = next.year();
        s.month = next.month();
    });
    platform::detach(this, reloadMonth());
}

// Fetches only the ledger again. A failure goes to monthError and leaves error alone, so moving to
// another month can still bring figures that canConfirm accepts.
QCoro::Task<> NewSalaryPayoutController::reloadMonth()
{
    if (_employeeId.isEmpty())
        co_return;
    QPointer self(this);
    // The latest reload belongs to the month on screen; the answers of earlier ones are dropped.
    const quint64 ticket = ++_ticket;
    // Dropping the figures also clears the amount text, so the old month's amount cannot be
    // confirmed for the new month.
    state.update([this](NewSalaryPayoutState &s) {
        s.figures.reset();
        s.monthError.reset();
        _fillAmount(s);
    });
    try {
        const EmployeeFinanceLedger ledger = co_await FinanceApiService().fetchEmployeeLedger(_employeeId);
        if (!self || ticket != _ticket)
            co_return;
        const PayoutMonthFigures figures = _figuresOf(ledger);
        state.update([this, &figures](NewSalaryPayoutState &s) {
            s.figures = figures;
            _fillAmount(s);
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](NewSalaryPayoutState &s) { s.monthError = message; });
    }
}

// Needs no request, since the figures hold both the remaining and the unsettled deductions. An
// amount typed by the user is overwritten.
void NewSalaryPayoutController::setApplyDeductions(bool on)
{
    if (state.peek().submitting)
        return;
    state.update([this, on](NewSalaryPayoutState &s) {
        s.applyDeductions = on;
        _fillAmount(s);
    });
}

// The amount sent is the one in the text field, which may differ from the suggested net. It is
// parsed before anything is fetched, so unreadable text costs no request.
QCoro::Task<> NewSalaryPayoutController::submit()
{
    if (_employeeId.isEmpty() || !canConfirm())
        co_return;
    const std::optional<double> amount = SalarySummaryLogController::parseEditAmount(_amountText);
    if (!amount) {
        showAlert(QString(), tr("أدخل مبلغاً صالحاً للصرف"), kSnackbarDuration);
        co_return;
    }
    QPointer self(this);
    // Copied before the first await: the month, the ids to compare and the switch are those on
    // screen when the user confirmed.
    const NewSalaryPayoutState shown = state.peek();
    const QString noteText = _noteText;
    // While this is set, shiftMonth, setApplyDeductions and a second submit return at once. The
    // success, failure and changed paths each clear it.
    state.update([](NewSalaryPayoutState &s) { s.submitting = true; });
    bool changed = false;
    try {
        const FinanceApiService finance;
        const QList<FinanceMovement> bonuses = co_await finance.fetchAllBonusesForEmployee(_employeeId);
        if (!self)
            co_return;
        const QList<FinanceMovement> deductions = co_await finance.getAllSalaryDeductionsByPaging(_employeeId);
        if (!self)
            co_return;
        const SalaryMonth month(shown.year, shown.month);
        QStringList bonusIds;
        QStringList deductionIds;
        collectUnsettled(month, bonuses, bonusIds);
        collectUnsettled(month, deductions, deductionIds);
        // Settle only what the figures on screen counted.
        changed = sorted(bonusIds) != sorted(shown.figures->unsettledBonusIds)
            || sorted(deductionIds) != sorted(shown.figures->unsettledDeductionIds);
        // With b1 and b2 on screen, a fetched b2, b1 counts as the same, while b2, b1, b3 is a
        // change and nothing is recorded. Deductions are compared even with the switch off.
        if (!changed) {
            const auto [start, end] = SalarySummaryLogController::periodBoundsUtc(shown.year, shown.month);
            const std::optional<QString> note = noteText.isEmpty() ? std::nullopt : std::optional<QString>(noteText);
            // With the switch off no deduction id is sent; the bonus ids are sent either way.
            const QStringList settledDeductions = shown.applyDeductions ? deductionIds : QStringList();
            (void)co_await finance.createPayout(_employeeId, *amount, start, end, note, bonusIds, settledDeductions);
            if (!self)
                co_return;
            // Cleared before recorded is emitted, because its receiver may close the page.
            state.update([](NewSalaryPayoutState &s) { s.submitting = false; });
            Workspace::send(WorkspaceNotice::financeChanged);
            showAlert(QString(), tr("تم تسجيل الصرف بنجاح"), kSnackbarDuration);
            Q_EMIT recorded();
            co_return;
        }
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        state.update([](NewSalaryPayoutState &s) { s.submitting = false; });
        showAlert(QString(), displayMessage(failure));
        co_return;
    }
    // Reached only when the ids differ. The reload rewrites the amount, so the next confirmation
    // is checked against the new figures.
    state.update([](NewSalaryPayoutState &s) { s.submitting = false; });
    showAlert(
        QString(), tr("تغيّرت المكافآت أو الخصومات لهذا الشهر، راجع المبلغ ثم أكّد الصرف مجدداً"), kSnackbarDuration);
    co_await reloadMonth();
}

} // namespace corvantile

#include "moc_new_salary_payout_controller.cpp"
