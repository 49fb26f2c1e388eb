/*
 * Drives the branch board's tasks tab through its controllers and navigator against a local test
 * server, and checks the cards, overlay text, selection, employee picker and snackbars. A test
 * builds its own WayInFixture and calls _openWorkspace, which signs in, opens the branch home and
 * waits for startup; _openTab then selects the tasks tab and waits for the first load. Tests that
 * only read share the server started in initTestCase, while those that create, delete or upload
 * start their own, so their changes stay out of the others' data. PagingTrace has to follow the
 * controller before the tab is selected, or the first load goes unrecorded.
 */
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/tasks/add_task_controller.h"
#include "core/organization_timezone.h"
#include "routes.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"
#include "view/branch/branch_task_card_delegate.h"
#include "view/branch/branch_tasks_model.h"
#include "view/branch/branch_tasks_tab.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "view/branch/task_period_chip.h"
#include "widget/employee_picker_sheet.h"
#include "widget/my_text.h"
#include "widget/painted_photos.h"
#include "widget/recurring_task_scope_dialog.h"
#include "widget/tap_tile.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"
#include "support/way_in_fixture.h"

#include "platform/snackbar_queue.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Two tests compare the overlay with this exact text, both to prove that it does not show while
// pages are still to come.
const QString kEmptyArabic = u"لا توجد مهام بهذه النتائج"_s;

// The list's order is kept, since the caller compares the result with the start of the expected
// ids and not as a set.
QStringList idsOf(const QList<BranchTaskItem> &items)
{
    QStringList ids;
    for (const BranchTaskItem &item : items)
        ids.append(item.id);
    return ids;
}

// What the list area showed each time the loaded tasks or the paging flags changed.
struct PagingTrace
{
    // All four values are taken in the same notification, so a moment tells which overlay and
    // footer went with which paging state. Looking at the tab afterwards would show only the final
    // state.
    struct Moment
    {
        bool hasMore = false;
        qsizetype cards = 0;
        QString overlay;
        BranchTasksModel::Footer footer = BranchTasksModel::Footer::none;
    };
    QList<Moment> moments;

    // The context object bounds the life of the connections, and the QPointer lets a change that
    // arrives after the tab is gone be skipped.
    void follow(BranchTaskBoardController *c, const QPointer<BranchTasksTab> &tab, QObject *context)
    {
        // With a context on the same thread the connection is direct, so this runs inside the
        // change itself and short-lived states are recorded too. A load that changes two of the
        // watched values adds two moments.
        const auto note = [this, c, tab] {
            if (tab)
                moments.append(
                    {c->tasksHasMore.peek(), tab->model()->tasks().size(), tab->overlayText(), tab->model()->footer()});
        };
        // A braced list needs one element type, so the three members are cast to the base class
        // that declares changed.
        for (platform::ObservableBase *watched : {static_cast<platform::ObservableBase *>(&c->tasks),
                 static_cast<platform::ObservableBase *>(&c->tasksLoadingMore),
                 static_cast<platform::ObservableBase *>(&c->tasksHasMore)})
            QObject::connect(watched, &platform::ObservableBase::changed, context, note);
    }
};

} // namespace

