#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_statistics_controller.h"
#include "controller/reports/attendance_monthly_report_controller.h"
#include "controller/reports/financial_report_controller.h"
#include "service_layer/branches_api_service.h"
#include "view/branch/branch_home_page.h"
#include "view/branch/branch_statistics_tab.h"
#include "view/reports/attendance_monthly_report_page.h"
#include "view/reports/financial_report_page.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

QString describe(const QWidget *widget, const QRect &rect)
{
    // The rectangle comes from the caller, already mapped to the body, because the widget's own
    // geometry is relative to its direct parent.
    return u"%1 (%2) at %3"_s.arg(
        widget->objectName(), QString::fromLatin1(widget->metaObject()->className()), QDebug::toString(rect));
}

// Whether a widget sits in a scroll area of its own below the body (a table's cells), which scrolls it.
bool scrolledInside(const QWidget *widget, const QWidget *body)
{
    // The walk starts at the parent, so a table directly in the body is still checked itself and
    // only its contents are skipped. It stops at the body, so the report's own scroll area further
    // up does not count.
    for (const QWidget *up = widget->parentWidget(); up && up != body; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    }
    return false;
}

// What of the scroll area's body a user cannot reach: a widget outside the body, or a body wider or higher than
// the viewport without the scroll bar that reaches the rest. Empty when everything can be reached.
QString unreachable(const QScrollArea *scroll)
{
    const QWidget *body = scroll->widget();
    // Positive where the body is larger than the viewport: a body 1000 px wide in a viewport of
    // 900 hides 100, which counts as reachable only with a visible bar whose maximum is at least
    // 100.
    const QSize hidden = body->size() - scroll->viewport()->size();
    const QScrollBar *sideways = scroll->horizontalScrollBar();
    if (hidden.width() > 0 && !(sideways->isVisible() && sideways->maximum() >= hidden.width()))
        return u"%1 px of the body's width out of reach"_s.arg(hidden.width());
    const QScrollBar *down = scroll->verticalScrollBar();
    if (hidden.height() > 0 && !(down->isVisible() && down->maximum() >= hidden.height()))
        return u"%1 px of the body's height out of reach"_s.arg(hidden.height());
    // The search is recursive, so deeply nested widgets are checked too; those hidden within the
    // body take no room and are passed over.
    for (const QWidget *child : body->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(body) || scrolledInside(child, body))
            continue;
        // A child's position is relative to its parent, so it is mapped to the body before the two
        // rectangles are compared.
        const QRect inBody(child->mapTo(body, QPoint()), child->size());
        if (!body->rect().contains(inBody))
            return describe(child, inBody) + u" lies outside the body"_s;
    }
    return {};
}

// The lines of the report table's first column that its cells cannot show whole.
QStringList cutNames(const QTableWidget *table)
{
    QStringList cut;
    // Qt's common style leaves this margin on both sides of an item's text. With a frame margin of
    // 2 it is 3, so a column of 200 px has room for 194.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int room = table->columnWidth(0) - 2 * margin;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Lines are measured one by one, as a cell may hold several and the widest decides. Every
        // row must have an item in column 0, since it is used without a null check.
        for (const QString &line : table->item(row, 0)->text().split(u'\n')) {
            const int needed = table->fontMetrics().horizontalAdvance(line);
            if (needed > room)
                cut << u"%1 (%2 px in %3)"_s.arg(line).arg(needed).arg(room);
        }
    }
    return cut;
}

} // namespace

class TestReportPagesInSmallWindows final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void workspaceReportsReflowOrScroll_data();
    void workspaceReportsReflowOrScroll();
};

void TestReportPagesInSmallWindows::workspaceReportsReflowOrScroll_data()
{
    // The column names must match the QFETCH names in the test, and the values below follow this
    // order.
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<bool>("financial");
    QTest::addColumn<int>("width");
    QTest::newRow("attendance, Arabic, 900") << false << false << 900;
    QTest::newRow("attendance, Kurdish, 900") << true << false << 900;
    QTest::newRow("attendance, Arabic, 1000: the side navigation leaves too little for the table")
        << false << false << 1000;
    QTest::newRow("attendance, Kurdish, 1280") << true << false << 1280;
    QTest::newRow("attendance, Arabic, 1366") << false << false << 1366;
    QTest::newRow("attendance, Kurdish, 1366") << true << false << 1366;
    QTest::newRow("financial, Arabic, 900") << false << true << 900;
    QTest::newRow("financial, Kurdish, 1000") << true << true << 1000;
}

