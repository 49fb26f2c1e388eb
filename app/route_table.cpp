/*
 * Builds the list that ties each route name to a page builder and, where needed, a binding. Each
 * entry gets its builder by calling a small factory once while the table is made; the page itself
 * is created later, whenever that builder is run with a route argument. Simple pages use the
 * pageOf or pageWithArgument templates, and the named factories above them serve pages whose
 * argument is first unpacked or replaced. The builders capture nothing, so pages share no state
 * through them; what entries can share is a binding object, as two pairs of routes do.
 */
#include "route_table.h"
#include "routes.h"

#include "bindings/add_branch_admin_binding.h"
#include "bindings/add_edit_branch_binding.h"
#include "bindings/add_employee_binding.h"
#include "bindings/add_task_binding.h"
#include "bindings/branch_home_binding.h"
#include "bindings/controller_binding.h"
#include "bindings/daily_tasks_summary_binding.h"
#include "bindings/employee_account_permissions_binding.h"
#include "bindings/employee_home_binding.h"
#include "bindings/instant_fingerprint_verify_binding.h"
#include "bindings/me_profile_binding.h"
#include "bindings/route_arguments.h"
#include "controller/account/change_password_controller.h"
#include "controller/attendance/daily_attendance_summary_controller.h"
#include "controller/auth/login_controller.h"
#include "controller/auth/register_controller.h"
#include "controller/branches/branch_admin_actions_log_controller.h"
#include "controller/branches/branch_admins_controller.h"
#include "controller/branches/branches_controller.h"
#include "controller/fingerprint/instant_fingerprint_controller.h"
#include "controller/leaves/leave_log_controller.h"
#include "controller/notifications/notifications_controller.h"
#include "controller/notifications/send_alert_controller.h"
#include "controller/payroll/financial_management_controller.h"
#include "controller/payroll/salary_bonus_controller.h"
#include "controller/payroll/salary_deduction_controller.h"
#include "view/account/change_password_page.h"
#include "view/account/faq_page.h"
#include "view/account/notification_settings_page.h"
#include "view/account/personal_info_page.h"
#include "view/account/privacy_policy_page.h"
#include "view/account/support_center_page.h"
#include "view/account/usage_guide_page.h"
#include "view/attendance/attendance_log_page.h"
#include "view/attendance/employee_attendance_log_route_page.h"
#include "view/attendance/employee_home_page.h"
#include "view/attendance/employee_my_attendance_page.h"
#include "view/auth/login_page.h"
#include "view/auth/onboarding_page.h"
#include "view/auth/organization_signup_page.h"
#include "view/auth/otp_verification_page.h"
#include "view/auth/signup_company_info_page.h"
#include "view/auth/signup_location_page.h"
#include "view/auth/signup_manager_info_page.h"
#include "view/auth/signup_success_page.h"
#include "view/auth/splash_page.h"
#include "view/branch/branch_home_page.h"
#include "view/branch/daily_attendance_summary_page.h"
#include "view/branch/daily_tasks_summary_page.h"
#include "view/branches/add_edit_branch_admin_page.h"
#include "view/branches/add_edit_branch_page.h"
#include "view/branches/branch_admin_actions_log_page.h"
#include "view/branches/branch_admin_profile_page.h"
#include "view/branches/branch_admins_page.h"
#include "view/branches/branches_page.h"
#include "view/branches/home_placeholder_page.h"
#include "view/employees/add_employee_page.h"
#include "view/employees/employee_account_permissions_page.h"
#include "view/fingerprint/instant_fingerprint_log_page.h"
#include "view/fingerprint/instant_fingerprint_page.h"
#include "view/fingerprint/instant_fingerprint_verify_page.h"
#include "view/leaves/leave_log_page.h"
#include "view/leaves/leave_requests_inbox_page.h"
#include "view/leaves/leaves_page.h"
#include "view/notifications/notifications_page.h"
#include "view/notifications/send_alert_page.h"
#include "view/notifications/send_alert_success_page.h"
#include "view/payroll/deductions_log_page.h"
#include "view/payroll/employee_financial_profile_page.h"
#include "view/payroll/employee_rewards_deductions_page.h"
#include "view/payroll/employee_salary_summary_page.h"
#include "view/payroll/financial_management_page.h"
#include "view/payroll/new_salary_payout_page.h"
#include "view/payroll/salary_bonus_page.h"
#include "view/payroll/salary_deduction_page.h"
#include "view/settings/branch_attendance_settings_page.h"
#include "view/settings/employee_of_month_page.h"
#include "view/settings/procedure_rule_form_page.h"
#include "view/settings/procedure_rules_page.h"
#include "view/settings/reward_points_settings_page.h"
#include "view/settings/work_schedule_page.h"
#include "view/tasks/add_task_page.h"
#include "view/tasks/employee_task_details_page.h"
#include "view/tasks/employee_task_log_page.h"
#include "view/tasks/task_details_page.h"
#include "view/tasks/task_history_page.h"
#include "view/view_prompts.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

