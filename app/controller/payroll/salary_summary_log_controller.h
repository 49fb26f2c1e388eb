#pragma once

#include "core/load_state.h"
#include "model/attendance/attendance_list_row.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "model/payroll/salary_summary_log_request.h"
#include "rules/salary_log_period.h"

#include "platform/observable.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace corvantile {

class SalaryMonth;

// Every bonus and deduction of one salary month.
struct SalaryLogMonthMovements
{
    QList<FinanceMovement> bonuses;
    QList<FinanceMovement> deductions;
};

// What the salaries tab was loaded from. A part whose fetch failed stays none, so its figures read "—".
struct SalaryLogFinance
{
    bool loading = false;
    bool mayManage = false;
    std::optional<QString> warning;
    std::optional<QString> fetchedImage;
    // Salary and salary type of the employee record.
    std::optional<double> salary;
    std::optional<QString> salaryType;
    std::optional<QDateTime> firstWorkDay;
    // Only fetched for a daily wage.
    std::optional<QList<AttendanceListRow>> attendance;
    std::optional<SalaryLogMonthMovements> refMonthMovements;
    std::optional<QList<FinancePayoutRecord>> payouts;
    // The primary payout's dues month, when it is not the reference month, and its movements.
    std::optional<std::pair<int, int>> duesMonth;
    std::optional<SalaryLogMonthMovements> duesMonthMovements;
};

// The bonuses and deductions tab, page by page for each kind.
struct SalaryLogMovements
{
    bool loading = false;
    bool loadingMore = false;
    std::optional<QString> error;
    QList<FinanceMovement> bonuses;
    QList<FinanceMovement> deductions;
    qint64 bonusPage = 1;
    qint64 deductionPage = 1;
    bool moreBonuses = true;
    bool moreDeductions = true;
    qint64 total = 0;
};

// The figures of the salaries tab; none where what they need did not load.
struct SalaryLogSummary
{
    QList<FinancePayoutRecord> rows; // the filter's payouts, newest first
    std::optional<FinancePayoutRecord> primary;
    QList<FinancePayoutRecord> otherRows;
    std::optional<double> base;
    std::optional<double> paid;
    std::optional<double> remaining;
    // The month rule's remaining of the primary payout's dues month.
    std::optional<double> primaryRemaining;
};

// What the edit dialog of a payout starts from and answers with.
struct PayoutEditInput
{
    QString amountText;
    QString note;
    int year = 0;
    int month = 1;
};

// State and loads of the salary log of one employee: the period filter, the month summary and payouts, the
// bonuses and deductions pages, and the two corrections of a payout. Loads are numbered: the answers of a load
// that a later one replaced are dropped. Nothing is ever sent for a blank employee id.
class SalarySummaryLogController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalarySummaryLogController)

public:
    static constexpr qint64 kPageSize = 25;

    explicit SalarySummaryLogController(SalarySummaryLogRequest request, QObject *parent = nullptr);
    ~SalarySummaryLogController() override;

    [[nodiscard]] const SalarySummaryLogRequest &request() const { return _request; }
    [[nodiscard]] const QString &employeeId() const { return _employeeId; }
    [[nodiscard]] bool isSampleMode() const { return _employeeId.isEmpty(); }

    // Schedules the first load for the next turn of the event loop.
    void start();

    void selectTab(SalarySummaryTab tab);
    void chooseChip(int chip);
    // A calendar pick, or none for the order to clear it.
    void applyCalendarPick(std::optional<SalaryLogCalendarFilter> pick);
    void clearCalendarAndReload();
    // The picker's initial year, month and day and its latest year.
    [[nodiscard]] SalaryLogCalendarFilter pickerInitial() const;
    [[nodiscard]] static int pickerMaxYear();

    [[nodiscard]] QCoro::Task<> loadFinance();
    [[nodiscard]] QCoro::Task<> loadMovementsFirstPage();
    [[nodiscard]] QCoro::Task<> loadMovementsNextPage();
    // Pull to refresh: the finance, then the movements tab's first page when it is shown.
    [[nodiscard]] QCoro::Task<> refresh();
    // After a movement card deleted its movement.
    [[nodiscard]] QCoro::Task<> reloadAfterChange();
    // The failure view's and the not-current bar's retry: the shown tab asked again.
    void retry();

    [[nodiscard]] SalaryLogSummary summary() const;
    // Points into movements; valid until it next changes.
    [[nodiscard]] QList<const FinanceMovement *> mergedMovements() const;
    // The picture of the app bar: the request's, else the employee record's.
    [[nodiscard]] std::optional<QString> effectiveProfileImage() const;

    [[nodiscard]] static PayoutEditInput editInputFor(const FinancePayoutRecord &payout);
    // The trimmed text without ",", when it is a finite number of at least 0.
    [[nodiscard]] static std::optional<double> parseEditAmount(const QString &text);
    // 00:00 of the month's first day to 23:59 of its last day on the organisation's clock, as UTC instants.
    [[nodiscard]] static std::pair<QDateTime, QDateTime> periodBoundsUtc(int year, int month);

    // The dialog's answer for the payout; a refused amount sends nothing.
    [[nodiscard]] QCoro::Task<> submitPayoutEdit(FinancePayoutRecord payout, PayoutEditInput input);
    // The cancel dialog's reason (blank: none).
    [[nodiscard]] QCoro::Task<> cancelPayout(FinancePayoutRecord payout, QString reason);

    platform::Observable<SalarySummaryTab> tab;
    platform::Observable<SalaryLogPeriod> period;
    platform::Observable<SalaryLogFinance> finance;
    platform::Observable<SalaryLogMovements> movements;
    // Each tab against the server: loading until its first answer, shown (not current after a reload that reached
    // nothing, its figures or rows kept), or failed with nothing shown. A period change starts from loading.
    platform::Observable<LoadState> financeLoad;
    platform::Observable<LoadState> movementsLoad;

private:
    [[nodiscard]] QCoro::Task<> _bootstrap();
    [[nodiscard]] QCoro::Task<> _reloadAfterFilterChange();
    void _beginFilterReload();
    [[nodiscard]] QCoro::Task<SalaryLogMonthMovements> _fetchMonthMovements(CivilDate from, CivilDate to) const;
    [[nodiscard]] std::optional<double> _baseFor(const SalaryMonth &month) const;
    [[nodiscard]] std::optional<double> _remainingOf(
        const SalaryMonth &month, const std::optional<SalaryLogMonthMovements> &movements) const;

    SalarySummaryLogRequest _request;
    QString _employeeId;
    quint64 _financeTicket = 0;
    quint64 _movementsTicket = 0;
    quint64 _filterTicket = 0;
};

} // namespace corvantile
