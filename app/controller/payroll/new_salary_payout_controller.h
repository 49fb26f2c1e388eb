#pragma once

#include "model/attendance/attendance_list_row.h"
#include "model/payroll/employee_finance_ledger.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/month_salary_rule.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// What one salary month comes to for a payout: the month salary rule, and the month's movements that no payout
// has settled yet (what a new payout settles).
struct PayoutMonthFigures
{
    MonthSalaryFigures rule;
    qint64 completeDays = 0;
    // Any payout of the month that is not cancelled.
    bool hasPayout = false;
    double unsettledDeductions = 0;
    // Trimmed, blanks left out, in the order of the fetched lists.
    QStringList unsettledBonusIds;
    QStringList unsettledDeductionIds;

    [[nodiscard]] static PayoutMonthFigures of(const SalaryMonth &month, const std::optional<QDateTime> &firstWorkDay,
        double salary, const QString &salaryType, const QList<AttendanceListRow> &attendance,
        const QList<FinanceMovement> &bonuses, const QList<FinanceMovement> &deductions,
        const QList<FinancePayoutRecord> &payouts);
    // With the switch off the unsettled deductions stay with the employee.
    [[nodiscard]] double suggestedNet(bool applyDeductions) const;
};

struct NewSalaryPayoutState
{
    bool loading = true;
    // A failed first load, or no employee.
    std::optional<QString> error;
    bool submitting = false;
    int year = 0;
    int month = 1;
    bool applyDeductions = true;
    double salary = 0;
    QString salaryType = u"monthly"_s;
    std::optional<QDateTime> firstWorkDay;
    // Of the month on screen; none while it loads or after its reload failed.
    std::optional<PayoutMonthFigures> figures;
    std::optional<QString> monthError;
};

// Recording one salary payout of one employee for a chosen month. The month's figures are the month salary rule;
// the payout settles the month's unsettled bonuses and, by choice, its deductions, and only when the server still
// has exactly the movements the figures counted.
class NewSalaryPayoutController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewSalaryPayoutController)

public:
    NewSalaryPayoutController(const QString &employeeId, std::optional<QString> name, QObject *parent = nullptr);
    ~NewSalaryPayoutController() override;

    [[nodiscard]] const QString &employeeId() const { return _employeeId; }
    [[nodiscard]] const std::optional<QString> &name() const { return _name; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString monthLabel() const;
    // The organisation's date of today, yyyy/MM/dd.
    [[nodiscard]] static QString todayLabel();
    [[nodiscard]] bool canConfirm() const;

    // Schedules the first load for the next turn of the event loop.
    void start();
    [[nodiscard]] QCoro::Task<> load();
    void shiftMonth(int delta);
    [[nodiscard]] QCoro::Task<> reloadMonth();
    void setApplyDeductions(bool on);
    // Every figure change rewrites the amount with the suggested net; typing does not rebuild the page.
    [[nodiscard]] const QString &amountText() const { return _amountText; }
    void setAmountText(const QString &text) { _amountText = text; }
    [[nodiscard]] const QString &noteText() const { return _noteText; }
    void setNoteText(const QString &text) { _noteText = text; }
    [[nodiscard]] QCoro::Task<> submit();

    platform::Observable<NewSalaryPayoutState> state;

Q_SIGNALS:
    // The server kept the payout; the page closes with true.
    void recorded();

private:
    [[nodiscard]] PayoutMonthFigures _figuresOf(const EmployeeFinanceLedger &ledger) const;
    void _fillAmount(const NewSalaryPayoutState &s);

    QString _employeeId;
    std::optional<QString> _name;
    QList<AttendanceListRow> _attendance;
    QString _amountText;
    QString _noteText;
    quint64 _ticket = 0;
};

} // namespace corvantile
