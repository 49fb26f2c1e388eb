#pragma once

#include <QString>

// The names of the routes, for the route table and every push, replace and check of the current route.
namespace corvantile::routes {

inline const QString splash = QStringLiteral("/splash");
inline const QString onboarding = QStringLiteral("/onboarding");
inline const QString login = QStringLiteral("/login");
inline const QString signupOrganization = QStringLiteral("/signup/organization");
inline const QString signupOtp = QStringLiteral("/signup/otp");
inline const QString signupManagerInfo = QStringLiteral("/signup/manager-info");
inline const QString signupCompanyInfo = QStringLiteral("/signup/company-info");
inline const QString signupLocation = QStringLiteral("/signup/location");
inline const QString signupSuccess = QStringLiteral("/signup/success");
inline const QString home = QStringLiteral("/home");
inline const QString employeeInstantFingerprintVerify = QStringLiteral("/employee/instant-fingerprint-verify");
inline const QString employeeHome = QStringLiteral("/employee/home");
inline const QString employeeSalarySummary = QStringLiteral("/employee/salary-summary");
inline const QString employeeBonusesDeductions = QStringLiteral("/employee/bonuses-deductions");
inline const QString employeeMyAttendance = QStringLiteral("/employee/my-attendance");
inline const QString employeeTaskDetails = QStringLiteral("/employee/task-details");
inline const QString branches = QStringLiteral("/branches");
inline const QString branchAddEdit = QStringLiteral("/branch/add-edit");
inline const QString branchHome = QStringLiteral("/branch/home");
inline const QString branchBranchAdmins = QStringLiteral("/branch/branch-admins");
inline const QString branchBranchAdminsAddEdit = QStringLiteral("/branch/branch-admins/add-edit");
inline const QString branchBranchAdminsProfile = QStringLiteral("/branch/branch-admins/profile");
inline const QString branchManagerActionsLog = QStringLiteral("/branch/manager-actions-log");
inline const QString branchAddEmployee = QStringLiteral("/branch/add-employee");
inline const QString branchEmployeeAccountPermissions = QStringLiteral("/branch/employee-account-permissions");
inline const QString branchAddTask = QStringLiteral("/branch/add-task");
inline const QString branchSendAlert = QStringLiteral("/branch/send-alert");
inline const QString branchSendAlertSuccess = QStringLiteral("/branch/send-alert/success");
inline const QString branchSalaryDeduction = QStringLiteral("/branch/salary-deduction");
inline const QString branchSalaryBonus = QStringLiteral("/branch/salary-bonus");
inline const QString branchTaskHistory = QStringLiteral("/branch/task-history");
inline const QString branchAttendanceLog = QStringLiteral("/branch/attendance-log");
inline const QString branchEmployeeAttendanceLog = QStringLiteral("/branch/employee-attendance-log");
inline const QString branchInstantFingerprintLog = QStringLiteral("/branch/instant-fingerprint/log");
inline const QString branchInstantFingerprint = QStringLiteral("/branch/instant-fingerprint");
inline const QString branchProcedureRules = QStringLiteral("/branch/procedure-rules");
inline const QString branchWorkSchedule = QStringLiteral("/branch/work-schedule");
inline const QString branchAttendanceSettings = QStringLiteral("/branch/attendance-settings");
inline const QString branchRewardPointsSettings = QStringLiteral("/branch/reward-points-settings");
inline const QString branchChangePassword = QStringLiteral("/branch/change-password");
inline const QString branchPersonalInfo = QStringLiteral("/branch/personal-info");
inline const QString accountNotificationSettings = QStringLiteral("/account/notification-settings");
inline const QString branchFinancialManagement = QStringLiteral("/branch/financial-management");
inline const QString branchEmployeeFinancialProfile = QStringLiteral("/branch/employee-financial-profile");
inline const QString branchLeaves = QStringLiteral("/branch/leaves");
inline const QString branchLeaveRequests = QStringLiteral("/branch/leave-requests");
inline const QString branchLeavesLog = QStringLiteral("/branch/leaves-log");
inline const QString branchDeductionsLog = QStringLiteral("/branch/deductions-log");
inline const QString branchNewSalaryPayout = QStringLiteral("/branch/new-salary-payout");
inline const QString branchProcedureRulesAdd = QStringLiteral("/branch/procedure-rules/add");
inline const QString branchEmployeeTaskLog = QStringLiteral("/branch/employee-task-log");
inline const QString branchTaskDetails = QStringLiteral("/branch/task-details");
inline const QString notifications = QStringLiteral("/notifications");
inline const QString privacyPolicy = QStringLiteral("/privacy-policy");
inline const QString supportCenter = QStringLiteral("/support-center");
inline const QString faq = QStringLiteral("/faq");
inline const QString usageGuide = QStringLiteral("/usage-guide");
inline const QString tasksDailySummary = QStringLiteral("/tasks/daily-summary");
inline const QString attendanceDailySummary = QStringLiteral("/attendance/daily-summary");
inline const QString branchEmployeeOfMonth = QStringLiteral("/branch/employee-of-month");

} // namespace corvantile::routes