using PageFactory = platform::PageBuilder (*)(const QString &route);

// Hands the argument over unread, as pageWithArgument does, so the page has to cope with whatever
// the caller passed.
platform::PageBuilder employeeTaskDetailsPage(const QString &)
{
    return [](const QVariant &argument) { return new EmployeeTaskDetailsPage(argument); };
}

// The page takes its employee from the argument in one record, so the argument is unpacked here
// and the page never sees the raw QVariant.
platform::PageBuilder financialProfilePage(const QString &)
{
    return [](const QVariant &argument) {
        const auto read = RouteArguments::financialProfile(argument);
        // The inner braces fill the page's parameter by position: employee id, name, role, then
        // image. Keep this order, since the fields are not named here and a swap of two values of
        // the same type would still compile.
        return new EmployeeFinancialProfilePage({read.employeeId, read.name, read.role, read.profileImageUrl});
    };
}

// Lets a caller open the page with a chosen filter already set. The number travels in the argument
// under "initial_filter", and the controller, not this table, decides which filter it means.
platform::PageBuilder financialManagementPage(const QString &)
{
    return [](const QVariant &argument) {
        // The controller's static function is called before the page exists, so the filter is a
        // constructor argument and no later call is needed to set it.
        return new FinancialManagementPage(
            FinancialManagementController::initialFilterFrom(RouteArguments::integer(argument, u"initial_filter"_s)));
    };
}

// Always gives the page a BranchAdminUser, whether or not the argument held one, so the page needs
// no handling for a missing record.
platform::PageBuilder branchAdminProfilePage(const QString &)
{
    return [](const QVariant &argument) {
        const QVariant admin = RouteArguments::branchAdmin(argument);
        // The stored type must be exactly BranchAdminUser. An empty variant or one of another type
        // gives a default-constructed user, and the comparison also keeps value() from trying a
        // conversion between types.
        return new BranchAdminProfilePage(admin.metaType() == QMetaType::fromType<BranchAdminUser>()
                ? admin.value<BranchAdminUser>()
                : BranchAdminUser {});
    };
}

// Works in two steps: RouteArguments splits the argument into id, name and role, and
// LeaveLogController turns these into the employee the page is built with. The rule for making an
// employee from loose values therefore stays with the controller.
platform::PageBuilder leaveLogPage(const QString &)
{
    return [](const QVariant &argument) {
        const auto read = RouteArguments::leaveLog(argument);
        return new LeaveLogPage(LeaveLogController::employeeFromArguments(read.employeeId, read.name, read.role));
    };
}

// Passes on just the employee id and name; anything else the caller put in the argument is not
// forwarded to the page.
platform::PageBuilder salaryPayoutPage(const QString &)
{
    return [](const QVariant &argument) {
        const auto read = RouteArguments::salaryPayout(argument);
        return new NewSalaryPayoutPage(read.employeeId, read.name);
    };
}

// The route opens the log of the placeholder record, whatever it is given.
platform::PageBuilder employeeTaskLogPage(const QString &)
{
    return [](const QVariant &) { return new EmployeeTaskLogPage(RouteArguments::placeholderTaskLogEmployee()); };
}

// A page that reads its route argument itself.
template <typename Page> platform::PageBuilder pageWithArgument(const QString &)
{
    // Page must be constructible from a const QVariant reference. The argument is not checked
    // here, so a page used with this template must itself handle an empty or unexpected value.
    return [](const QVariant &argument) { return new Page(argument); };
}

