#include "audit_allow_list.h"
#include "route_visit.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"

#include <QTest>

#include <memory>

class TestWorkspaceScreens final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }
    void cleanupTestCase() { qInfo().noquote() << _tally.summary(); }

    void everyScreenKeepsTheRules_data() { testsupport::addVisitRows(testsupport::workspaceVisits()); }
    void everyScreenKeepsTheRules() { testsupport::auditVisitRow(*_server, _tally); }

private:
    testsupport::AuditTally _tally;
};

QTEST_MAIN(TestWorkspaceScreens)
#include "tst_workspace_screens.moc"
