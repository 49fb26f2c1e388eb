#include "audit_allow_list.h"
#include "route_visit.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"

#include <QTest>

#include <memory>

class TestWorkspacePayrollAndSettingsScreens final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }
    void cleanupTestCase() { qInfo().noquote() << _tally.summary(); }

    void everyScreenKeepsTheRules_data()
    {
        testsupport::addVisitRows(testsupport::workspacePayrollAndSettingsVisits());
    }
    void everyScreenKeepsTheRules() { testsupport::auditVisitRow(*_server, _tally); }

private:
    testsupport::AuditTally _tally;
};

QTEST_MAIN(TestWorkspacePayrollAndSettingsScreens)
#include "tst_workspace_payroll_and_settings_screens.moc"
