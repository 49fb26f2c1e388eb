#pragma once

#include "model/payroll/finance_movement.h"
#include "rules/month_salary_rule.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One employee's pay for the organisation's current month, as the finance screens read it.
struct EmployeeMonthPay
{
    // The newest bonuses and deductions, newest first.
    QList<FinanceMovement> movements;
    QString salaryType = u"monthly"_s;
    double salary = 0;
    qint64 completeDays = 0;
    MonthSalaryFigures figures;
    // Set only when a failed payouts fetch was allowed: paid is then unknown and figures.paid means nothing.
    std::optional<QString> payoutsError;
    std::optional<QString> profileImageUrl;
};

enum class PayoutsFailure : quint8 {
    FailsLoad, // thrown like any other failure
    LeavesPaidUnknown, // kept in payoutsError; the rest still loads
};

// Bonuses, deductions, payouts, the record and, for a daily wage, the attendance, one after the other, summed on
// the month salary rule; at most movementCount movements kept. Stops with none as soon as owner is gone.
[[nodiscard]] QCoro::Task<std::optional<EmployeeMonthPay>> loadEmployeeMonthPay(
    QPointer<const QObject> owner, QString employeeId, qsizetype movementCount, PayoutsFailure payoutsFailure);

} // namespace corvantile
