#include "route_table.h"

#include "bindings/route_arguments.h"
#include "bindings/add_branch_admin_binding.h"
#include "bindings/add_edit_branch_binding.h"
#include "bindings/add_employee_binding.h"
#include "bindings/add_task_binding.h"
#include "bindings/branch_admin_actions_log_binding.h"
#include "bindings/branch_admins_binding.h"
#include "bindings/branch_home_binding.h"
#include "bindings/branches_binding.h"
#include "bindings/change_password_binding.h"
#include "bindings/daily_attendance_summary_binding.h"
#include "bindings/daily_tasks_summary_binding.h"
#include "bindings/employee_account_permissions_binding.h"
#include "bindings/employee_home_binding.h"
#include "bindings/instant_fingerprint_binding.h"
#include "bindings/instant_fingerprint_verify_binding.h"
#include "bindings/login_binding.h"
#include "bindings/me_profile_binding.h"
#include "bindings/notifications_binding.h"
#include "bindings/register_binding.h"
#include "bindings/salary_bonus_binding.h"
#include "bindings/salary_deduction_binding.h"
#include "bindings/send_alert_binding.h"
#include "view/account/change_password_page.h"
#include "view/account/faq_page.h"
#include "view/account/notification_settings_page.h"
#include "view/account/personal_info_page.h"
#include "view/account/privacy_policy_page.h"
#include "view/account/support_center_page.h"
#include "view/auth/login_page.h"
#include "view/branch/branch_home_page.h"
#include "view/auth/onboarding_page.h"
#include "view/route_placeholder_page.h"
#include "view/view_prompts.h"
#include "view/auth/splash_page.h"

#include <memory>

namespace corvantile {

namespace {

using PageFactory = platform::PageBuilder (*)(const QString &route);

QString orNull(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("null"));
}

// Screens of later work open as a page that names the route and what the table read for it.
platform::PageBuilder placeholder(const QString &route)
{
    return [route](const QVariant &) { return new RoutePlaceholderPage(route); };
}

platform::PageBuilder financialProfilePage(const QString &route)
{
    return [route](const QVariant &argument) {
        const auto read = RouteArguments::financialProfile(argument);
        return new RoutePlaceholderPage(route, {read.employeeId, read.name, read.role, orNull(read.profileImageUrl)});
    };
}

platform::PageBuilder leaveLogPage(const QString &route)
{
    return [route](const QVariant &argument) {
        const auto read = RouteArguments::leaveLog(argument);
        return new RoutePlaceholderPage(route, {orNull(read.employeeId), orNull(read.name), orNull(read.role)});
    };
}

platform::PageBuilder salaryPayoutPage(const QString &route)
{
    return [route](const QVariant &argument) {
        const auto read = RouteArguments::salaryPayout(argument);
        return new RoutePlaceholderPage(route, {read.employeeId, orNull(read.name)});
    };
}

platform::PageBuilder employeeTaskLogPage(const QString &route)
{
    return [route](const QVariant &) {
        const TaskHistoryEmployeeData employee = RouteArguments::placeholderTaskLogEmployee();
        return new RoutePlaceholderPage(route, {employee.displayName, employee.jobTitle, employee.employeeId});
    };
}

template<typename Page>
platform::PageBuilder pageOf(const QString &)
{
    return [](const QVariant &) { return new Page(); };
}

platform::Route entry(const QString &name, PageFactory page, std::shared_ptr<platform::Binding> binding = nullptr)
{
    return platform::Route {name, page(name), std::move(binding)};
}

} // namespace