// A report opened from the workspace's statistics tab shares the window with the side navigation.
void TestReportPagesInSmallWindows::workspaceReportsReflowOrScroll()
{
    QFETCH(bool, kurdish);
    QFETCH(bool, financial);
    QFETCH(int, width);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    // Sized before the report opens, so its first layout already happens at the width under test.
    app.navigator->view()->resize(width, 700);
    app.api.signInAs(*_server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QVERIFY(!all.items.isEmpty());
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QVERIFY(home);
    // The spy counts only signals from here on, so startup has to finish in the event loop, after
    // replaceAll() has returned.
    QSignalSpy started(home, &BranchHomeController::startupFinished);
    QVERIFY(started.wait(10'000));
    auto *page = qobject_cast<BranchHomePage *>(app.page());
    QVERIFY(page);
    // The navigation index and the tab index are the same number; the cast below fails if another
    // tab sits there.
    home->setNavIndex(3);
    auto *statistics = qobject_cast<BranchStatisticsTab *>(page->tabs()->widget(3));
    QVERIFY(statistics);
    if (financial)
        statistics->controller().openFinancial();
    else
        statistics->controller().openAttendance();
    // The report page is looked up right after this, so the rebuild that creates it cannot be left
    // pending.
    platform::View::flushPendingRebuilds();
    QWidget *report = nullptr;
    if (financial) {
        auto *shown = statistics->findChild<FinancialReportPage *>();
        QVERIFY(shown);
        // The error is checked once loading ends, so that a failed load is not measured as if it
        // were a report.
        QTRY_VERIFY_WITH_TIMEOUT(!shown->controller().loading.peek(), 20'000);
        QVERIFY(!shown->controller().error.peek());
        report = shown;
    } else {
        auto *shown = statistics->findChild<AttendanceMonthlyReportPage *>();
        QVERIFY(shown);
        QTRY_VERIFY_WITH_TIMEOUT(!shown->controller().loading.peek(), 20'000);
        QVERIFY(!shown->controller().error.peek());
        // Without rows the name check at the end would pass with nothing to look at.
        QVERIFY(!shown->controller().rows.peek().isEmpty());
        report = shown;
    }
    // The flush applies the rebuild caused by the loaded data, then the event loop delivers the
    // layout events that follow from it.
    platform::View::flushPendingRebuilds();
    QCoreApplication::processEvents();
    auto *scroll = report->findChild<QScrollArea *>(u"reportScroll"_s);
    QVERIFY(scroll);
    QVERIFY(scroll->widget()->findChild<QWidget *>(u"reportColumn"_s));
    const QRect window(QPoint(), app.navigator->view()->size());
    // The scroll area has to lie inside the window as well, or its scroll bars could be out of
    // view while unreachable() still counts them as usable.
    QVERIFY(window.contains(QRect(scroll->mapTo(app.navigator->view(), QPoint()), scroll->size())));
    // Measured before the screenshot but verified after it, so a failing run still leaves its
    // picture.
    const QString lost = unreachable(scroll);
    testsupport::saveScreenshot(app.navigator->view(),
        u"workspace_report_%1_%2_%3.png"_s.arg(
            financial ? u"financial"_s : u"attendance"_s, kurdish ? u"ckb"_s : u"ar"_s, QString::number(width)));
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    // The table's names show whole as the page first opens.
    if (const auto *table = report->findChild<QTableWidget *>(u"reportTable"_s); table && table->isVisible())
        QVERIFY2(cutNames(table).isEmpty(), qPrintable(cutNames(table).mid(0, 3).join(u", "_s)));
}

QTEST_MAIN(TestReportPagesInSmallWindows)
#include "tst_report_pages_in_small_windows.moc"
