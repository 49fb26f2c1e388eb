#pragma once

#include "core/load_state.h"
#include "model/employees/employee_list_row.h"
#include "rules/salaries_due.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The branch's payroll list: its employees and the branch administrators with an employee record of their own,
// and whether each one's pay is due. Daily wages are decided one person after another after the list is shown.
class FinancialManagementController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinancialManagementController)

public:
    explicit FinancialManagementController(int initialFilter = 0, QObject *parent = nullptr);
    ~FinancialManagementController() override;

    // A load is running.
    platform::Observable<bool> loading {true};
    // A reload that fails keeps the shown rows, marked as not current.
    platform::Observable<LoadState> listLoad;
    platform::Observable<QList<EmployeeListRow>> rows;
    // Decided daily-wage rows; an absent id is undecided.
    platform::Observable<QHash<QString, bool>> dailyDueById;
    platform::Observable<QSet<QString>> dailyDueLoading;
    platform::Observable<int> filterIndex {0};
    platform::Observable<QString> searchText;

    // The filter index when it is one of the three filters, else 0.
    [[nodiscard]] static int initialFilterFrom(std::optional<qint64> argument);

    QCoro::Task<> load();
    void setFilter(int index);
    void setSearch(const QString &text);

    [[nodiscard]] PaymentDueFacts dueFacts(const EmployeeListRow &row) const;
    [[nodiscard]] bool isPaymentDue(const EmployeeListRow &row) const { return dueFacts(row).isPaymentDue(); }
    [[nodiscard]] bool isPaymentNotDue(const EmployeeListRow &row) const { return dueFacts(row).isPaymentNotDue(); }
    // The rows that pass the filter and the search, in load order.
    [[nodiscard]] QList<EmployeeListRow> visibleRows() const;

private:
    QCoro::Task<QList<EmployeeListRow>> _loadBranchManagerFinanceRows(std::optional<QString> branchId);
    QCoro::Task<> _loadDailyDueStates(quint64 pass);
    // Whether the person's month still owes more than 0.001; none when a fetch failed.
    QCoro::Task<std::optional<bool>> _decideDaily(EmployeeListRow row, int year, int month);

    quint64 _pass = 0;
};

} // namespace corvantile
