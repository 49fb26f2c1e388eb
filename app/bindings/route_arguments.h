#pragma once

#include "model/branches/branch_item.h"
#include "model/tasks/task_history_employee_data.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace corvantile {

// What the route table's own builders and bindings read from a route argument, each with its defaults for an
// absent entry or an argument of another kind. A map entry is "turned into text" the way a value prints: a text
// stays, a number gives its digits; null counts as absent.
class RouteArguments final
{
public:
    RouteArguments() = delete;

    struct InstantFingerprintVerify
    {
        QString assignmentId;
        int remainingSeconds = 0;
    };
    struct AccountPermissions
    {
        std::optional<QString> branchAdminUserId;
        std::optional<QString> employeeId;
    };
    struct FinancialProfile
    {
        QString employeeId;
        QString name;
        QString role;
        std::optional<QString> profileImageUrl;
    };
    struct LeaveLog
    {
        std::optional<QString> employeeId;
        std::optional<QString> name;
        std::optional<QString> role;
    };
    struct SalaryPayout
    {
        QString employeeId;
        std::optional<QString> name;
    };

    [[nodiscard]] static std::optional<QString> text(const QVariant &argument, const QString &key);
    // The entry when it is a whole number (not a text of digits, not a fraction); none otherwise.
    [[nodiscard]] static std::optional<qint64> integer(const QVariant &argument, const QString &key);
    [[nodiscard]] static std::optional<BranchItem> branch(const QVariant &argument);
    [[nodiscard]] static InstantFingerprintVerify instantFingerprintVerify(const QVariant &argument);
    // The "admin" entry as passed (a BranchAdminUser), or an invalid value meaning create.
    [[nodiscard]] static QVariant branchAdmin(const QVariant &argument);
    [[nodiscard]] static AccountPermissions accountPermissions(const QVariant &argument);
    [[nodiscard]] static FinancialProfile financialProfile(const QVariant &argument);
    [[nodiscard]] static LeaveLog leaveLog(const QVariant &argument);
    [[nodiscard]] static SalaryPayout salaryPayout(const QVariant &argument);
    // The employee task log opens without an employee context.
    [[nodiscard]] static TaskHistoryEmployeeData placeholderTaskLogEmployee();
};

} // namespace corvantile