// For pages that need nothing from the caller. Page must have a default constructor, and an
// argument pushed with such a route is dropped here, so a page that starts to need one has to move
// to pageWithArgument or get its own factory.
template <typename Page> platform::PageBuilder pageOf(const QString &)
{
    return [](const QVariant &) { return new Page(); };
}

// Shortens the common case of a binding for one controller. Both the controller and the mode are
// template arguments, so they are fixed at compile time, and each call makes a separate binding
// object; to share one between routes, keep the result in a variable as routes() does.
template <typename C, BindingMode mode> std::shared_ptr<platform::Binding> bind()
{
    return std::make_shared<ControllerBinding<C, mode>>();
}

// The binding is optional: an entry without a third argument carries a null pointer, so code that
// walks the table must expect null. The page parameter is a plain function pointer, which is why
// template instances such as pageOf<SplashPage> can be passed by name.
platform::Route entry(const QString &name, PageFactory page, std::shared_ptr<platform::Binding> binding = nullptr)
{
    // page(name) only produces the builder; no page is created at this point. The name is copied
    // into the route, while the binding is moved, because the parameter is not used again.
    return platform::Route {name, page(name), std::move(binding)};
}

} // namespace

// Each call builds a new list with new binding objects, so bindings taken from two calls are not
// the same objects even for the same route. Sharing between routes holds only within one returned
// list.
QList<platform::Route> RouteTable::routes()
{
    // Runs before any entry is made, and so before a builder from this list can create a page. It
    // is repeated on each call of routes().
    installDefaultViewPrompts();
    // One object for two entries: the administrators list and the administrator profile. Calling
    // bind in each entry instead would give the two routes separate bindings.
    const auto branchAdmins = bind<BranchAdminsController, BindingMode::lazy>();
    // Shared in the same way by the personal information and notification settings entries,
    // although their paths start with different prefixes.
    const auto meProfile = std::make_shared<MeProfileBinding>();
    // To add a route, declare its name in routes.h and add one entry here, picking the factory by
    // what the page's constructor takes. Of the sign-up steps, only the organization page carries
    // a binding; the OTP, manager, company, location and success entries have none, so they get no
    // controller from their own route. The mode in each bind call belongs to that route alone:
    // login uses lazy, while sign-up uses fresh. Copying an entry therefore means choosing the
    // mode again.
    return {
        entry(routes::splash, pageOf<SplashPage>),
        entry(routes::onboarding, pageOf<OnboardingPage>),
        entry(routes::login, pageOf<LoginPage>, bind<LoginController, BindingMode::lazy>()),
        entry(
            routes::signupOrganization, pageOf<OrganizationSignupPage>, bind<RegisterController, BindingMode::fresh>()),
        entry(routes::signupOtp, pageOf<OtpVerificationPage>),
        entry(routes::signupManagerInfo, pageOf<SignupManagerInfoPage>),
        entry(routes::signupCompanyInfo, pageOf<SignupCompanyInfoPage>),
        entry(routes::signupLocation, pageOf<SignupLocationPage>),
        entry(routes::signupSuccess, pageOf<SignupSuccessPage>),
        entry(routes::home, pageOf<HomePlaceholderPage>),
        entry(routes::employeeInstantFingerprintVerify, pageOf<InstantFingerprintVerifyPage>,
            std::make_shared<InstantFingerprintVerifyBinding>()),
        entry(routes::employeeHome, pageOf<EmployeeHomePage>, std::make_shared<EmployeeHomeBinding>()),
        entry(routes::employeeSalarySummary, pageOf<EmployeeSalarySummaryPage>),
        entry(routes::employeeBonusesDeductions, pageOf<EmployeeRewardsDeductionsPage>),
        entry(routes::employeeMyAttendance, pageOf<EmployeeMyAttendancePage>),
        entry(routes::employeeTaskDetails, employeeTaskDetailsPage),
        entry(routes::branches, pageOf<BranchesPage>, bind<BranchesController, BindingMode::lazy>()),
        entry(routes::branchAddEdit, pageOf<AddEditBranchPage>, std::make_shared<AddEditBranchBinding>()),
        entry(routes::branchHome, pageOf<BranchHomePage>, std::make_shared<BranchHomeBinding>()),
        entry(routes::branchBranchAdmins, pageOf<BranchAdminsPage>, branchAdmins),
        entry(routes::branchBranchAdminsAddEdit, pageOf<AddEditBranchAdminPage>,
            std::make_shared<AddBranchAdminBinding>()),
        entry(routes::branchBranchAdminsProfile, branchAdminProfilePage, branchAdmins),
        entry(routes::branchManagerActionsLog, pageOf<BranchAdminActionsLogPage>,
            bind<BranchAdminActionsLogController, BindingMode::lazy>()),
        entry(routes::branchAddEmployee, pageOf<AddEmployeePage>, std::make_shared<AddEmployeeBinding>()),
        entry(routes::branchEmployeeAccountPermissions, pageOf<EmployeeAccountPermissionsPage>,
            std::make_shared<EmployeeAccountPermissionsBinding>()),
        entry(routes::branchAddTask, pageOf<AddTaskPage>, std::make_shared<AddTaskBinding>()),
        entry(routes::branchSendAlert, pageOf<SendAlertPage>, bind<SendAlertController, BindingMode::fresh>()),
        entry(routes::branchSendAlertSuccess, pageOf<SendAlertSuccessPage>),
        entry(routes::branchSalaryDeduction, pageOf<SalaryDeductionPage>,
            bind<SalaryDeductionController, BindingMode::fresh>()),
        entry(routes::branchSalaryBonus, pageOf<SalaryBonusPage>, bind<SalaryBonusController, BindingMode::fresh>()),
        entry(routes::branchTaskHistory, pageWithArgument<TaskHistoryPage>),
        entry(routes::branchAttendanceLog, pageOf<AttendanceLogPage>),
        entry(routes::branchEmployeeAttendanceLog, pageWithArgument<EmployeeAttendanceLogRoutePage>),
        entry(routes::branchInstantFingerprintLog, pageWithArgument<InstantFingerprintLogPage>),
        entry(routes::branchInstantFingerprint, pageOf<InstantFingerprintPage>,
            bind<InstantFingerprintController, BindingMode::fresh>()),
        entry(routes::branchProcedureRules, pageWithArgument<ProcedureRulesPage>),
        entry(routes::branchWorkSchedule, pageOf<WorkSchedulePage>),
        entry(routes::branchAttendanceSettings, pageWithArgument<BranchAttendanceSettingsPage>),
        entry(routes::branchRewardPointsSettings, pageOf<RewardPointsSettingsPage>),
        entry(routes::branchChangePassword, pageOf<ChangePasswordPage>,
            bind<ChangePasswordController, BindingMode::lazy>()),
        entry(routes::branchPersonalInfo, pageOf<PersonalInfoPage>, meProfile),
        entry(routes::accountNotificationSettings, pageOf<NotificationSettingsPage>, meProfile),
        entry(routes::branchFinancialManagement, financialManagementPage),
        entry(routes::branchEmployeeFinancialProfile, financialProfilePage),
        entry(routes::branchLeaves, pageOf<LeavesPage>),
        entry(routes::branchLeaveRequests, pageOf<LeaveRequestsInboxPage>),
        entry(routes::branchLeavesLog, leaveLogPage),
        entry(routes::branchDeductionsLog, pageOf<DeductionsLogPage>),
        entry(routes::branchNewSalaryPayout, salaryPayoutPage),
        entry(routes::branchProcedureRulesAdd, pageWithArgument<ProcedureRuleFormPage>),
        entry(routes::branchEmployeeTaskLog, employeeTaskLogPage),
        entry(routes::branchTaskDetails, pageWithArgument<TaskDetailsPage>),
        entry(routes::notifications, pageOf<NotificationsPage>, bind<NotificationsController, BindingMode::fresh>()),
        entry(routes::privacyPolicy, pageOf<PrivacyPolicyPage>),
        entry(routes::supportCenter, pageOf<SupportCenterPage>),
        entry(routes::faq, pageOf<FaqPage>),
        entry(routes::usageGuide, pageOf<UsageGuidePage>),
        entry(routes::tasksDailySummary, pageOf<DailyTasksSummaryPage>, std::make_shared<DailyTasksSummaryBinding>()),
        entry(routes::attendanceDailySummary, pageOf<DailyAttendanceSummaryPage>,
            bind<DailyAttendanceSummaryController, BindingMode::ifAbsent>()),
        entry(routes::branchEmployeeOfMonth, pageWithArgument<EmployeeOfMonthPage>),
    };
}

} // namespace corvantile
