#pragma once

#include "model/payroll/employee_finance_ledger.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "model/payroll/paginated_finance_movements.h"
#include "model/payroll/paginated_payouts.h"
#include "model/reports/employee_daily_financial_report.h"
#include "model/reports/monthly_financial_report.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The server area "/finance": bonuses, deductions, salary payouts and the financial reports. Holds no state;
// every failure is an ApiException carrying the display message.
class FinanceApiService final
{
public:
    [[nodiscard]] QCoro::Task<PaginatedFinanceMovements> fetchBonusesPage(QString employeeId, qint64 limit, qint64 page,
        std::optional<QString> createdFrom = {}, std::optional<QString> createdTo = {}) const;
    [[nodiscard]] QCoro::Task<QList<FinanceMovement>> fetchAllBonusesForEmployee(QString employeeId) const;
    // The limit is clamped into 1..100 and a page below 1 becomes 1; without an employee id, all deductions.
    [[nodiscard]] QCoro::Task<SalaryDeductionsPage> getSalaryDeductionsPage(std::optional<QString> employeeId,
        qint64 limit, qint64 page, std::optional<QString> createdFrom = {},
        std::optional<QString> createdTo = {}) const;
    [[nodiscard]] QCoro::Task<QList<FinanceMovement>> getAllSalaryDeductionsByPaging(QString employeeId) const;

    [[nodiscard]] QCoro::Task<> createBonus(QString employeeId, QString reason, double amount) const;
    [[nodiscard]] QCoro::Task<> createDeduction(QString employeeId, QString reason, double amount) const;
    // A blank id completes at once without a request.
    [[nodiscard]] QCoro::Task<> deleteBonus(QString id) const;
    [[nodiscard]] QCoro::Task<> deleteDeduction(QString id) const;
    // The number deleted; no id left after trimming gives 0 without a request.
    [[nodiscard]] QCoro::Task<qint64> bulkDeleteDeductions(QStringList ids) const;

    [[nodiscard]] QCoro::Task<PaginatedPayouts> fetchPayoutsPage(QString employeeId, qint64 page) const;
    [[nodiscard]] QCoro::Task<QList<FinancePayoutRecord>> fetchAllPayoutsForEmployee(QString employeeId) const;
    // All three lists, one after the other; the first that fails fails the whole.
    [[nodiscard]] QCoro::Task<EmployeeFinanceLedger> fetchEmployeeLedger(QString employeeId) const;
    [[nodiscard]] QCoro::Task<FinancePayoutRecord> createPayout(QString employeeId, double amountPaid,
        QDateTime periodStart, QDateTime periodEnd, std::optional<QString> note, QStringList settledBonusIds,
        QStringList settledDeductionIds) const;
    // A note given as blanks is sent as null (cleared); no note leaves it as it is.
    [[nodiscard]] QCoro::Task<FinancePayoutRecord> updatePayout(QString payoutId, double amountPaid,
        std::optional<QString> note, std::optional<QDateTime> periodStart, std::optional<QDateTime> periodEnd) const;
    [[nodiscard]] QCoro::Task<FinancePayoutRecord> cancelPayout(QString payoutId, std::optional<QString> reason) const;

    [[nodiscard]] QCoro::Task<MonthlyFinancialReport> fetchMonthlyFinancialReport(
        std::optional<QString> branchId, int month, int year) const;
    [[nodiscard]] QCoro::Task<EmployeeDailyFinancialReport> fetchEmployeeDailyFinancialReport(
        QString employeeId, int month, int year) const;
};

} // namespace corvantile
