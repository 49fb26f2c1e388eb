#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/tasks/add_task_controller.h"
#include "controller/tasks/tasks_prompts.h"
#include "routes.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/tasks_api_service.h"
#include "view/tasks/add_task_page.h"
#include "view/tasks/task_assignee_list_model.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"
#include "widget/toggle_switch.h"

#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// The default locale of _open. The Arabic literals compared in most tests rely on it.
const QLocale kArabic(QLocale::Arabic);
const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);

// Hands out the queued stops, one per question.
class StopPrompts final : public TasksPrompts
{
public:
    // Filled by a test before it asks for a stop and emptied from the front. init() clears it, so
    // a stop left over from one test can't answer the next one's question.
    QList<QVariant> stops;
    // Answers at once, without waiting on anything. An empty queue gives an invalid QVariant
    // instead of a stop.
    QCoro::Task<QVariant> pickVisitStop() override { co_return stops.isEmpty() ? QVariant() : stops.takeFirst(); }
};

// Builds the answer map of the stop prompt. The radius is fixed at 150, which is where the 150 in
// the visitStopRadius text comes from.
QVariantMap stop(double latitude, double longitude, const QString &address = {})
{
    return {{u"latitude"_s, latitude}, {u"longitude"_s, longitude}, {u"radius"_s, 150.0}, {u"address"_s, address}};
}

// Collects the texts of every widget with the given object name, MyText first and QLabel after.
// The list follows the order of the rows only while one name is used by one of the two classes.
QStringList textsOf(QWidget *root, const QString &name)
{
    QStringList texts;
    for (const MyText *text : root->findChildren<MyText *>(name))
        texts << text->text().remove(QChar(0x200E)); // the mark that orders coordinates
    // Plain labels are taken as they are; only the MyText branch strips the direction mark.
    for (const QLabel *label : root->findChildren<QLabel *>(name))
        texts << label->text();
    return texts;
}

} // namespace

// The task form page over its controller and the stand-in, on the pinned clock.
class TestAddTaskPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around every test function and every
    // data row, so each row starts with an empty prompt queue.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name, so the two have to be
    // renamed together.
    void contentWidth_data();
    void contentWidth();
    void sectionsByModeAndPoolFlag_data();
    void sectionsByModeAndPoolFlag();
    void editingKeepsTheAssigneeAndTheArabicWords();
    void visitStopRows();
    void deductionPresetWritesThePlainNumber();
    void searchMatchesTheNameOnly();
    void createReloadsTheBoardOnTheDueDay();
    void closingLeavesAPageOpenedOverTheFormAlone_data();
    void closingLeavesAPageOpenedOverTheFormAlone();
    void screens_data();
    void screens();

private:
    // Gives null when a step of the opening fails or times out, so callers check the result with
    // QVERIFY before using it.
    AddTaskController *_open(QVariantMap argument = {}, const QLocale &locale = kArabic);
    // Asks the fixture each time instead of keeping a pointer, since _open replaces the fixture
    // and with it the page.
    [[nodiscard]] QWidget *_page() const { return _app->page(); }

    // Empty between tests. Tests that need a task id first put a short-lived fixture here, which
    // _open then replaces.
    std::unique_ptr<testsupport::WayInFixture> _app;
    // Installed by address in init(), so it has to live as long as the installation, which
    // cleanup() ends.
    StopPrompts _prompts;
    testsupport::PromptSet _previous;
};

