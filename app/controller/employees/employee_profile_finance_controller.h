#pragma once

#include "controller/payroll/employee_month_pay.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// This organisation month's pay (figures zero until a load has succeeded; movements at most kMovementCount) and
// the state of its load. A failed payouts fetch leaves paid and remaining unknown, never 0.
struct EmployeeProfileFinanceState : EmployeeMonthPay
{
    bool loading = true;
    std::optional<QString> error;
};

// The finance tab of the employee profile: this organisation month's pay on the month salary rule and the newest
// movements. Only the latest load writes; a failed load keeps the figures of the last one.
class EmployeeProfileFinanceController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileFinanceController)

public:
    static constexpr qsizetype kMovementCount = 4;

    explicit EmployeeProfileFinanceController(const QString &employeeId, QObject *parent = nullptr);
    ~EmployeeProfileFinanceController() override;

    // Trimmed; blank means no request is ever sent.
    [[nodiscard]] const QString &employeeId() const { return _employeeId; }
    [[nodiscard]] bool isDaily() const;
    // base - deductions + bonuses.
    [[nodiscard]] double net() const;
    // net - paid; none while the payouts are unknown.
    [[nodiscard]] std::optional<double> remaining() const;

    [[nodiscard]] QCoro::Task<> load();

    platform::Observable<EmployeeProfileFinanceState> state;

private:
    QString _employeeId;
    quint64 _ticket = 0;
};

} // namespace corvantile
