#pragma once

#include "model/payroll/finance_movement.h"
#include "rules/month_salary_rule.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

struct EmployeeFinancialProfileState
{
    bool loading = true;
    std::optional<QString> error;
    // The newest bonuses and deductions, at most kMovementCount.
    QList<FinanceMovement> movements;
    QString salaryType = u"monthly"_s;
    double salaryAmount = 0;
    qint64 completeDays = 0;
    // The month salary rule for the organisation's current month; none until a load has succeeded.
    std::optional<MonthSalaryFigures> figures;
    std::optional<QString> loadedImageUrl;
};

// One person's pay for the organisation's current month. Loads are numbered: only the latest one writes.
class EmployeeFinancialProfileController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFinancialProfileController)

public:
    static constexpr qsizetype kMovementCount = 8;

    EmployeeFinancialProfileController(
        const QString &employeeId, std::optional<QString> profileImageUrl, QObject *parent = nullptr);
    ~EmployeeFinancialProfileController() override;

    // Trimmed; blank means no request is ever sent.
    [[nodiscard]] const QString &employeeId() const { return _employeeId; }
    [[nodiscard]] bool isDaily() const;

    // Schedules the first load for the next turn of the event loop.
    void start();
    [[nodiscard]] QCoro::Task<> load();

    platform::Observable<EmployeeFinancialProfileState> state;

private:
    QString _employeeId;
    quint64 _ticket = 0;
};

} // namespace corvantile