void TestAddTaskPage::initTestCase()
{
    // Recording has to be on, because createReloadsTheBoardOnTheDueDay reads back the order of the
    // requests.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestAddTaskPage::init()
{
    testsupport::TestClock::reset();
    _prompts.stops.clear();
    // Keeps the set that was installed before, so that cleanup() can put it back.
    _previous = testsupport::installPrompts(&_prompts);
}

void TestAddTaskPage::cleanup()
{
    // The app goes first, while the prompts its controllers may ask are still installed.
    _app.reset();
    testsupport::installPrompts(_previous);
    _server->clearRecordedRequests();
}

// Signs in, opens the home of the first branch, waits for its startup, then pushes the form and
// waits for its loads. The argument is passed to the form's route: empty for a new task, a task_id
// for editing.
AddTaskController *TestAddTaskPage::_open(QVariantMap argument, const QLocale &locale)
{
    // Destroys the old fixture before the new one is built. Assigning alone would construct the
    // second while the first is still alive.
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl(), locale);
    // Comes before the first fetch, which runs as the signed-in user.
    _app->api.signInAs(*_server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return nullptr;
    (void)_app->navigator->replaceAll(routes::branchHome, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    // Attached straight after the navigation, before the event loop runs again, so that a startup
    // ending later is not missed.
    QSignalSpy finished(home, &BranchHomeController::startupFinished);
    if (!finished.wait(10'000))
        return nullptr;
    (void)_app->navigator->push(routes::branchAddTask, argument);
    auto *c = platform::ControllerRegistry::instance().find<AddTaskController>();
    // Both loading flags matter: the assignees and the task to edit load separately, and a test
    // that ran before either ended would see a half-filled form.
    if (!c
        || !QTest::qWaitFor(
            [c] { return !c->assignees.peek().isEmpty() && !c->loadingAssignees.peek() && !c->loadingTask.peek(); },
            10'000))
        return nullptr;
    // Drops the messages and requests of the opening, so that a test sees only what it causes
    // itself.
    _app->navigator->snackbars().clear();
    _server->clearRecordedRequests();
    platform::View::flushPendingRebuilds();
    // The form can close itself when its task can't be edited, so the controller is given out only
    // while the form is the page on top.
    return qobject_cast<AddTaskPage *>(_page()) ? c : nullptr;
}

void TestAddTaskPage::contentWidth_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("content");
    // The three rows cover the three cases: 700 is used whole, 1000 gives 1000 x 0.48 = 480, and
    // 2000 would give 960 but is held at 720.
    QTest::newRow("narrow window: all of it") << 700.0 << 700.0;
    QTest::newRow("wide window: 0.48 of it") << 1000.0 << 480.0;
    QTest::newRow("very wide window: at most 720") << 2000.0 << 720.0;
}

void TestAddTaskPage::contentWidth()
{
    QFETCH(double, window);
    QFETCH(double, content);
    QCOMPARE(AddTaskPage::contentMaxWidth(window), content);
}

void TestAddTaskPage::sectionsByModeAndPoolFlag_data()
{
    // Each row lists cards that must exist and cards that must not. A card in neither list is not
    // checked for that row.
    QTest::addColumn<bool>("pool");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("general task") << false << u"general"_s
                                  << QStringList {u"poolTaskModeCard"_s, u"assigneePickerCard"_s, u"taskKindCard"_s,
                                         u"deductionCard"_s, u"recurringCard"_s}
                                  << QStringList {u"visitLocationCard"_s, u"rewardChip_none"_s};
    QTest::newRow("visit task") << false << u"visit"_s
                                << QStringList {u"taskKindCard"_s, u"visitLocationCard"_s, u"recurringCard"_s}
                                << QStringList {u"rewardChip_none"_s};
    // A pool task has no assignee, so the picker, the kind, the visit stops and the recurrence all
    // leave the form, and the reward chips come in.
    QTest::newRow("pool task") << true << u"general"_s
                               << QStringList {u"poolTaskModeCard"_s, u"deductionCard"_s, u"rewardChip_none"_s}
                               << QStringList {u"assigneePickerCard"_s, u"taskKindCard"_s, u"visitLocationCard"_s,
                                      u"recurringCard"_s};
}

void TestAddTaskPage::sectionsByModeAndPoolFlag()
{
    QFETCH(bool, pool);
    QFETCH(QString, kind);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    AddTaskController *c = _open();
    QVERIFY(c);
    // The kind is set before the pool switch is clicked, so the pool row starts from a general
    // task.
    c->setTaskKind(kind);
    if (pool)
        _page()->findChild<corvantile::ToggleSwitch *>(u"poolTaskSwitch"_s)->click();
    QCOMPARE(c->isPoolTask.peek(), pool);
    // Fetched after the kind and the switch have changed, so that the lookups below run on the
    // form in its new state.
    QWidget *page = _page();
    for (const QString &name : shown)
        QVERIFY2(page->findChild<QWidget *>(name), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!page->findChild<QWidget *>(name), qPrintable(name));
    QCOMPARE(page->findChild<QPushButton *>(u"createTaskButton"_s)->text(), u"انشاء مهمة"_s);
    if (pool) {
        // Off again: the picker is back with no one chosen and its hint showing.
        _page()->findChild<corvantile::ToggleSwitch *>(u"poolTaskSwitch"_s)->click();
        auto *name = _page()->findChild<AuthInputField *>(u"assigneeNameField"_s);
        QVERIFY(name);
        QCOMPARE(name->lineEdit()->text(), QString());
        QCOMPARE(name->lineEdit()->placeholderText(), u"حدد الموظف المعني"_s);
    }
}

// Opens an existing task under the Kurdish locale and expects the Arabic title and button text all
// the same, no pool or recurring card, and an assignee field that doesn't open its list.
void TestAddTaskPage::editingKeepsTheAssigneeAndTheArabicWords()
{
    // A first app only to have a signed-in session for the task list. _open destroys it and starts
    // the Kurdish one.
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl());
    _app->api.signInAs(*_server, "org_admin");
    const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
    // Each condition is needed: the form closes itself on a completed task, and pool tasks and
    // members of a series are left out so that an ordinary assigned task is edited.
    const auto open = std::find_if(all.items.cbegin(), all.items.cend(),
        [](const TaskListRow &t) { return !t.isPool && t.status != u"completed"_s && !t.isPartOfRecurringSeries(); });
    QVERIFY(open != all.items.cend());
    AddTaskController *c = _open({{u"task_id"_s, open->id}}, kKurdish);
    QVERIFY(c);
    QVERIFY(c->isEditing());
    QWidget *page = _page();
    QVERIFY(page->findChild<MyText *>() != nullptr);
    QCOMPARE(page->findChild<QPushButton *>(u"createTaskButton"_s)->text(), u"حفظ التعديلات"_s);
    QVERIFY(!page->findChild<QWidget *>(u"poolTaskModeCard"_s));
    QVERIFY(!page->findChild<QWidget *>(u"recurringCard"_s));
    QStringList titles;
    for (const MyText *text : page->findChildren<MyText *>())
        titles << text->text();
    QVERIFY(titles.contains(u"تعديل المهمة"_s));
    auto *name = page->findChild<AuthInputField *>(u"assigneeNameField"_s);
    QVERIFY(name);
    // The same click opens the assignee list on a new task, as searchMatchesTheNameOnly shows.
    // Here it must do nothing.
    QTest::mouseClick(name->lineEdit(), Qt::LeftButton);
    platform::View::flushPendingRebuilds();
    QVERIFY(!c->assigneesExpanded.peek());
    QVERIFY(!_page()->findChild<QListView *>(u"assigneeList"_s));
}

// Adds three stops through the button, removes the first and checks how addresses, badges and
// titles follow.
void TestAddTaskPage::visitStopRows()
{
    AddTaskController *c = _open();
    QVERIFY(c);
    c->setTaskKind(u"visit"_s);
    platform::View::flushPendingRebuilds();
    auto *add = _page()->findChild<QPushButton *>(u"addVisitLocationButton"_s);
    QCOMPARE(add->text(), u"إضافة موقع على الخريطة"_s);
    // Two stops without an address and one whose address has blanks around it, to cover both ways
    // a row gets its text.
    _prompts.stops = {stop(33.3152, 44.3661), stop(33.32, 44.37), stop(33.33, 44.38, u" الكرادة "_s)};
    for (int i = 0; i < 3; ++i) {
        // Looked up again on each pass, because a rebuild after the previous stop may have
        // replaced the button.
        _page()->findChild<QPushButton *>(u"addVisitLocationButton"_s)->click();
        // The pick is a coroutine, so the new stop is waited for: size 1 after the first click, 2
        // after the second, 3 after the third.
        QVERIFY(QTest::qWaitFor([c, i] { return c->visitLocations.peek().size() == i + 1; }, 2000));
        platform::View::flushPendingRebuilds();
    }
    QCOMPARE(_page()->findChild<QPushButton *>(u"addVisitLocationButton"_s)->text(), u"إضافة موقع آخر"_s);
    // Without an address a row shows its coordinates with five decimals, 33.3152 becoming
    // 33.31520. An address is shown trimmed.
    QCOMPARE(textsOf(_page(), u"visitStopAddress"_s),
        (QStringList {u"33.31520, 44.36610"_s, u"33.32000, 44.37000"_s, u"الكرادة"_s}));
    QCOMPARE(textsOf(_page(), u"visitStopRadius"_s).first(), u"نطاق: 150 م"_s);
    const QStringList titlesBefore = textsOf(_page(), u"visitStopTitle"_s);
    // Only the first two titles are fixed here, since those stops have no address to be named
    // after.
    QCOMPARE(titlesBefore.mid(0, 2), (QStringList {u"موقع 1"_s, u"موقع 2"_s}));

    // Removes the first stop. The badges are counted again as 1 and 2, but the titles stay with
    // their stops, so the row now badged 1 still carries the title numbered 2.
    _page()->findChildren<QToolButton *>(u"visitStopRemove"_s).first()->click();
    platform::View::flushPendingRebuilds();
    QCOMPARE(textsOf(_page(), u"visitStopBadge"_s), (QStringList {u"1"_s, u"2"_s}));
    QCOMPARE(textsOf(_page(), u"visitStopTitle"_s), titlesBefore.mid(1));

    // A stop loaded with a blank label in second place is named after its place.
    c->visitLocations.update([](QList<VisitLocation> &stops) { stops[1].label = u"  "_s; });
    platform::View::flushPendingRebuilds();
    // Index 1 is the second place, hence the number 2 for a label that holds only blanks.
    QCOMPARE(textsOf(_page(), u"visitStopTitle"_s).at(1), u"موقع 2"_s);
}

// Checks that a preset stores bare digits while the field groups them, and that switching the
// deduction off and on again empties the amount.
void TestAddTaskPage::deductionPresetWritesThePlainNumber()
{
    AddTaskController *c = _open();
    QVERIFY(c);
    // The amount field exists only while the switch is on.
    QVERIFY(!_page()->findChild<QWidget *>(u"deductionAmountField"_s));
    _page()->findChild<corvantile::ToggleSwitch *>(u"deductionSwitch"_s)->click();
    platform::View::flushPendingRebuilds();
    const auto presets = _page()->findChildren<QPushButton *>(u"deductionPreset"_s);
    QCOMPARE(presets.size(), 3);
    QCOMPARE(presets.last()->text(), u"15,000"_s);
    presets.last()->click();
    // The controller holds the text without the separator. The grouped form is only for display.
    QCOMPARE(c->deductionAmountController.peek(), u"15000"_s);
    platform::View::flushPendingRebuilds();
    // The field shows the amount grouped, as every amount field does.
    QCOMPARE(_page()->findChild<AuthInputField *>(u"deductionAmountField"_s)->lineEdit()->text(), u"15,000"_s);
    _page()->findChild<corvantile::ToggleSwitch *>(u"deductionSwitch"_s)->click();
    platform::View::flushPendingRebuilds();
    _page()->findChild<corvantile::ToggleSwitch *>(u"deductionSwitch"_s)->click();
    platform::View::flushPendingRebuilds();
    QCOMPARE(_page()->findChild<AuthInputField *>(u"deductionAmountField"_s)->lineEdit()->text(), QString());
}

// Filters the assignee list by part of a name, by a job title and by text typed in another letter
// case, then picks the one row left.
void TestAddTaskPage::searchMatchesTheNameOnly()
{
    AddTaskController *c = _open();
    QVERIFY(c);
    QTest::mouseClick(_page()->findChild<AuthInputField *>(u"assigneeNameField"_s)->lineEdit(), Qt::LeftButton);
    platform::View::flushPendingRebuilds();
    auto *list = _page()->findChild<QListView *>(u"assigneeList"_s);
    QVERIFY(list);
    auto *model = qobject_cast<TaskAssigneeListModel *>(list->model());
    // Before a search the model lists all loaded assignees.
    QCOMPARE(model->rowCount(), int(c->assignees.peek().size()));
    const TaskAssignee first = c->assignees.peek().first();
    // Three characters from the second one on, so the match has to work inside a name and not only
    // at its start.
    const QString part = first.name.mid(1, 3);
    c->assigneeSearchController.set(part);
    QVERIFY(model->rowCount() >= 1);
    for (const TaskAssignee &row : model->rows())
        QVERIFY(row.name.toLower().contains(part.toLower()));
    // A job title is not searched.
    const auto withTitle = std::find_if(c->assignees.peek().cbegin(), c->assignees.peek().cend(),
        [](const TaskAssignee &row) { return !row.subtitle.trimmed().isEmpty(); });
    QVERIFY(withTitle != c->assignees.peek().cend());
    const QString title = withTitle->subtitle.trimmed();
    // The result may be empty, and then the loop below has nothing to check. What counts is that
    // no row is there because of its title alone.
    c->assigneeSearchController.set(title);
    for (const TaskAssignee &row : model->rows())
        QVERIFY(row.name.toLower().contains(title.toLower()));
    // Lower-case text finds capitals.
    TaskAssignee ali;
    ali.id = u"x1"_s;
    ali.name = u"Ali HASSAN"_s;
    ali.subtitle = u"driver"_s;
    TaskAssignee omar;
    omar.id = u"x2"_s;
    omar.name = u"Omar"_s;
    omar.subtitle = u"hassan's aide"_s;
    // Replaces the loaded assignees with two known ones. The searched word is in the name of x1
    // but only in the subtitle of x2, so a search that read subtitles would find both.
    c->assignees.set({ali, omar});
    QLineEdit *field = _page()->findChild<AuthInputField *>(u"assigneeSearchField"_s)->lineEdit();
    field->clear();
    // Typed in lower case and with blanks around it, so the one match also shows that the search
    // trims its text.
    QTest::keyClicks(field, u" hassan "_s);
    QCOMPARE(model->rows().size(), 1);
    QCOMPARE(model->rows().first().id, u"x1"_s);
    // Emits the view's signal directly, which spares the test from finding the row's place on
    // screen.
    list->clicked(model->index(0));
    QCOMPARE(c->selectedAssigneeId.peek(), u"x1"_s);
    QVERIFY(!c->assigneesExpanded.peek());
}

// Saves a new task and expects the board under the form to show the period of the task's due day,
// reloaded after the save.
void TestAddTaskPage::createReloadsTheBoardOnTheDueDay()
{
    AddTaskController *c = _open();
    QVERIFY(c);
    auto *board = platform::ControllerRegistry::instance().find<BranchTaskBoardController>();
    // Starts away from 0, so that the 0 expected below has to come from the save.
    board->taskPeriod.set(2);
    c->selectAssignee(c->assignees.peek().first().id);
    c->titleController.set(u"جرد الرفوف"_s);
    // Read before the click, because the form and its controller may be gone once the save has
    // ended.
    const CivilDate due = c->dueDate.peek();
    _page()->findChild<QPushButton *>(u"createTaskButton"_s)->click();
    QVERIFY(QTest::qWaitFor([this] { return _app->navigator->currentRoute() == routes::branchHome; }, 10'000));
    QCOMPARE(board->taskPeriodAnchorDate.peek(), due);
    QCOMPARE(board->taskPeriod.peek(), 0);
    // The board's reload may still be on its way when the route has changed.
    const auto reloadedAfterCreate = [this] {
        std::vector<std::string> paths;
        for (const auto &request : _server->recordedRequests())
            paths.push_back(request.method + " " + request.path);
        const auto created = std::find(paths.cbegin(), paths.cend(), "POST /tasks");
        // The search for the reload starts at the create request, so a GET /tasks sent earlier
        // doesn't count.
        return created != paths.cend() && std::find(created, paths.cend(), "GET /tasks") != paths.cend();
    };
    QTRY_VERIFY(reloadedAfterCreate());
}

void TestAddTaskPage::closingLeavesAPageOpenedOverTheFormAlone_data()
{
    // The form's task: none (a new task is saved), one that is not there, or one already completed.
    QTest::addColumn<QString>("editing");
    // The null string takes the isEmpty() branch of the test, which saves a new task instead of
    // opening one.
    QTest::newRow("save of a new task") << QString();
    QTest::newRow("task to edit is gone") << u"missing"_s;
    QTest::newRow("task to edit is completed") << u"completed"_s;
}

// The form closes its own page when the save or the load ends, with the page the user opened over it meanwhile;
// the board under the form stays.
void TestAddTaskPage::closingLeavesAPageOpenedOverTheFormAlone()
{
    QFETCH(QString, editing);
    AddTaskController *c = _open();
    QVERIFY(c);
    if (editing.isEmpty()) {
        c->selectAssignee(c->assignees.peek().first().id);
        c->titleController.set(u"جرد الرفوف"_s);
        _page()->findChild<QPushButton *>(u"createTaskButton"_s)->click();
    } else {
        QString taskId = u"no-such-task"_s;
        if (editing == u"completed"_s) {
            const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
            const auto done = std::find_if(
                all.items.cbegin(), all.items.cend(), [](const TaskListRow &t) { return t.status == u"completed"_s; });
            QVERIFY(done != all.items.cend());
            taskId = done->id;
        }
        // Takes off the blank form that _open pushed and pushes one for the task. _open can't do
        // this itself, since it fails once the form closes on its own.
        QVERIFY(_app->navigator->pop());
        (void)_app->navigator->push(routes::branchAddTask, QVariantMap {{u"task_id"_s, taskId}});
        // The form must still be open here; otherwise the page pushed next would not lie over it.
        QCOMPARE(_app->navigator->currentRoute(), routes::branchAddTask);
    }
    (void)_app->navigator->pushPage([](const QVariant &) { return new QWidget; });
    // Both the form and the page over it have to leave the stack, with only the branch home
    // remaining.
    QTRY_COMPARE_WITH_TIMEOUT(_app->navigator->pageRoutes(), QStringList {routes::branchHome}, 10'000);
}

void TestAddTaskPage::screens_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("mode");
    // Two locales by four modes give eight rows, named like "visit ckb".
    for (const auto &[locale, suffix] : {std::pair {kArabic, u"ar"_s}, std::pair {kKurdish, u"ckb"_s}}) {
        for (const QString &mode : {u"general"_s, u"visit"_s, u"pool"_s, u"edit"_s})
            QTest::newRow(qPrintable(mode + u" "_s + suffix)) << locale << mode;
    }
}

// Brings the form into one mode and saves a picture of it. The test fails only if the form can't
// be opened or prepared, as nothing compares the picture.
void TestAddTaskPage::screens()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, mode);
    QVariantMap argument;
    if (mode == u"edit"_s) {
        _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl());
        _app->api.signInAs(*_server, "org_admin");
        const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
        const auto open = std::find_if(all.items.cbegin(), all.items.cend(), [](const TaskListRow &t) {
            return !t.isPool && t.status != u"completed"_s && !t.isPartOfRecurringSeries();
        });
        QVERIFY(open != all.items.cend());
        argument = {{u"task_id"_s, open->id}};
    }
    AddTaskController *c = _open(argument, locale);
    QVERIFY(c);
    if (mode == u"visit"_s) {
        c->selectAssignee(c->assignees.peek().first().id);
        c->setTaskKind(u"visit"_s);
        _prompts.stops = {stop(33.3152, 44.3661, u"شارع الرشيد، الرصافة، بغداد، العراق"_s), stop(33.32, 44.37)};
        // The picks are awaited one after the other, so the stops are added in the order they were
        // queued.
        awaitTask(c->pickVisitLocation());
        awaitTask(c->pickVisitLocation());
        c->setDeductionEnabled(true);
    } else if (mode == u"pool"_s) {
        c->togglePoolTask(true);
        c->setPoolRewardMode(u"amount"_s);
    } else if (mode == u"general"_s) {
        c->openAssigneesExpanded();
    }
    testsupport::saveScreenshot(
        _app->navigator->view(), u"add_task_%1_%2.png"_s.arg(mode, locale == kArabic ? u"ar"_s : u"ckb"_s));
}

// The test class is defined in this source file, so the moc output has to be included below it for
// its meta-object code to be built.
QTEST_MAIN(TestAddTaskPage)
#include "tst_add_task_page.moc"
