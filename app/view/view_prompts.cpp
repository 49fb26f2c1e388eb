/*
 * Connects each area's prompt interface with the class that answers it on screen. The two
 * functions go through the same twelve areas with the same instances and differ only in whether an
 * answer already in place is replaced. An area added to one list belongs in the other too, or its
 * prompts would depend on which function ran.
 */
#include "view/view_prompts.h"

#include "view/attendance/attendance_view_prompts.h"
#include "view/auth/auth_view_prompts.h"
#include "view/branch/branch_view_prompts.h"
#include "view/branches/branches_view_prompts.h"
#include "view/common_view_prompts.h"
#include "view/employees/employees_view_prompts.h"
#include "view/fingerprint/fingerprint_view_prompts.h"
#include "view/leaves/leaves_view_prompts.h"
#include "view/notifications/notifications_view_prompts.h"
#include "view/payroll/payroll_view_prompts.h"
#include "view/settings/settings_view_prompts.h"
#include "view/tasks/tasks_view_prompts.h"

namespace corvantile {

// Passes bare pointers, so the instances have to outlive their use; TasksViewPrompts::instance()
// meets this with a function-local static, built on first use and kept until the program exits.
void installViewPrompts()
{
    AttendancePrompts::install(&AttendanceViewPrompts::instance());
    AuthPrompts::install(&AuthViewPrompts::instance());
    BranchPrompts::install(&BranchViewPrompts::instance());
    BranchesPrompts::install(&BranchesViewPrompts::instance());
    CommonPrompts::install(&CommonViewPrompts::instance());
    EmployeesPrompts::install(&EmployeesViewPrompts::instance());
    FingerprintPrompts::install(&FingerprintViewPrompts::instance());
    LeavesPrompts::install(&LeavesViewPrompts::instance());
    NotificationsPrompts::install(&NotificationsViewPrompts::instance());
    PayrollPrompts::install(&PayrollViewPrompts::instance());
    SettingsPrompts::install(&SettingsViewPrompts::instance());
    TasksPrompts::install(&TasksViewPrompts::instance());
}

// Each area is decided by itself: where only TasksPrompts already has an answer, that one stays
// and the other eleven get theirs here.
void installDefaultViewPrompts()
{
    AttendancePrompts::installDefault(&AttendanceViewPrompts::instance());
    AuthPrompts::installDefault(&AuthViewPrompts::instance());
    BranchPrompts::installDefault(&BranchViewPrompts::instance());
    BranchesPrompts::installDefault(&BranchesViewPrompts::instance());
    CommonPrompts::installDefault(&CommonViewPrompts::instance());
    EmployeesPrompts::installDefault(&EmployeesViewPrompts::instance());
    FingerprintPrompts::installDefault(&FingerprintViewPrompts::instance());
    LeavesPrompts::installDefault(&LeavesViewPrompts::instance());
    NotificationsPrompts::installDefault(&NotificationsViewPrompts::instance());
    PayrollPrompts::installDefault(&PayrollViewPrompts::instance());
    SettingsPrompts::installDefault(&SettingsViewPrompts::instance());
    TasksPrompts::installDefault(&TasksViewPrompts::instance());
}

} // namespace corvantile
