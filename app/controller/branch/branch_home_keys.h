#pragma once

#include <QList>
#include <QString>

namespace corvantile {

// The quick actions of the dashboard, in declaration order.
enum class BranchQuickActionKey {
    sendAlert,
    addEmployee,
    addTask,
    employeeOfMonth,
    salaryDeduction,
    payBonus,
    instantFingerprint,
};

// The daily events of the dashboard, in declaration order.
enum class BranchDailyEventKey { openTasks, lateToday, dueSalaries };

// The rows of the more tab, in declaration order.
enum class MoreMenuKey {
    language,
    branches,
    branchAdmins,
    financial,
    leaves,
    workSchedule,
    attendanceSettings,
    procedureRules,
    rewardPoints,
    deductionsLog,
    attendanceLog,
    tasksLog,
    leavesLog,
    managerActionsLog,
    personalInfo,
    changePassword,
    notifications,
    usageGuide,
    contact,
    privacy,
};

// The labels of the keys in the localisation's language.
class BranchHomeKeys final
{
public:
    BranchHomeKeys() = delete;

    [[nodiscard]] static QString label(BranchQuickActionKey key);
    [[nodiscard]] static QString title(BranchDailyEventKey key);
    // The language row reads the menu word of the shown language's code.
    [[nodiscard]] static QString label(MoreMenuKey key);

    struct MoreSection
    {
        QString title;
        QList<MoreMenuKey> keys;
    };
    // The four sections of the more tab; a branch administrator has no branchAdmins and no managerActionsLog.
    [[nodiscard]] static QList<MoreSection> moreSections(bool branchAdministrator);
};

} // namespace corvantile
