/*
 * Gives each page one path, shared as a constant instead of being typed out at each use. The
 * constants are inline variables, so the files that include this header refer to the same QString
 * objects. RouteTable::routes() has exactly one entry for each name, and a new name needs an entry
 * there to get a page. Changing a path here changes it for code that uses the constant, but not
 * for text written out by hand.
 */
#pragma once

#include <QString>

// The names of the routes, for the route table and every push, replace and check of the current route.
namespace corvantile::routes {

using namespace Qt::StringLiterals;

// RouteTable::kInitialRoute is a reference to this object, not a copy, so it follows a change of
// this path.
inline const QString splash = u"/splash"_s;
inline const QString onboarding = u"/onboarding"_s;
inline const QString login = u"/login"_s;
inline const QString signupOrganization = u"/signup/organization"_s;
inline const QString signupOtp = u"/signup/otp"_s;
inline const QString signupManagerInfo = u"/signup/manager-info"_s;
inline const QString signupCompanyInfo = u"/signup/company-info"_s;
inline const QString signupLocation = u"/signup/location"_s;
inline const QString signupSuccess = u"/signup/success"_s;
inline const QString home = u"/home"_s;
inline const QString employeeInstantFingerprintVerify = u"/employee/instant-fingerprint-verify"_s;
inline const QString employeeHome = u"/employee/home"_s;
inline const QString employeeSalarySummary = u"/employee/salary-summary"_s;
inline const QString employeeBonusesDeductions = u"/employee/bonuses-deductions"_s;
inline const QString employeeMyAttendance = u"/employee/my-attendance"_s;
inline const QString employeeTaskDetails = u"/employee/task-details"_s;
// Starts with "/branch" but not with "/branch/", so a prefix test for the paths of a single branch
// needs the closing slash to leave this one out.
inline const QString branches = u"/branches"_s;
inline const QString branchAddEdit = u"/branch/add-edit"_s;
inline const QString branchHome = u"/branch/home"_s;
// Both paths below begin with this one, so tell the three apart by comparing whole strings, not
// prefixes.
inline const QString branchBranchAdmins = u"/branch/branch-admins"_s;
inline const QString branchBranchAdminsAddEdit = u"/branch/branch-admins/add-edit"_s;
inline const QString branchBranchAdminsProfile = u"/branch/branch-admins/profile"_s;
inline const QString branchManagerActionsLog = u"/branch/manager-actions-log"_s;
inline const QString branchAddEmployee = u"/branch/add-employee"_s;
inline const QString branchEmployeeAccountPermissions = u"/branch/employee-account-permissions"_s;
inline const QString branchAddTask = u"/branch/add-task"_s;
inline const QString branchSendAlert = u"/branch/send-alert"_s;
inline const QString branchSendAlertSuccess = u"/branch/send-alert/success"_s;
inline const QString branchSalaryDeduction = u"/branch/salary-deduction"_s;
inline const QString branchSalaryBonus = u"/branch/salary-bonus"_s;
inline const QString branchTaskHistory = u"/branch/task-history"_s;
inline const QString branchAttendanceLog = u"/branch/attendance-log"_s;
inline const QString branchEmployeeAttendanceLog = u"/branch/employee-attendance-log"_s;
// Begins with the whole of the next path: a startsWith test for "/branch/instant-fingerprint"
// would match the log too.
inline const QString branchInstantFingerprintLog = u"/branch/instant-fingerprint/log"_s;
inline const QString branchInstantFingerprint = u"/branch/instant-fingerprint"_s;
inline const QString branchProcedureRules = u"/branch/procedure-rules"_s;
inline const QString branchWorkSchedule = u"/branch/work-schedule"_s;
inline const QString branchAttendanceSettings = u"/branch/attendance-settings"_s;
inline const QString branchRewardPointsSettings = u"/branch/reward-points-settings"_s;
inline const QString branchChangePassword = u"/branch/change-password"_s;
inline const QString branchPersonalInfo = u"/branch/personal-info"_s;
// Has its own "/account" prefix, yet its entry shares a binding with branchPersonalInfo.
inline const QString accountNotificationSettings = u"/account/notification-settings"_s;
inline const QString branchFinancialManagement = u"/branch/financial-management"_s;
inline const QString branchEmployeeFinancialProfile = u"/branch/employee-financial-profile"_s;
inline const QString branchLeaves = u"/branch/leaves"_s;
inline const QString branchLeaveRequests = u"/branch/leave-requests"_s;
inline const QString branchLeavesLog = u"/branch/leaves-log"_s;
inline const QString branchDeductionsLog = u"/branch/deductions-log"_s;
inline const QString branchNewSalaryPayout = u"/branch/new-salary-payout"_s;
inline const QString branchProcedureRulesAdd = u"/branch/procedure-rules/add"_s;
// The table ignores the argument of this route; to show the tasks of a given employee,
// branchTaskHistory is the one that passes its argument on.
inline const QString branchEmployeeTaskLog = u"/branch/employee-task-log"_s;
inline const QString branchTaskDetails = u"/branch/task-details"_s;
inline const QString notifications = u"/notifications"_s;
inline const QString privacyPolicy = u"/privacy-policy"_s;
inline const QString supportCenter = u"/support-center"_s;
inline const QString faq = u"/faq"_s;
inline const QString usageGuide = u"/usage-guide"_s;
inline const QString tasksDailySummary = u"/tasks/daily-summary"_s;
// The only name whose table entry uses BindingMode::ifAbsent.
inline const QString attendanceDailySummary = u"/attendance/daily-summary"_s;
inline const QString branchEmployeeOfMonth = u"/branch/employee-of-month"_s;

} // namespace corvantile::routes
