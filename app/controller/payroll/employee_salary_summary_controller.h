#pragma once

#include "core/civil_date.h"
#include "model/account/me_profile.h"
#include "model/attendance/attendance_list_row.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "model/payroll/salary_summary_log_request.h"
#include "rules/month_salary_rule.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// What the last answered load of the own salary summary brought. A failed load with nothing shown yet leaves these
// defaults and its message; a failed reload keeps the figures shown, with its message.
struct EmployeeSalarySummaryState
{
    // Nothing shown yet, and a load runs.
    bool loading = true;
    // The figures come from an answer.
    bool answered = false;
    std::optional<QString> error;
    std::optional<MeProfile> me;
    std::optional<double> salary;
    QString salaryType = u"monthly"_s;
    std::optional<QDateTime> firstWorkDay;
    QList<AttendanceListRow> attendanceRows;
    QString employeeId;
    QString displayName = u"—"_s;
    QString jobTitle = u"—"_s;
    QList<FinanceMovement> bonuses;
    QList<FinanceMovement> deductions;
    QList<FinancePayoutRecord> payouts;
};

// The signed-in employee's own salary month. Everything is loaded once; the month on show is computed from the
// loaded lists by the month salary rule, so moving between months asks nothing. Loads are numbered: only the
// latest one writes.
class EmployeeSalarySummaryController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeSalarySummaryController)

public:
    static constexpr qsizetype kMonthMovementCount = 12;

    explicit EmployeeSalarySummaryController(QObject *parent = nullptr);
    ~EmployeeSalarySummaryController() override;

    // The role "employee", an employee number or an own employee record in the profile.
    [[nodiscard]] static bool sessionIsEmployee(const MeProfile &profile);

    // Opens on the organisation's current month and schedules the first load for the next turn of the event loop.
    void start();
    [[nodiscard]] QCoro::Task<> load();
    // Moves the month on show by delta months, the month carrying into the year; nothing is fetched.
    void shiftMonth(int delta);

    [[nodiscard]] bool isDaily() const;
    // The complete attendance days of the month on show; 0 for a monthly salary.
    [[nodiscard]] qint64 completeDays() const;
    // The salary of the profile, else the one found at load, else 0.
    [[nodiscard]] double salaryAmount() const;
    [[nodiscard]] MonthSalaryFigures figures() const;
    // The month's bonuses and deductions, settled or not, newest first; at most kMonthMovementCount.
    [[nodiscard]] QList<FinanceMovement> monthMovements() const;

    // The salary log on one tab; nothing while the employee id is empty.
    void openSalaryLog(SalarySummaryTab tab) const;

    platform::Observable<EmployeeSalarySummaryState> state;
    // Day 1 of the month on show.
    platform::Observable<CivilDate> monthStart;

private:
    // The organisation month on show; its bounds are worked out once per month.
    [[nodiscard]] const SalaryMonth &_month() const;

    quint64 _ticket = 0;
    mutable std::optional<SalaryMonth> _monthCache;
};

} // namespace corvantile
