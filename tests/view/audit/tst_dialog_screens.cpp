#include "audit_allow_list.h"
#include "menu_visit.h"
#include "overlay_visit.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"

#include <QApplication>
#include <QTest>

#include <memory>

// The dialogs, sheets, pickers, snackbars and menus that no route opens by itself, each opened over a page.
class TestDialogScreens final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the application sets it for every window.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        startStandIn();
    }
    void cleanupTestCase() { qInfo().noquote() << _tally.summary(); }

    void everyDialogKeepsTheRules_data() { testsupport::addOverlayRows(testsupport::dialogVisits()); }
    void everyDialogKeepsTheRules() { testsupport::auditOverlayRow(*_server, _tally); }

    void everySheetAndPickerKeepsTheRules_data() { testsupport::addOverlayRows(testsupport::sheetAndPickerVisits()); }
    void everySheetAndPickerKeepsTheRules() { testsupport::auditOverlayRow(*_server, _tally); }

    void everySnackbarKeepsTheRules_data() { testsupport::addOverlayRows(testsupport::snackbarVisits()); }
    void everySnackbarKeepsTheRules() { testsupport::auditOverlayRow(*_server, _tally); }

    void everyFileDialogKeepsTheRules_data() { testsupport::addOverlayRows(testsupport::fileDialogVisits()); }
    void everyFileDialogKeepsTheRules() { testsupport::auditOverlayRow(*_server, _tally); }

    void everyMenuKeepsTheRules_data() { testsupport::addMenuRows(testsupport::menuVisits()); }
    void everyMenuKeepsTheRules() { testsupport::auditMenuRow(*_server, _tally); }

    void enterAndEscapeAsADialogOpens_data()
    {
        // Dialogs, sheets and pickers run a second time here, for their keys; snackbars, file
        // dialogs and menus are left out.
        testsupport::addOverlayRows(testsupport::dialogVisits() + testsupport::sheetAndPickerVisits());
    }
    // Gets no tally, so nothing of the key checks enters the printed summary.
    void enterAndEscapeAsADialogOpens() { testsupport::checkOverlayKeys(*_server); }

private:
    testsupport::AuditTally _tally;
};

QTEST_MAIN(TestDialogScreens)
#include "tst_dialog_screens.moc"
