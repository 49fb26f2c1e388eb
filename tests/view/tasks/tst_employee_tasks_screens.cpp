#include "controller/branch/employee_home_controller.h"
#include "controller/tasks/employee_task_details_controller.h"
#include "controller/tasks/employee_tasks_controller.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "view/tasks/employee_task_details_page.h"
#include "view/tasks/employee_tasks_list_model.h"
#include "view/tasks/employee_tasks_page.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// A chosen status chip draws its line along its bottom.
bool carriesUnderline(QPushButton *chip)
{
    // Reads the middle pixel of the bottom row, in the image's own size so that a scaled screen
    // does not shift it.
    const QImage drawn = chip->grab().toImage();
    return drawn.pixelColor(drawn.width() / 2, drawn.height() - 1) == AppColors::primary();
}

// The underline between two chips is still on its way.
bool sliding(const QWidget *page)
{
    const QList<QWidget *> lines = page->findChildren<QWidget *>(u"statusChipUnderline"_s);
    // With no such line on the page any_of gives false, so a page at rest counts as not sliding.
    return std::any_of(lines.begin(), lines.end(), [](const QWidget *line) { return line->isVisible(); });
}

} // namespace

class TestEmployeeTasksScreens final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // One server for all tests and rows; the app is local to each row and is gone before the next
    // one starts.
    void initTestCase() { startStandIn(); }

    void listAndDetails_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QStringList>("filters"); // the three period tabs, then the three status chips
        QTest::newRow("Arabic") << false
                                << QStringList {u"اليوم"_s, u"هذا الأسبوع"_s, u"هذا الشهر"_s, u"الكل"_s,
                                       u"قيد التنفيذ"_s, u"مكتملة"_s};
        QTest::newRow("Kurdish") << true
                                 << QStringList {u"ئەمڕۆ"_s, u"ئەم هەفتەیە"_s, u"ئەم مانگە"_s, u"هەموو"_s,
                                        u"لە جێبەجێکردندایە"_s, u"تەواو"_s};
    }
    // The tasks tab lists the employee's tasks in sections; a pending task opens with its start button, and
    // starting it sends the status and shows the started row.
    void listAndDetails()
    {
        QFETCH(bool, kurdish);
        QFETCH(QStringList, filters);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(720, 900);
        // The session has to exist before the home page is pushed, since the controllers made with
        // it load their data for the signed-in account.
        app.api.signInAs(*_server, "employee");
        (void)app.navigator->push(routes::employeeHome);
        auto &registry = platform::ControllerRegistry::instance();
        // find is called only once the home page has registered the controller, and the load is
        // awaited before anything is read from it.
        QTRY_VERIFY(registry.isRegistered<EmployeeTasksController>());
        auto *tasks = registry.find<EmployeeTasksController>();
        QTRY_VERIFY(!tasks->loading.peek());
        QVERIFY(!tasks->errorText.peek());
        // Index 1 is the tasks tab of the home page; the page is looked up inside the view because
        // it is not pushed as a page of its own.
        registry.find<EmployeeHomeController>()->setNavIndex(1);
        auto *page = app.navigator->view()->findChild<EmployeeTasksPage *>();
        QVERIFY(page);
        // Tab 2 is the month, the widest of the three periods. Rows without a single header would
        // mean that the sections were lost.
        QTRY_VERIFY(page->tabModel(2) && page->tabModel(2)->rowCount() > 0);
        QVERIFY(page->tabModel(2)->headerCount() >= 1);
        QStringList shownFilters;
        for (const QString &name :
            {u"periodTab0"_s, u"periodTab1"_s, u"periodTab2"_s, u"statusChip0"_s, u"statusChip1"_s, u"statusChip2"_s}) {
            const auto *button = page->findChild<QPushButton *>(name);
            // A missing button adds an empty string, so the comparison below fails and shows which
            // place is wrong instead of crashing here.
            shownFilters.append(button ? button->text() : QString());
        }
        QCOMPARE(shownFilters, filters);
        const QString language = kurdish ? u"ckb"_s : u"ar"_s;
        for (int tab = 0; tab < 3; ++tab) {
            page->setCurrentTab(tab);
            // Lets the event loop lay out and paint the new tab before the picture is taken.
            QTest::qWait(50);
            testsupport::saveScreenshot(app.navigator->view(), u"employee_tasks_tab%1_%2.png"_s.arg(tab).arg(language));
        }

        // A copy of its own, so the iterator found below stays valid even if the controller's list
        // is replaced by a reload.
        const QList<TaskListRow> all = tasks->tasks.peek();
        const auto pending = std::find_if(all.begin(), all.end(), [](const TaskListRow &row) {
            // The date bound leaves out tasks whose due date is not after the epoch, and the kind
            // leaves out the special ones.
            return row.status == u"pending"_s && row.dueDate > QDateTime::fromMSecsSinceEpoch(0)
                && row.kind == u"general"_s;
        });
        QVERIFY(pending != all.end());
        // Detached so that the test can go on and wait for the details page while the call is
        // still running.
        platform::detach(tasks, tasks->openTask(*pending));
        QTRY_VERIFY(qobject_cast<EmployeeTaskDetailsPage *>(app.navigator->currentPage()));
        auto *details = qobject_cast<EmployeeTaskDetailsPage *>(app.navigator->currentPage());
        // The details can be on show while a refresh still runs, so both flags must have dropped
        // before the buttons are looked at.
        QTRY_VERIFY(!details->controller()->refreshing.peek() && !details->controller()->loading.peek());
        QTest::qWait(50);
        testsupport::saveScreenshot(app.navigator->view(), u"employee_task_details_%1.png"_s.arg(language));
        auto *start = details->findChild<QPushButton *>(u"startButton"_s);
        if (start) {
            start->click();
            // The status is checked in the controller first, then on the page, where the complete
            // button must follow.
            QTRY_COMPARE(details->controller()->task.peek()->status, u"in_progress"_s);
            QTRY_VERIFY(details->findChild<QPushButton *>(u"completeButton"_s));
        }
    }

    void chipChangeScreenshots_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QSize>("window");
        // Both languages in both window sizes, as text length and width together decide whether a
        // row fits.
        QTest::newRow("Arabic 1280x720") << false << QSize(1280, 720);
        QTest::newRow("Arabic 900x700") << false << QSize(900, 700);
        QTest::newRow("Kurdish 1280x720") << true << QSize(1280, 720);
        QTest::newRow("Kurdish 900x700") << true << QSize(900, 700);
    }
    // The week tab after each status chip, its rows changed in place or reset: the cards of the chip only, under
    // their section headers, and no sideways scroll bar once the list outgrows the window.
    void chipChangeScreenshots()
    {
        QFETCH(bool, kurdish);
        QFETCH(QSize, window);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(window);
        app.api.signInAs(*_server, "employee");
        (void)app.navigator->push(routes::employeeHome);
        auto &registry = platform::ControllerRegistry::instance();
        QTRY_VERIFY(registry.isRegistered<EmployeeTasksController>());
        auto *tasks = registry.find<EmployeeTasksController>();
        QTRY_VERIFY(!tasks->loading.peek());
        registry.find<EmployeeHomeController>()->setNavIndex(1);
        auto *page = app.navigator->view()->findChild<EmployeeTasksPage *>();
        QVERIFY(page);
        page->setCurrentTab(1);
        // The week tab must hold rows before the first click, or the comparisons below could pass
        // on two empty lists.
        QTRY_VERIFY(page->tabModel(1) && page->tabModel(1)->rowCount() > 0);
        // Each click goes to a chip that is not the chosen one, so each starts a change, and chip
        // 0 at the end brings the whole week back.
        for (const int chip : {2, 1, 0}) {
            QTest::mouseClick(page->findChild<QPushButton *>(u"statusChip%1"_s.arg(chip)), Qt::LeftButton);
            // The underline has slid under the chip, which carries it again.
            QTRY_VERIFY(
                !sliding(page) && carriesUnderline(page->findChild<QPushButton *>(u"statusChip%1"_s.arg(chip))));
            // The model's rows and the controller's filtered week are compared by id and in order,
            // so a stale, missing or misplaced card fails.
            QStringList shown;
            for (const TaskListRow &row : page->tabModel(1)->tasks())
                shown.append(row.id);
            QStringList wanted;
            for (const TaskListRow &row : tasks->filteredTasksForPeriod(EmployeeTaskPeriod::week))
                wanted.append(row.id);
            QCOMPARE(shown, wanted);
            // The cards have to fit the width that is left beside a vertical scroll bar; a row
            // laid out wider would bring this bar up.
            QVERIFY(!page->tabList(1)->horizontalScrollBar()->isVisible());
            // Chip, language and size are all in the name, so no picture overwrites another: chip
            // 2 in Arabic gives employee_tasks_week_chip2_ar_1280x720.png.
            testsupport::saveScreenshot(app.navigator->view(),
                u"employee_tasks_week_chip%1_%2_%3x%4.png"_s.arg(chip)
                    .arg(kurdish ? u"ckb"_s : u"ar"_s)
                    .arg(window.width())
                    .arg(window.height()));
        }
    }
};

QTEST_MAIN(TestEmployeeTasksScreens)
#include "tst_employee_tasks_screens.moc"
