/*
 * Gathers the prompts now installed for the controller areas into one PromptSet, and installs such
 * a set again. A test that replaces prompts calls installedPrompts() first and keeps the result,
 * installs its changed set, and installs the kept one at the end. The two functions must cover the
 * same members, or a save and restore would not be complete.
 */
#include "support/installed_prompts.h"

#include "controller/attendance/attendance_prompts.h"
#include "controller/auth/auth_prompts.h"
#include "controller/branch/branch_prompts.h"
#include "controller/branches/branches_prompts.h"
#include "controller/common_prompts.h"
#include "controller/employees/employees_prompts.h"
#include "controller/fingerprint/fingerprint_prompts.h"
#include "controller/leaves/leaves_prompts.h"
#include "controller/notifications/notifications_prompts.h"
#include "controller/payroll/payroll_prompts.h"
#include "controller/settings/settings_prompts.h"
#include "controller/tasks/tasks_prompts.h"

namespace testsupport {

// A member not filled here would hold whatever a new PromptSet starts with, and installing the set
// later would put that in place of the real prompts.
PromptSet installedPrompts()
{
    PromptSet set;
    set.attendance = corvantile::AttendancePrompts::installed();
    set.auth = corvantile::AuthPrompts::installed();
    set.branch = corvantile::BranchPrompts::installed();
    set.branches = corvantile::BranchesPrompts::installed();
    set.common = corvantile::CommonPrompts::installed();
    set.employees = corvantile::EmployeesPrompts::installed();
    set.fingerprint = corvantile::FingerprintPrompts::installed();
    set.leaves = corvantile::LeavesPrompts::installed();
    set.notifications = corvantile::NotificationsPrompts::installed();
    set.payroll = corvantile::PayrollPrompts::installed();
    set.settings = corvantile::SettingsPrompts::installed();
    set.tasks = corvantile::TasksPrompts::installed();
    return set;
}

// Installs every group, changed or not, so a set should start from installedPrompts() when only
// some prompts are to differ. A group skipped here would keep a test's prompts for the tests after
// it.
void installPrompts(const PromptSet &set)
{
    corvantile::AttendancePrompts::install(set.attendance);
    corvantile::AuthPrompts::install(set.auth);
    corvantile::BranchPrompts::install(set.branch);
    corvantile::BranchesPrompts::install(set.branches);
    corvantile::CommonPrompts::install(set.common);
    corvantile::EmployeesPrompts::install(set.employees);
    corvantile::FingerprintPrompts::install(set.fingerprint);
    corvantile::LeavesPrompts::install(set.leaves);
    corvantile::NotificationsPrompts::install(set.notifications);
    corvantile::PayrollPrompts::install(set.payroll);
    corvantile::SettingsPrompts::install(set.settings);
    corvantile::TasksPrompts::install(set.tasks);
}

} // namespace testsupport
