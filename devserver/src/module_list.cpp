/*
 * Puts together the ordered list of modules that make up the server. The functions declared here
 * are defined elsewhere and return a filled Module by value; serverModules calls them in list
 * order. A new module needs both a declaration and an entry in the list: with the declaration
 * alone, its tables, demo rows and routes stay out of the list.
 */
#include "module.h"

namespace devserver {

// Each module lives in its own <name>_module.cpp and defines one of these.
Module organizationsModule();
Module branchesModule();
Module accountsModule();
Module uploadsModule();
Module authModule();
Module appModule();
Module attendanceModule();
Module tasksModule();
Module leaveRequestsModule();
Module financeModule();
Module notificationsModule();
Module organizationSettingsModule();
Module procedureRulesModule();
Module instantFingerprintModule();
Module fingerprintTerminalsModule();
Module branchWorkspaceModule();
Module leaveRequestDecisionsModule();
Module offlineGeoModule();
Module employeesModule();
Module employeeLeavesModule();
Module branchAdminsModule();
Module auditModule();
Module demoRosterModule();
Module employeeProfileDemoModule();
Module branchAdminDemoModule();
Module demoOvernightShiftModule();
Module demoTerminalBranchModule();
Module demoTimedLeavesModule();
Module demoVisitRoundModule();
Module demoFormFieldsModule();
Module demoPicturesModule();

// Builds a fresh vector on every call. Order matters beyond table references: whatever fills
// DemoSeed::employees must stand before leaveRequestsModule and notificationsModule, whose seeding
// skips missing employees without an error, so a wrong order would show up as absent demo rows.
std::vector<Module> serverModules()
{
    // Migration and demo-seed order: later modules may refer to the rows of earlier ones.
    return {
        organizationsModule(),
        branchesModule(),
        accountsModule(),
        uploadsModule(),
        authModule(),
        appModule(),
        attendanceModule(),
        tasksModule(),
        leaveRequestsModule(),
        financeModule(),
        notificationsModule(),
        organizationSettingsModule(),
        procedureRulesModule(),
        instantFingerprintModule(),
        fingerprintTerminalsModule(),
        branchWorkspaceModule(),
        leaveRequestDecisionsModule(),
        offlineGeoModule(),
        employeesModule(),
        employeeLeavesModule(),
        branchAdminsModule(),
        auditModule(),
        demoRosterModule(),
        employeeProfileDemoModule(),
        branchAdminDemoModule(),
        demoOvernightShiftModule(),
        demoTerminalBranchModule(),
        demoTimedLeavesModule(),
        demoVisitRoundModule(),
        // Last: they complete and picture every person the seeds above added.
        demoFormFieldsModule(),
        demoPicturesModule(),
    };
}

} // namespace devserver