QList<platform::Route> RouteTable::routes()
{
    Prompts::installDefault(&ViewPrompts::instance());
    const auto branchAdmins = std::make_shared<BranchAdminsBinding>();
    const auto meProfile = std::make_shared<MeProfileBinding>();
    return {
        entry(QStringLiteral("/splash"), pageOf<SplashPage>),
        entry(QStringLiteral("/onboarding"), pageOf<OnboardingPage>),
        entry(QStringLiteral("/login"), pageOf<LoginPage>, std::make_shared<LoginBinding>()),
        entry(QStringLiteral("/signup/organization"), placeholder, std::make_shared<RegisterBinding>()),
        entry(QStringLiteral("/signup/otp"), placeholder),
        entry(QStringLiteral("/signup/manager-info"), placeholder),
        entry(QStringLiteral("/signup/company-info"), placeholder),
        entry(QStringLiteral("/signup/location"), placeholder),
        entry(QStringLiteral("/signup/success"), placeholder),
        entry(QStringLiteral("/home"), placeholder),
        entry(QStringLiteral("/employee/instant-fingerprint-verify"), placeholder, std::make_shared<InstantFingerprintVerifyBinding>()),
        entry(QStringLiteral("/employee/home"), placeholder, std::make_shared<EmployeeHomeBinding>()),
        entry(QStringLiteral("/employee/salary-summary"), placeholder),
        entry(QStringLiteral("/employee/bonuses-deductions"), placeholder),
        entry(QStringLiteral("/employee/my-attendance"), placeholder),
        entry(QStringLiteral("/employee/task-details"), placeholder),
        entry(QStringLiteral("/branches"), placeholder, std::make_shared<BranchesBinding>()),
        entry(QStringLiteral("/branch/add-edit"), placeholder, std::make_shared<AddEditBranchBinding>()),
        entry(QStringLiteral("/branch/home"), pageOf<BranchHomePage>, std::make_shared<BranchHomeBinding>()),
        entry(QStringLiteral("/branch/branch-admins"), placeholder, branchAdmins),
        entry(QStringLiteral("/branch/branch-admins/add-edit"), placeholder, std::make_shared<AddBranchAdminBinding>()),
        entry(QStringLiteral("/branch/branch-admins/profile"), placeholder, branchAdmins),
        entry(QStringLiteral("/branch/manager-actions-log"), placeholder, std::make_shared<BranchAdminActionsLogBinding>()),
        entry(QStringLiteral("/branch/add-employee"), placeholder, std::make_shared<AddEmployeeBinding>()),
        entry(QStringLiteral("/branch/employee-account-permissions"), placeholder, std::make_shared<EmployeeAccountPermissionsBinding>()),
        entry(QStringLiteral("/branch/add-task"), placeholder, std::make_shared<AddTaskBinding>()),
        entry(QStringLiteral("/branch/send-alert"), placeholder, std::make_shared<SendAlertBinding>()),
        entry(QStringLiteral("/branch/send-alert/success"), placeholder),
        entry(QStringLiteral("/branch/salary-deduction"), placeholder, std::make_shared<SalaryDeductionBinding>()),
        entry(QStringLiteral("/branch/salary-bonus"), placeholder, std::make_shared<SalaryBonusBinding>()),
        entry(QStringLiteral("/branch/task-history"), placeholder),
        entry(QStringLiteral("/branch/attendance-log"), placeholder),
        entry(QStringLiteral("/branch/employee-attendance-log"), placeholder),
        entry(QStringLiteral("/branch/instant-fingerprint/log"), placeholder),
        entry(QStringLiteral("/branch/instant-fingerprint"), placeholder, std::make_shared<InstantFingerprintBinding>()),
        entry(QStringLiteral("/branch/procedure-rules"), placeholder),
        entry(QStringLiteral("/branch/work-schedule"), placeholder),
        entry(QStringLiteral("/branch/attendance-settings"), placeholder),
        entry(QStringLiteral("/branch/reward-points-settings"), placeholder),
        entry(QStringLiteral("/branch/change-password"), pageOf<ChangePasswordPage>, std::make_shared<ChangePasswordBinding>()),
        entry(QStringLiteral("/branch/personal-info"), pageOf<PersonalInfoPage>, meProfile),
        entry(QStringLiteral("/account/notification-settings"), pageOf<NotificationSettingsPage>, meProfile),
        entry(QStringLiteral("/branch/financial-management"), placeholder),
        entry(QStringLiteral("/branch/employee-financial-profile"), financialProfilePage),
        entry(QStringLiteral("/branch/leaves"), placeholder),
        entry(QStringLiteral("/branch/leave-requests"), placeholder),
        entry(QStringLiteral("/branch/leaves-log"), leaveLogPage),
        entry(QStringLiteral("/branch/deductions-log"), placeholder),
        entry(QStringLiteral("/branch/new-salary-payout"), salaryPayoutPage),
        entry(QStringLiteral("/branch/procedure-rules/add"), placeholder),
        entry(QStringLiteral("/branch/employee-task-log"), employeeTaskLogPage),
        entry(QStringLiteral("/branch/task-details"), placeholder),
        entry(QStringLiteral("/notifications"), placeholder, std::make_shared<NotificationsBinding>()),
        entry(QStringLiteral("/privacy-policy"), pageOf<PrivacyPolicyPage>),
        entry(QStringLiteral("/support-center"), pageOf<SupportCenterPage>),
        entry(QStringLiteral("/faq"), pageOf<FaqPage>),
        entry(QStringLiteral("/usage-guide"), placeholder),
        entry(QStringLiteral("/tasks/daily-summary"), placeholder, std::make_shared<DailyTasksSummaryBinding>()),
        entry(QStringLiteral("/attendance/daily-summary"), placeholder, std::make_shared<DailyAttendanceSummaryBinding>()),
        entry(QStringLiteral("/branch/employee-of-month"), placeholder),
    };
}

} // namespace corvantile