// Qt Test runs the private slots in the order of declaration and repeats a slot for each row of
// its _data twin. A failed QVERIFY or QCOMPARE returns from the slot at once, so the later steps
// of that test do not run. The shared _server comes from the base class.
class TestBranchTasksTab final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void cardsSelectionPickerAndDialogsInTheLanguage_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selecting");
        QTest::addColumn<QStringList>("filters"); // the status filters, then the period chips
        QTest::newRow("Arabic") << false << u"ادارة المهام"_s << u"تحديد"_s
                                << QStringList {u"الكل"_s, u"المتأخرة"_s, u"قيد التنفيذ"_s, u"مكتملة"_s, u"اليوم"_s,
                                       u"آخر 3 أيام"_s, u"هذا الأسبوع"_s, u"هذا الشهر"_s};
        QTest::newRow("Kurdish") << true << u"بەڕێوەبردنی ئەرکەکان"_s << u"دیاریکردن"_s
                                 << QStringList {u"هەموو"_s, u"دواکەوتوو"_s, u"لە جێبەجێکردندایە"_s, u"تەواو"_s,
                                        u"ئەمڕۆ"_s, u"سێ ڕۆژی دوایی"_s, u"ئەم هەفتەیە"_s, u"ئەم مانگەدا"_s};
    }
    // The steps share one open tab and build on each other: the cards come first, then the
    // selection, which must be left again before the picker, and last the empty result.
    void cardsSelectionPickerAndDialogsInTheLanguage()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, title);
        QFETCH(QString, selecting);
        QFETCH(QStringList, filters);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        BranchTaskBoardController *c = nullptr;
        BranchTasksTab *tab = _openTab(app, &c);
        QVERIFY(tab);
        // It lives until the end of the test and checks the model's indexes and signals at each
        // change, so a wrong insert or remove notification fails here even when the cards look
        // right.
        QAbstractItemModelTester tester(tab->model());
        // Index 3 is the fourth period chip, this month. The next line checks for cards without a
        // wait, so it rests on the period being applied at once to the tasks already loaded.
        c->setTaskPeriod(3);
        QVERIFY(tab->model()->tasks().size() > 0);
        QCOMPARE(tab->titleText(), title);
        QCOMPARE(tab->findChild<MyText *>(u"tasksTabTitle"_s)->text(), title);
        QStringList shownFilters;
        for (const QWidget *filter : tab->findChildren<QWidget *>(u"taskFilter"_s))
            shownFilters.append(filter->findChild<MyText *>()->text());
        for (const TaskPeriodChip *chip : tab->findChildren<TaskPeriodChip *>())
            shownFilters.append(chip->label());
        // The order counts as well as the words: four status filters, then four period chips, as
        // in the data rows.
        QCOMPARE(shownFilters, filters);
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-tab-cards-%1.png"_s.arg(lang));

        // Selection: first long press selects, a tap toggles, a blank id does nothing, the last one leaves.
        const QString first = tab->model()->tasks().at(0).id;
        const QString second = tab->model()->tasks().at(1).id;
        tab->onCardLongPress(u"  "_s);
        QVERIFY(!tab->selectionMode());
        tab->onCardLongPress(first);
        tab->onCardTap(1);
        QCOMPARE(tab->selectedIds(), (QStringList {first, second}));
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-tab-selection-%1.png"_s.arg(lang));
        // The selection is [first, second] here. The tap on row 1 leaves [first], and the long
        // press on a selected card takes that one out too, which ends selection mode.
        tab->onCardTap(1);
        tab->onCardLongPress(first);
        QVERIFY(!tab->selectionMode());

        // The picker: a search that finds nobody, then closed: the employee filter is cleared.
        c->setTaskEmployeeFilter(u"someone"_s);
        // The spy has to exist before the picker is asked for, because the overlay may open inside
        // that call.
        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        auto picking = tab->pickEmployeeForTasks();
        // If the overlay is already open no second signal comes, and waiting for one would time
        // out; so the count is looked at first.
        QVERIFY(opened.count() == 1 || opened.wait(2000));
        auto *sheet = qobject_cast<EmployeePickerSheet *>(opened.last().first().value<QWidget *>());
        QVERIFY(sheet);
        // The row for all employees is null until the sheet has its rows, so its presence marks
        // the end of loading.
        QTRY_VERIFY_WITH_TIMEOUT(sheet->allRow() != nullptr, 10'000);
        QVERIFY(!sheet->shownRows().isEmpty());
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-picker-%1.png"_s.arg(lang));
        sheet->searchField()->setText(u"zzzz"_s);
        QVERIFY(sheet->shownRows().isEmpty());
        QVERIFY(!sheet->messageText().isEmpty());
        sheet->closeButton()->click();
        // Awaited only after the click, since the task ends when the sheet closes; awaiting it
        // earlier would wait for a sheet that nobody closes.
        awaitTask(std::move(picking));
        QCOMPARE(c->taskEmployeeFilterId.peek(), std::nullopt);

        // The empty result.
        c->setTaskFilter(3);
        // With the anchor in 2020 no task falls into the period. The overlay text needs a wait
        // because it comes only after the remaining pages are in.
        c->taskPeriodAnchorDate.set({2020, 1, 1});
        QTRY_VERIFY_WITH_TIMEOUT(!tab->overlayText().isEmpty(), 10'000);
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-tab-empty-%1.png"_s.arg(lang));

        for (const bool isDelete : {true, false}) {
            // The spy still holds the picker's overlay from above, so a new dialog is recognised
            // by a growing count and read from the last entry.
            const qsizetype before = opened.count();
            auto asking = RecurringTaskScopeDialog::ask(*app.navigator, isDelete, 4);
            QVERIFY(opened.count() > before || opened.wait(2000));
            auto *dialog = qobject_cast<RecurringTaskScopeDialog *>(opened.last().first().value<QWidget *>());
            QVERIFY(dialog);
            testsupport::saveScreenshot(
                app.navigator->view(), u"tasks-scope-%1-%2.png"_s.arg(isDelete ? u"delete"_s : u"edit"_s, lang));
            dialog->cancelButton()->click();
            // Cancelling has to give no scope at all, so a caller can tell it from either answer.
            QCOMPARE(awaitTask(std::move(asking)), std::nullopt);
        }
    }

    // Three selected tasks, the second deletion refused by the server: the first stays deleted, the selection
    // keeps the failed and the untried ids, and a retry deletes those two and leaves selection mode on, empty.
    void multipleDeletionGoesOnFromTheFailedTask()
    {
        // A server of its own, because the refused deletion is set when it starts and the test
        // removes tasks for good. The recorded requests are what the last check reads.
        testsupport::DevServerFixture server(true, [](devserver::ServerOptions &options) {
            options.failingTaskDeletion = 2;
            options.recordRequests = true;
        });
        testsupport::WayInFixture app(server.baseUrl());
        BranchTaskBoardController *c = nullptr;
        BranchTasksTab *tab = _openTab(app, &c, server);
        QVERIFY(tab);
        c->setTaskPeriod(3);
        QVERIFY(tab->model()->tasks().size() >= 3);
        // The ids are copied before anything is deleted, since the rows move up once a card goes.
        const QStringList ids {
            tab->model()->tasks().at(0).id, tab->model()->tasks().at(1).id, tab->model()->tasks().at(2).id};
        tab->onCardLongPress(ids.at(0));
        tab->onCardTap(1);
        tab->onCardTap(2);
        QCOMPARE(tab->selectedIds(), ids);

        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        // Takes the overlay out of the spy, so the second call waits for the retry's dialog and
        // does not find the old one. It reports trouble by its result, because QVERIFY returns
        // without a value and cannot be used in a function that has one.
        const auto answerDelete = [&opened] {
            if (opened.isEmpty() && !opened.wait(2000))
                return false;
            auto *dialog = qobject_cast<EmployeeDeleteConfirmDialog *>(opened.takeFirst().first().value<QWidget *>());
            if (!dialog)
                return false;
            dialog->deleteButton()->click();
            return true;
        };
        // Reads the controller's loaded tasks and not the tab's model. The model holds only what
        // the filters let through, so a task missing there could be merely hidden.
        const auto loadedIds = [c] {
            QStringList loaded;
            for (const BranchTaskItem &item : c->tasks.peek())
                loaded.append(item.id);
            return loaded;
        };

        auto failing = tab->deleteSelectedTasks();
        QVERIFY(answerDelete());
        awaitTask(std::move(failing));
        QVERIFY(!tab->isDeleting());
        QVERIFY(tab->selectionMode());
        // Of [a, b, c], a was deleted and b refused, so mid(1) gives [b, c], and the title counts
        // those two.
        QCOMPARE(tab->selectedIds(), ids.mid(1));
        QCOMPARE(tab->titleText(), u"2 محدد"_s);
        QVERIFY(!loadedIds().contains(ids.at(0)));
        QVERIFY(loadedIds().contains(ids.at(1)));
        const std::optional<platform::Snackbar> refused = app.navigator->snackbars().current();
        QVERIFY(refused);
        QCOMPARE(refused->message, u"تعذر حذف المهمة"_s);
        // Without this, current() could still give the refusal when the retry's message is
        // checked.
        app.navigator->snackbars().clear();

        // The server refuses the second deletion it gets and no other. The first run used up
        // requests one and two, so the retry sends three and four and both succeed.
        auto retry = tab->deleteSelectedTasks();
        QVERIFY(answerDelete());
        awaitTask(std::move(retry));
        QVERIFY(tab->selectionMode());
        QVERIFY(tab->selectedIds().isEmpty());
        QCOMPARE(tab->titleText(), u"تحديد"_s);
        for (const QString &id : ids)
            QVERIFY(!loadedIds().contains(id));
        const std::optional<platform::Snackbar> done = app.navigator->snackbars().current();
        QVERIFY(done);
        // The message counts this run only: two tasks, although three are gone since the test
        // began.
        QCOMPARE(done->message, u"تم حذف 2 مهمة"_s);

        // Deletions sent: the first, the refused second, then the second again and the third.
        QStringList deleted;
        for (const devserver::RecordedRequest &request : server.recordedRequests())
            if (request.method == "DELETE")
                deleted.append(QString::fromStdString(request.path).section(u'/', -1));
        // An ids.at(2) before the repeated ids.at(1) would mean that the first run went on after
        // the refusal, and a second ids.at(0) that the retry asked for a task already deleted.
        QCOMPARE(deleted, (QStringList {ids.at(0), ids.at(1), ids.at(1), ids.at(2)}));
    }

    // The board opens on today while the list comes sorted by due time, so the day's tasks sit on later pages:
    // the tab asks for pages until they fill the view, shows the loading row meanwhile and never the empty text.
    void todayShowsItsTasksFromLaterPages_data()
    {
        // The window size matters because the tab loads pages until the list is filled, so a
        // different height or width can need a different number of them.
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QSize>("window");
        QTest::newRow("Arabic wide") << false << QSize(1280, 720);
        QTest::newRow("Arabic narrow") << false << QSize(900, 700);
        QTest::newRow("Kurdish wide") << true << QSize(1280, 720);
        QTest::newRow("Kurdish narrow") << true << QSize(900, 700);
    }
    void todayShowsItsTasksFromLaterPages()
    {
        QFETCH(bool, kurdish);
        QFETCH(QSize, window);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        // Resized before the tab is selected, so that the first layout and the paging that follows
        // already use this size.
        app.navigator->view()->resize(window);
        BranchTaskBoardController *c = _openWorkspace(app, *_server);
        QVERIFY(c);
        QStringList allIds;
        QStringList todayIds;
        // The whole list, fetched apart from the board's paging, gives the expected tasks and
        // their order.
        const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks(c->branchId()));
        for (const TaskListRow &row : all.items) {
            allIds.append(row.id);
            // The due moment is turned into the organization's calendar date first. Near midnight
            // the machine's own date for the same moment can be a day off.
            if (OrganizationTimezone::dateOnlyOrg(row.dueDate) == c->taskPeriodAnchorDate.peek())
                todayIds.append(row.id);
        }
        QVERIFY(!todayIds.isEmpty());
        // A precondition on the server's data. Index kTasksPageSize is the first row of page two;
        // with an earlier one the first page would already show a task and the test would prove
        // nothing about paging.
        QVERIFY2(allIds.indexOf(todayIds.first()) >= BranchTaskBoardController::kTasksPageSize, "today is on page 1");

        auto *tab = app.page()->findChild<BranchTasksTab *>();
        QVERIFY(tab);
        PagingTrace trace;
        trace.follow(c, tab, this);
        // Selected only after the trace is connected, since this is what brings up the tab whose
        // paging is being watched.
        _home()->setNavIndex(2);
        // Done: every task of the day shows, or as many as fill the list beyond its near-end distance.
        const auto filled = [c, tab, &todayIds] {
            // Views delay their layout, so it is forced here; otherwise the scroll bar's range
            // could still belong to the rows before the last page.
            tab->list()->doItemsLayout();
            const QScrollBar *bar = tab->list()->verticalScrollBar();
            const qsizetype shown = tab->model()->tasks().size();
            // The distance from the bar's value to its maximum is what still lies below the view.
            // Once that reaches kNearEndDistance the tab may stop with part of the day loaded, so
            // a full count is not required.
            return c->tasksLoaded.peek() && !tab->morePagesComing() && shown > 0
                && (shown == todayIds.size() || bar->maximum() - bar->value() >= BranchTasksTab::kNearEndDistance);
        };
        QTRY_VERIFY_WITH_TIMEOUT(filled(), 20'000);
        const QStringList shown = idsOf(tab->model()->tasks());
        // The cards may be only the start of the day: if 12 of 30 tasks show, they must be the
        // first 12, in the same order.
        QCOMPARE(shown, todayIds.first(shown.size()));
        const QString empty = kurdish ? u"هیچ ئەرکێک لەم ئەنجامەدا نییە"_s : kEmptyArabic;
        const QString firstLoad = kurdish ? u"ئەرکەکان بار دەکرێن..."_s : u"جارٍ تحميل المهام..."_s;
        // An empty trace would let the loop below pass without having checked anything.
        QVERIFY(!trace.moments.isEmpty());
        for (const PagingTrace::Moment &moment : std::as_const(trace.moments)) {
            // Moments with cards on show, or with the last page in, are left out. What remains is
            // the state in which the empty text would be wrong.
            if (!moment.hasMore || moment.cards > 0)
                continue;
            QVERIFY(moment.overlay != empty);
            // Before the first page the overlay names the loading; on later pages the footer row
            // does. One of the two must be there, so the area is never blank without a reason.
            QVERIFY(moment.overlay == firstLoad || moment.footer == BranchTasksModel::Footer::loading);
        }
        testsupport::saveScreenshot(app.navigator->view(),
            u"tasks-today-%1-%2x%3.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s).arg(window.width()).arg(window.height()));
    }

    // A day without tasks: every page is asked for, the loading row shows while they come, and the empty text only
    // once the last one is in.
    void emptyTextOnlyAfterTheLastPage()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        BranchTaskBoardController *c = _openWorkspace(app, *_server);
        QVERIFY(c);
        const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks(c->branchId()));
        // With a single page there would be no moment in which more is still to come, and the test
        // could not fail.
        QVERIFY(all.items.size() > BranchTaskBoardController::kTasksPageSize);
        // Set before the tab is selected, so no card of today ever shows and each page that comes
        // leaves the list empty.
        c->taskPeriodAnchorDate.set({2020, 1, 1});
        auto *tab = app.page()->findChild<BranchTasksTab *>();
        PagingTrace trace;
        trace.follow(c, tab, this);
        _home()->setNavIndex(2);
        QTRY_COMPARE_WITH_TIMEOUT(tab->overlayText(), kEmptyArabic, 20'000);
        QVERIFY(!c->tasksHasMore.peek());
        // All pages are loaded although none of their tasks is shown: the controller keeps the
        // full list and the model filters it.
        QCOMPARE(c->tasks.peek().size(), all.items.size());
        int loadingRows = 0;
        for (const PagingTrace::Moment &moment : std::as_const(trace.moments)) {
            if (!moment.hasMore)
                continue;
            QCOMPARE(moment.overlay == kEmptyArabic, false);
            loadingRows += moment.footer == BranchTasksModel::Footer::loading ? 1 : 0;
        }
        // Proves that the loading row did show; the loop alone would also accept a trace in which
        // nothing was displayed.
        QVERIFY(loadingRows > 0);
    }

    // The editor creates a task due today: back on the board, today's filter shows it although the day's tasks
    // come after a page or more of earlier ones.
    void aNewTaskDueTodayShowsAfterItIsCreated()
    {
        testsupport::DevServerFixture server;
        testsupport::WayInFixture app(server.baseUrl());
        BranchTaskBoardController *c = nullptr;
        BranchTasksTab *tab = _openTab(app, &c, server);
        QVERIFY(tab);
        (void)app.navigator->push(routes::branchAddTask, QVariantMap {});
        // The controller is in the registry only once the page has been pushed, so it cannot be
        // looked up earlier.
        auto *add = platform::ControllerRegistry::instance().find<AddTaskController>();
        QVERIFY(add);
        QTRY_VERIFY_WITH_TIMEOUT(!add->assignees.peek().isEmpty() && !add->loadingAssignees.peek(), 10'000);
        add->selectAssignee(add->assignees.peek().first().id);
        const QString title = u"جرد رفوف المدخل"_s;
        add->titleController.set(title);
        // Today is taken in the organization's time zone, as the board's filter does, so the test
        // holds on a machine in another zone.
        add->dueDate.set(OrganizationTimezone::orgTodayDateOnly());
        add->dueTime.set(QTime(10, 30));
        // Pending rebuilds run before the button is looked up, so the pointer belongs to the page
        // as it stands after the fields were set.
        platform::View::flushPendingRebuilds();
        auto *create = app.page()->findChild<QPushButton *>(u"createTaskButton"_s);
        QVERIFY(create);
        create->click();
        // The route going back to the board is the sign that the server accepted the task.
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator->currentRoute(), QString(routes::branchHome), 10'000);
        // Period 0 is today. Under a wider period the task could show without the paging that this
        // test is about.
        QCOMPARE(c->taskPeriod.peek(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(c->tasksLoaded.peek() && !tab->morePagesComing(), 20'000);
        QStringList titles;
        for (const BranchTaskItem &item : tab->model()->tasks())
            titles.append(item.title);
        QVERIFY2(titles.contains(title), qPrintable(titles.join(u", "_s)));
        QVERIFY(tab->overlayText().isEmpty());
    }

    // The roster's last search does not reach the picker: it offers the whole branch, beyond the roster's pages.
    void pickerOffersTheWholeBranchWhateverTheRosterSearch()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        BranchTaskBoardController *c = nullptr;
        BranchTasksTab *tab = _openTab(app, &c);
        QVERIFY(tab);
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(c->branchId()));
        QVERIFY(staff.items.size() > 25);
        auto *roster = platform::ControllerRegistry::instance().find<BranchRosterController>();
        roster->setEmployeeSearchQuery(staff.items.first().fullName);
        QTRY_VERIFY_WITH_TIMEOUT(roster->employeesLoadedOnce.peek() && !roster->employeesLoading.peek(), 10'000);
        // Makes sure that the search did narrow the roster. If it still held everyone, a picker
        // that wrongly used the roster's rows could pass.
        QVERIFY(roster->employees.peek().size() < staff.items.size());

        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        auto picking = tab->pickEmployeeForTasks();
        QVERIFY(opened.count() == 1 || opened.wait(2000));
        auto *sheet = qobject_cast<EmployeePickerSheet *>(opened.last().first().value<QWidget *>());
        QVERIFY(sheet);
        // The count equals the staff exactly, so shownRows leaves out the extra row for all
        // employees.
        QTRY_COMPARE_WITH_TIMEOUT(sheet->shownRows().size(), staff.items.size(), 10'000);
        sheet->closeButton()->click();
        awaitTask(std::move(picking));
    }

    // A card whose assignee has a picture asks the server for it and paints it where the person icon was.
    void cardPaintsTheAssigneePicture()
    {
        testsupport::DevServerFixture server(
            true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        testsupport::WayInFixture app(server.baseUrl());
        BranchTaskBoardController *c = _openWorkspace(app, server);
        QVERIFY(c);
        const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks(c->branchId()));
        const CivilDate today = c->taskPeriodAnchorDate.peek();
        // Takes the first task in list order that has an assignee and is due this month. The same
        // order under the month and employee filters below then puts it on the first card.
        const auto assigned = std::find_if(all.items.cbegin(), all.items.cend(), [&today](const TaskListRow &row) {
            const CivilDate due = OrganizationTimezone::dateOnlyOrg(row.dueDate);
            return !row.employeeId.isEmpty() && due.year == today.year && due.month == today.month;
        });
        QVERIFY(assigned != all.items.cend());
        QTemporaryDir dir;
        const QString file = dir.filePath(u"face.png"_s);
        {
            // The block closes the file before the upload reads it; bytes still in the buffer
            // would otherwise be missing.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(testsupport::encodedImage("PNG", 48, 48)));
        }
        const EmployeeDetail pictured
            = awaitTask(EmployeesApiService().uploadEmployeeProfileImage(assigned->employeeId, file));
        QVERIFY(pictured.profileImageUrl);
        // Cleared after the upload, so a picture request found later must come from the card.
        server.clearRecordedRequests();

        c->setTaskPeriod(3);
        c->setTaskEmployeeFilter(assigned->employeeId);
        _home()->setNavIndex(2);
        auto *tab = app.page()->findChild<BranchTasksTab *>();
        QTRY_VERIFY_WITH_TIMEOUT(!tab->model()->tasks().isEmpty(), 20'000);
        QCOMPARE(tab->model()->tasks().first().id, assigned->id);
        QTRY_COMPARE_WITH_TIMEOUT(
            tab->delegate()->photos().state(pictured.profileImageUrl), PaintedPhotos::State::shown, 10'000);
        const std::string path = pictured.profileImageUrl->toStdString();
        QVERIFY(server.lastRequest("GET", path).has_value());
        // The card's round picture (the list's width may change while pages come, so it is found each time).
        const auto painted = [tab] {
            const QRect picture = BranchTaskCardDelegate::pictureRect(tab->list()->visualRect(tab->model()->index(0)));
            const QImage shown = tab->list()->viewport()->grab().toImage();
            // A circle covers about 79% of its square, so half is a bound that the round picture
            // passes and an icon in another colour does not. In a 40 by 40 square that is about
            // 1257 pixels against a limit of 800.
            return testsupport::pixelsNear(shown, picture, testsupport::kEncodedImageColour)
                > picture.width() * picture.height() / 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(painted(), 5000);
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-card-picture-ar.png"_s);
    }

private:
    // The board of a started workspace, the tasks tab not yet selected.
    BranchTaskBoardController *_openWorkspace(testsupport::WayInFixture &app, testsupport::DevServerFixture &server)
    {
        // The sign-in comes first, because the branch list is fetched with that session. Returns
        // null if startup does not finish in time.
        app.api.signInAs(server, "org_admin");
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
        // The spy needs the home controller, which exists only after the route change. It counts
        // no earlier signal, so startup has to end in a later turn of the event loop.
        QSignalSpy finished(_home(), &BranchHomeController::startupFinished);
        return finished.wait(10'000) ? platform::ControllerRegistry::instance().find<BranchTaskBoardController>()
                                     : nullptr;
    }
    BranchTasksTab *_openTab(testsupport::WayInFixture &app, BranchTaskBoardController **out)
    {
        return _openTab(app, out, *_server);
    }
    // The out pointer is written only on success, so callers check the returned tab before they
    // use the controller. Both belong to the app and must not outlive the fixture.
    BranchTasksTab *_openTab(
        testsupport::WayInFixture &app, BranchTaskBoardController **out, testsupport::DevServerFixture &server)
    {
        BranchTaskBoardController *board = _openWorkspace(app, server);
        if (!board)
            return nullptr;
        _home()->setNavIndex(2);
        if (!QTest::qWaitFor([board] { return board->tasksLoaded.peek(); }, 10'000))
            return nullptr;
        *out = board;
        return app.page()->findChild<BranchTasksTab *>();
    }
    // Looked up at each call and not kept, since the controller belongs to the route that is open
    // at the time.
    static BranchHomeController *_home()
    {
        return platform::ControllerRegistry::instance().find<BranchHomeController>();
    }
};

// Makes the application object and runs the slots. The moc file is included because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestBranchTasksTab)
#include "tst_branch_tasks_tab.moc"
