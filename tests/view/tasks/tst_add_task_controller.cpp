/*
 * Exercises the task form's controller: its default due time, series dates, amount parsing,
 * refusals, create and edit requests, assignee rows and setters. Before each test, init resets the
 * clock and the scripted answers and builds a fresh app fixture on the server started in
 * initTestCase. Tests of the full form go through _open, which wipes snackbars and recorded
 * requests last, so that later checks see just what the test caused. A test puts dialog answers
 * into _prompts before it calls the controller, then reads the questions from its asked list,
 * messages from _snack and request bodies from the server's record.
 */
#include "controller/branch/branch_home_controller.h"
#include "controller/common_prompts.h"
#include "controller/tasks/add_task_controller.h"
#include "controller/tasks/tasks_prompts.h"
#include "core/organization_timezone.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/snackbar_queue.h"

#include "dev_server.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/machine_zones.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Answers the form's questions as the test says and remembers what was asked.
class FormPrompts final : public CommonPrompts, public TasksPrompts
{
public:
    // An empty optional plays a picker the user dismissed; the same goes for time and scope.
    std::optional<QDate> date;
    std::optional<QTime> time;
    std::optional<RecurringTaskScope> scope;
    // An invalid QVariant plays a dismissed map; a map with latitude and longitude plays a chosen
    // stop.
    QVariant stop;
    // One entry per question in the order asked. The first word tells the kind, so tests can
    // compare whole entries.
    QStringList asked;
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override
    {
        // Keeps the offered range along with the initial day, so a test can check the limits too,
        // as in "date 2026-05-20 2026-05-13 2029-12-31".
        asked << u"date %1 %2 %3"_s.arg(
            initial.toString(Qt::ISODate), first.toString(Qt::ISODate), last.toString(Qt::ISODate));
        co_return date;
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override
    {
        asked << u"time "_s + initial.toString(u"HH:mm"_s);
        co_return time;
    }
    QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScope(bool isDelete, int seriesCount) override
    {
        // An edit of a series of five is kept as "scope edit 5".
        asked << u"scope %1 %2"_s.arg(isDelete ? u"delete"_s : u"edit"_s).arg(seriesCount);
        co_return scope;
    }
    // The title alone identifies a notice; the other two texts are dropped.
    void showNotice(const QString &title, const QString &, const QString &) override { asked << u"notice "_s + title; }
    // Leaves no entry in asked, so picking stops does not disturb checks on the other questions.
    QCoro::Task<QVariant> pickVisitStop() override { co_return stop; }
};

// Reads a wall-clock text as the organization's time and returns the instant in UTC. With Baghdad
// at UTC+3, "2026-05-13 10:00:00" gives 07:00 UTC.
QDateTime baghdad(const QString &wall)
{
    // fromString yields a time in the machine's zone, so the next line takes just its date and
    // time parts and attaches the organization's zone to them.
    const QDateTime naive = QDateTime::fromString(wall, u"yyyy-MM-dd HH:mm:ss"_s);
    return QDateTime(naive.date(), naive.time(), OrganizationTimezone::zone()).toUTC();
}

// The reverse of baghdad, for comparing due dates. The weekday name is part of the text, so an
// expected value pins the day of the week as well as the date; seconds are left out.
QString wallOf(const QDateTime &instant)
{
    return instant.toTimeZone(OrganizationTimezone::zone()).toString(u"ddd yyyy-MM-dd HH:mm"_s);
}

// The entry FormPrompts keeps when a past due is refused by dialog: "notice " and the dialog's
// title.
const QString kPastDue = u"notice وقت غير صالح"_s;

} // namespace

// The task form's controller against the stand-in, on the pinned clock (Wednesday 13 May 2026, 10:00 Baghdad).
class TestAddTaskController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, and init and cleanup around every data row, not just around every
    // function. A slot ending in _data fills the table for the test of the same name. The slots
    // are found through the meta-object, which is why the .moc include must stay at the end.
    void initTestCase();
    void init();
    void cleanup();

    void defaultDue_data();
    void defaultDue();
    void seriesDueInstants_data();
    void seriesDueInstants();
    void strictAmounts_data();
    void strictAmounts();
    void points_data();
    void points();
    void refusalsInOrderSendNothing_data();
    void refusalsInOrderSendNothing();
    void createSendsTheBody_data();
    void createSendsTheBody();
    void dueSetters();
    void editRefusesACompletedTask();
    void editOfASeriesAsksTheScope();
    void editOutsideASeriesAndOfAPoolTask();
    void assigneesOfAnOrganisationManager();
    void branchAdministratorSeesOnlyHimself();
    void setters();
    void visitStops();

private:
    // Signs in, opens the branch home and the task form over it with the argument; waits for the assignees.
    AddTaskController *_open(const std::string &role = "org_admin", QVariantMap argument = {});
    QString _snack() const;
    std::size_t _writes() const;

    // Held by pointer so that cleanup can destroy it at a chosen moment, before the prompts are
    // put back.
    std::unique_ptr<testsupport::WayInFixture> _app;
    // Its address is handed to installPrompts, so it has to stay alive until cleanup installs the
    // previous set again.
    FormPrompts _prompts;
    testsupport::PromptSet _previous;
};

void TestAddTaskController::initTestCase()
{
    // Without recording, _writes would count nothing and lastRequest would have no request to
    // return.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestAddTaskController::init()
{
    // The clock goes back to its pinned time before the fixture is built, so nothing starts on a
    // time left by another test.
    testsupport::TestClock::reset();
    _prompts.date.reset();
    _prompts.time.reset();
    _prompts.scope.reset();
    _prompts.stop = QVariant();
    _prompts.asked.clear();
    // The set that was installed before is kept for cleanup.
    _previous = testsupport::installPrompts(&_prompts);
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl());
}

void TestAddTaskController::cleanup()
{
    // The app goes first, while the scripted prompts and the test's clock are still in place for
    // anything it does on the way down.
    _app.reset();
    testsupport::installPrompts(_previous);
    // The server is shared by all tests of the run, so its record is emptied between them.
    _server->clearRecordedRequests();
    testsupport::TestClock::reset();
}

// Returns null when the server lists no branch or when a wait runs out, so callers check the
// result before using it. The argument goes to the form's route unchanged and can name a task to
// edit or an employee to preselect.
AddTaskController *TestAddTaskController::_open(const std::string &role, QVariantMap argument)
{
    _app->api.signInAs(*_server, role);
    // The first branch of the list becomes the branch home's route argument below, which is why an
    // empty list ends the setup.
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return nullptr;
    (void)_app->navigator->replaceAll(routes::branchHome, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    // wait reports a signal that arrives while it runs, so the branch home has to finish its
    // startup from the event loop and not inside replaceAll.
    QSignalSpy finished(home, &BranchHomeController::startupFinished);
    if (!finished.wait(10'000))
        return nullptr;
    (void)_app->navigator->push(routes::branchAddTask, argument);
    auto *c = platform::ControllerRegistry::instance().find<AddTaskController>();
    // Ready means rows are listed and neither load is running. loadingTask matters for an edit,
    // where tests read fields filled from the task as soon as this returns. A role with no
    // assignees at all would run into the timeout.
    if (!c
        || !QTest::qWaitFor(
            [c] { return !c->assignees.peek().isEmpty() && !c->loadingAssignees.peek() && !c->loadingTask.peek(); },
            10'000))
        return nullptr;
    // Opening the pages may leave messages and requests behind; both are dropped here so that
    // _snack and _writes start from zero.
    _app->navigator->snackbars().clear();
    _server->clearRecordedRequests();
    return c;
}

// Joins the current snackbar as "title: message", the form in which the data tables give expected
// texts. An empty string means none is showing.
QString TestAddTaskController::_snack() const
{
    const auto current = _app->navigator->snackbars().current();
    return current ? current->title + u": "_s + current->message : QString();
}

// Counts POST and PATCH requests since the record was last cleared. Reads are left out, so a form
// that loads more data still counts as having sent nothing.
std::size_t TestAddTaskController::_writes() const
{
    std::size_t count = 0;
    for (const auto &request : _server->recordedRequests())
        count += request.method == "POST" || request.method == "PATCH" ? 1 : 0;
    return count;
}

void TestAddTaskController::defaultDue_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("due");
    // Half a minute before the hour, 17:00 is still ahead and stays the default.
    QTest::newRow("before 17:00: today at 17:00") << u"2026-05-13 16:59:30"_s << u"2026/05/13 5:00 pm"_s;
    // At 17:00:00 exactly the default is no longer in the future, so the next whole minute, 17:01,
    // is taken.
    QTest::newRow("17:00 itself: the next minute") << u"2026-05-13 17:00:00"_s << u"2026/05/13 5:01 pm"_s;
    // Seconds are dropped and one minute is added: 18:42:10 gives 18:43, not 18:42, which would
    // already be past.
    QTest::newRow("after 17:00: the next minute") << u"2026-05-13 18:42:10"_s << u"2026/05/13 6:43 pm"_s;
    // The minute after 23:59:30 is 00:00, so the date has to move to 14 May along with the time.
    // The 12-hour label shows midnight as 12:00 am.
    QTest::newRow("late evening: tomorrow") << u"2026-05-13 23:59:30"_s << u"2026/05/14 12:00 am"_s;
}

void TestAddTaskController::defaultDue()
{
    QFETCH(QString, now);
    QFETCH(QString, due);
    // Set before the controller exists, because the labels are read right after it is registered
    // and nothing in between would work the default out again.
    testsupport::TestClock::set(baghdad(now));
    platform::ControllerRegistry::instance().put(std::make_unique<AddTaskController>());
    auto *form = platform::ControllerRegistry::instance().find<AddTaskController>();
    // The time label carries no am or pm; that half of the day is a separate flag, so both are
    // needed to tell 5:00 from 17:00.
    const QString shown
        = form->dueDateLabel.peek() + u" "_s + form->dueTimeLabel.peek() + (form->dueIsAm.peek() ? u" am"_s : u" pm"_s);
    QCOMPARE(shown, due);
    QCOMPARE(form->dueDateTextController.peek(), form->dueDateLabel.peek());
    // Whatever the row, the default must be a due the form would accept.
    QVERIFY(form->dueInstant() >= OrganizationTimezone::nowInstant());
}

// first and last are written in wallOf's format and are compared only when count is above 0. Rows
// run on the pinned clock, 10:00 on Wednesday 13 May.
void TestAddTaskController::seriesDueInstants_data()
{
    QTest::addColumn<QString>("firstDue");
    QTest::addColumn<bool>("byWeekdays");
    QTest::addColumn<QList<int>>("weekdays");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Monday is chosen but has no effect, since the interval is weekly. Twelve dues span 11 weeks:
    // 13 May plus 77 days is 29 July.
    QTest::newRow("weekly 12 from Wednesday 17:00") << u"2026-05-13 17:00:00"_s << false << QList<int>({1}) << 12 << 12
                                                    << u"Wed 2026-05-13 17:00"_s << u"Wed 2026-07-29 17:00"_s;
    // Weeks run from Monday to Sunday, and the first is the one holding the first due. Of 11 to 17
    // May, Wednesday 13 and Sunday 17 remain; 18 to 24 May adds Monday, Wednesday and Sunday,
    // which makes 5. The days are given unsorted on purpose of the check: dues must still come out
    // in order.
    QTest::newRow("Sun, Mon, Wed for 2 weeks from Wednesday: this Monday left out")
        << u"2026-05-13 17:00:00"_s << true << QList<int>({7, 1, 3}) << 2 << 5 << u"Wed 2026-05-13 17:00"_s
        << u"Sun 2026-05-24 17:00"_s;
    // Sunday 17 May closes its week, whose Monday was 11 May, before the first due. With one week
    // to fill, no date is left.
    QTest::newRow("one week from a Sunday with only Monday: nothing")
        << u"2026-05-17 17:00:00"_s << true << QList<int>({1}) << 1 << 0 << QString() << QString();
    // Wednesday to Sunday gives 5 dues in the first week, and 11 full weeks give 77, so 82 in all.
    // The last is 17 May plus 77 days, 2 August.
    QTest::newRow("all seven days from Wednesday for 12 weeks: 5 + 77")
        << u"2026-05-13 17:00:00"_s << true << QList<int>({1, 2, 3, 4, 5, 6, 7}) << 12 << 82
        << u"Wed 2026-05-13 17:00"_s << u"Sun 2026-08-02 17:00"_s;
    // A Monday start loses no days of its first week, so 52 times 7 gives 364 dues. The last falls
    // 363 days after the first.
    QTest::newRow("52 weeks of seven days from a Monday")
        << u"2026-05-18 09:00:00"_s << true << QList<int>({1, 2, 3, 4, 5, 6, 7}) << 52 << 364
        << u"Mon 2026-05-18 09:00"_s << u"Sun 2027-05-16 09:00"_s;
    // The three weekly dates are 13, 20 and 27 May at 09:00. The first is an hour before the clock
    // and drops out; no fourth week is added to make up for it.
    QTest::newRow("weekly from a first due already past: it is left out")
        << u"2026-05-13 09:00:00"_s << false << QList<int>() << 3 << 2 << u"Wed 2026-05-20 09:00"_s
        << u"Wed 2026-05-27 09:00"_s;
    // Wednesday 13 May at 09:00 is already past at 10:00, so Thursday alone remains of the two
    // chosen days.
    QTest::newRow("weekdays earlier today than now are left out")
        << u"2026-05-13 09:00:00"_s << true << QList<int>({3, 4}) << 1 << 1 << u"Thu 2026-05-14 09:00"_s
        << u"Thu 2026-05-14 09:00"_s;
}

void TestAddTaskController::seriesDueInstants()
{
    QFETCH(QString, firstDue);
    QFETCH(bool, byWeekdays);
    QFETCH(QList<int>, weekdays);
    QFETCH(int, weeks);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // A controller on the stack is enough here: the dates come from the three recurrence fields,
    // the first due and the clock, with no page or server.
    AddTaskController c;
    c.recurrenceInterval.set(byWeekdays ? TaskRecurrenceInterval::byWeekdays : TaskRecurrenceInterval::weekly);
    c.recurrenceWeekdays.set(weekdays);
    c.recurrenceWeeks.set(weeks);
    const QList<QDateTime> dues = c._buildRecurringDueDates(baghdad(firstDue));
    QCOMPARE(dues.size(), count);
    QVERIFY(std::is_sorted(dues.cbegin(), dues.cend()));
    // Equal neighbours are the only way a sorted list can hold a duplicate, so this and the line
    // above together prove strictly rising dues.
    QVERIFY(std::adjacent_find(dues.cbegin(), dues.cend()) == dues.cend());
    // first() and last() need a list that is not empty.
    if (count > 0) {
        QCOMPARE(wallOf(dues.first()), first);
        QCOMPARE(wallOf(dues.last()), last);
    }
}

void TestAddTaskController::strictAmounts_data()
{
    QTest::addColumn<QString>("text");
    // An empty optional means the text was refused, which differs from an amount of 0.
    QTest::addColumn<std::optional<qint64>>("amount");
    QTest::newRow("grouped with commas") << u"25,000"_s << std::optional<qint64>(25000);
    QTest::newRow("blanks around") << u" 5000 "_s << std::optional<qint64>(5000);
    // The parser lets 0 through; it is createTask that refuses a deduction of 0, as the refusals
    // table shows.
    QTest::newRow("zero reads as zero") << u"0"_s << std::optional<qint64>(0);
    // Outer blanks are trimmed, but an inner one must not be dropped, or this would read as 12.
    QTest::newRow("blank between digits") << u"1 2"_s << std::optional<qint64>();
    QTest::newRow("decimal point") << u"1.5"_s << std::optional<qint64>();
    QTest::newRow("minus sign") << u"-3"_s << std::optional<qint64>();
    QTest::newRow("Arabic-Indic digits") << u"٥٠٠٠"_s << std::optional<qint64>(5000);
    // One more than the largest signed 64-bit value. Overflow has to be refused, not wrapped to a
    // negative amount.
    QTest::newRow("beyond 64 bits") << u"9,223,372,036,854,775,808"_s << std::optional<qint64>();
    QTest::newRow("largest 64-bit value")
        << u"9223372036854775807"_s << std::optional<qint64>(std::numeric_limits<qint64>::max());
    QTest::newRow("empty") << u"  "_s << std::optional<qint64>();
    // Once the commas are taken out no digit is left, so this counts as empty and not as 0.
    QTest::newRow("commas only") << u",,"_s << std::optional<qint64>();
}

void TestAddTaskController::strictAmounts()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, amount);
    QCOMPARE(AddTaskController::parseAmountIqdStrict(text), amount);
}

// Points may have a fraction, unlike amounts, and here the parser itself refuses 0 and negatives.
// A value that comes back is therefore a positive, finite number.
void TestAddTaskController::points_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("points");
    QTest::newRow("decimal") << u"12.5"_s << std::optional<double>(12.5);
    QTest::newRow("grouped") << u" 1,250 "_s << std::optional<double>(1250);
    QTest::newRow("zero") << u"0"_s << std::optional<double>();
    QTest::newRow("negative") << u"-3"_s << std::optional<double>();
    QTest::newRow("letters") << u"ten"_s << std::optional<double>();
    QTest::newRow("infinity") << u"inf"_s << std::optional<double>();
}

void TestAddTaskController::points()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, points);
    QCOMPARE(AddTaskController::parsePoints(text), points);
}

void TestAddTaskController::refusalsInOrderSendNothing_data()
{
    // Steps are split at semicolons and applied from left to right, each as key=value or a bare
    // key. A pool step holds its mode and reward as mode:reward.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("said");
    // Both the title and the due are wrong; getting the title's message shows that it is checked
    // first.
    QTest::newRow("title of one letter, before a past due")
        << u"title=a;due=past"_s << u"تنبيه: يرجى إدخال عنوان المهمة"_s;
    QTest::newRow("due a few seconds past: the dialog") << u"due=seconds"_s << kPastDue;
    QTest::newRow("deduction with a decimal point")
        << u"deduction=1.5"_s << u"تنبيه: يرجى إدخال مبلغ الخصم بشكل صحيح (مثال: 5000 أو 15000 أو 25,000)"_s;
    // The text parses, yet a deduction that is switched on must be above 0, so the message is the
    // same as for unreadable text.
    QTest::newRow("deduction of 0") << u"deduction=0"_s
                                    << u"تنبيه: يرجى إدخال مبلغ الخصم بشكل صحيح (مثال: 5000 أو 15000 أو 25,000)"_s;
    // The same 12.5 is accepted as points but not as an amount, which must be whole.
    QTest::newRow("pool amount with a decimal point") << u"pool=amount:12.5"_s << u"تنبيه: يرجى إدخال مقدار المكافأة"_s;
    QTest::newRow("pool points of 0") << u"pool=points:0"_s << u"تنبيه: يرجى إدخال عدد النقاط"_s;
    QTest::newRow("no assignee chosen") << u"assignee=none"_s << u"تنبيه: يرجى اختيار موظف"_s;
    QTest::newRow("visit without stops for an employee") << u"visit"_s << u"تنبيه: أضف موقع زيارة واحداً على الأقل"_s;
    QTest::newRow("weekdays with none chosen")
        << u"weekdays="_s << u"تنبيه: اختر يوماً واحداً على الأقل من أيام الأسبوع، أو اضغط «تحديد الكل»."_s;
    // A day is chosen, so the check for none passes, but Monday 11 May lies before the Sunday due
    // and the series comes out empty.
    QTest::newRow("Sunday due, Monday only, one week")
        << u"weekdays=1;sunday"_s << u"تنبيه: لا توجد مواعيد صالحة ضمن الأيام المختارة. جرّب تغيير الموعد أو الأيام."_s;
}

void TestAddTaskController::refusalsInOrderSendNothing()
{
    QFETCH(QString, setup);
    QFETCH(QString, said);
    AddTaskController *c = _open();
    QVERIFY(c);
    // A valid title is the starting point, so a row fails for its own fault and not for an empty
    // form.
    c->titleController.set(u"تقرير"_s);
    for (const QString &step : setup.split(u';')) {
        const QString key = step.section(u'=', 0, 0);
        // Takes everything after the first equals sign; for "visit" and "sunday", which have none,
        // the value is empty.
        const QString value = step.section(u'=', 1);
        if (key == u"title")
            c->titleController.set(u" "_s + value + u" "_s);
        else if (key == u"due" && value == u"past")
            c->dueTime.set(QTime(8, 0));
        else if (key == u"due") {
            // Due at 10:00:00 with the clock at 10:00:30: the same minute on the wall, but already
            // past. The comparison has to work on instants, not on minutes.
            c->dueTime.set(QTime(10, 0));
            testsupport::TestClock::set(baghdad(u"2026-05-13 10:00:30"_s));
        } else if (key == u"deduction") {
            c->setDeductionEnabled(true);
            c->deductionAmountController.set(value);
        } else if (key == u"pool") {
            c->togglePoolTask(true);
            c->setPoolRewardMode(value.section(u':', 0, 0));
            c->poolRewardController.set(value.section(u':', 1));
        } else if (key == u"assignee")
            c->selectedAssigneeId.set(QString());
        else if (key == u"visit") {
            // A plain employee is needed because a visit for a delegate goes out as a general task
            // and would not ask for stops.
            const auto plain = std::find_if(c->assignees.peek().cbegin(), c->assignees.peek().cend(),
                [](const TaskAssignee &row) { return !row.isDelegate; });
            c->selectAssignee(plain->id);
            c->setTaskKind(u"visit"_s);
        } else if (key == u"weekdays") {
            c->toggleRecurring(true);
            c->setRecurrenceInterval(TaskRecurrenceInterval::byWeekdays);
            // "weekdays=" has an empty value; skipping empty parts leaves no day toggled at all,
            // where a stray empty part would become day 0.
            for (const QString &day : value.split(u',', Qt::SkipEmptyParts))
                c->toggleWeekday(day.toInt());
            c->recurrenceWeeks.set(1);
        } else if (key == u"sunday")
            c->dueDate.set(CivilDate {2026, 5, 17});
    }
    awaitTask(c->createTask());
    // A refusal shows up either as a dialog, kept in asked, or as a snackbar. The dialog is looked
    // at first.
    const QString shown = _prompts.asked.isEmpty() ? _snack() : _prompts.asked.last();
    QCOMPARE(shown, said);
    QCOMPARE(_writes(), std::size_t(0));
    // After a refusal the form must be usable again: not stuck in submitting, and still the
    // current page.
    QVERIFY(!c->submitting.peek());
    QCOMPARE(_app->navigator->currentRoute(), routes::branchAddTask);
}

void TestAddTaskController::createSendsTheBody_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    // Holds just the keys to compare, in the order the test rebuilds them, because the two are
    // compared as text. "stops" and "due_dates" stand for list lengths. 5000.0 and 5000 differ
    // here, so amounts must be sent as floating-point numbers.
    QTest::addColumn<QString>("expected");
    QTest::newRow("general") << u"general"_s << u"/tasks"_s
                             << uR"({"kind":"general","stops":0,"deduction_amount":5000.0})"_s;
    // With the deduction off the key is still sent, as 0.0.
    QTest::newRow("visit with two stops")
        << u"visit"_s << u"/tasks"_s << uR"({"kind":"visit","stops":2,"deduction_amount":0.0})"_s;
    QTest::newRow("visit for a delegate: general without stops")
        << u"delegate"_s << u"/tasks"_s << uR"({"kind":"general","stops":0,"deduction_amount":0.0})"_s;
    QTest::newRow("pool with an amount") << u"pool-amount"_s << u"/tasks/pool"_s
                                         << uR"({"reward_mode":"amount","reward_amount_iqd":1250.0})"_s;
    QTest::newRow("pool with points") << u"pool-points"_s << u"/tasks/pool"_s
                                      << uR"({"reward_mode":"points","reward_points":12.5})"_s;
    QTest::newRow("weekly series of 3") << u"recurring"_s << u"/tasks/recurring"_s << uR"({"due_dates":3})"_s;
}

void TestAddTaskController::createSendsTheBody()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    AddTaskController *c = _open();
    QVERIFY(c);
    // The outer blanks must be gone from both texts by the time they reach the body.
    c->titleController.set(u"  جرد المخزن  "_s);
    c->descriptionController.set(u" العد كاملاً "_s);
    // A copy of the list, so the two iterators found in it stay valid while the controller is
    // changed below.
    const QList<TaskAssignee> rows = c->assignees.peek();
    const auto delegate
        = std::find_if(rows.cbegin(), rows.cend(), [](const TaskAssignee &row) { return row.isDelegate; });
    const auto plain
        = std::find_if(rows.cbegin(), rows.cend(), [](const TaskAssignee &row) { return !row.isDelegate; });
    QVERIFY(delegate != rows.cend() && plain != rows.cend());
    // Chosen explicitly, so the cases do not depend on which row the form preselected.
    c->selectAssignee(plain->id);
    if (kind == u"general") {
        c->setDeductionEnabled(true);
        c->deductionAmountController.set(u"5,000"_s);
    } else if (kind == u"visit") {
        c->setTaskKind(u"visit"_s);
        for (int i = 0; i < 2; ++i) {
            // The latitudes 33.3 and 34.3 make two distinct stops.
            _prompts.stop = QVariantMap {{u"latitude"_s, 33.3 + i}, {u"longitude"_s, 44.4}};
            awaitTask(c->pickVisitLocation());
        }
    } else if (kind == u"delegate") {
        c->selectAssignee(delegate->id);
        c->setTaskKind(u"visit"_s);
    } else if (kind.startsWith(u"pool")) {
        c->togglePoolTask(true);
        c->setPoolRewardMode(kind == u"pool-amount" ? u"amount"_s : u"points"_s);
        c->poolRewardController.set(kind == u"pool-amount" ? u"1,250"_s : u"12.5"_s);
    } else {
        // The form's due is today at 17:00, ahead of the clock at 10:00, so none of the three
        // weekly dates is dropped.
        c->toggleRecurring(true);
        c->recurrenceWeeks.set(3);
    }
    awaitTask(c->createTask());
    // Success is seen by the form closing. If it stays open, the failure prints the snackbar,
    // which holds the reason.
    QVERIFY2(QTest::qWaitFor([this] { return _app->navigator->currentRoute() == routes::branchHome; }, 5000),
        qPrintable(_snack()));
    const auto body = _server->lastRequestJson("POST", path.toStdString());
    QVERIFY2(body.is_object(), qPrintable(path));
    QCOMPARE(QString::fromStdString(body.value("title", "")), u"جرد المخزن"_s);
    QCOMPARE(QString::fromStdString(body.value("description", "")), u"العد كاملاً"_s);
    // ordered_json keeps keys in the order of insertion, so walking wanted and dumping seen gives
    // the same key order as the expected text. The plain json type would sort them.
    nlohmann::ordered_json seen = nlohmann::ordered_json::object();
    const nlohmann::ordered_json wanted = nlohmann::ordered_json::parse(expected.toStdString());
    for (const auto &[key, value] : wanted.items()) {
        // An absent visit_locations counts as 0 stops, so a general task need not send an empty
        // list.
        if (key == "stops")
            seen[key] = body.contains("visit_locations") ? body["visit_locations"].size() : 0;
        else if (key == "due_dates")
            seen[key] = body[key].size();
        else
            seen[key] = body.value(key, nlohmann::ordered_json());
    }
    QCOMPARE(QString::fromStdString(seen.dump()), expected);
    // A pool task belongs to nobody yet, so the key must be absent, not empty.
    if (kind.startsWith(u"pool"))
        QVERIFY(!body.contains("employee_id"));
    else
        QVERIFY(body.value("employee_id", "") == (kind == u"delegate" ? delegate->id : plain->id).toStdString());
}

void TestAddTaskController::dueSetters()
{
    AddTaskController *c = _open();
    QVERIFY(c);
    // Today picked while the time of day has passed: the next minute, no dialog.
    c->dueDate.set(CivilDate {2026, 5, 20});
    c->dueTime.set(QTime(9, 0));
    testsupport::TestClock::set(baghdad(u"2026-05-13 10:00:30"_s));
    _prompts.date = QDate(2026, 5, 13);
    awaitTask(c->pickDueDate());
    // Days offered run from today to the end of 2029. takeFirst also removes the entry, so the
    // emptiness check below proves that no dialog followed the picker.
    QCOMPARE(_prompts.asked.takeFirst(), u"date 2026-05-20 2026-05-13 2029-12-31"_s);
    QCOMPARE(c->dueDateLabel.peek() + u" "_s + c->dueTimeLabel.peek(), u"2026/05/13 10:01"_s);
    QVERIFY(_prompts.asked.isEmpty());
    // A past time: the dialog, and the time stays.
    _prompts.time = QTime(9, 45);
    awaitTask(c->pickDueTime());
    // 09:45 lies before the clock's 10:00:30. The picker opened on 10:01, the time the date change
    // had set.
    QCOMPARE(_prompts.asked, QStringList({u"time 10:01"_s, kPastDue}));
    QCOMPARE(c->dueTime.peek(), QTime(10, 1));
    _prompts.asked.clear();
    // 09:30 → 21:30 at 11:00; back to 09:30 refused.
    testsupport::TestClock::set(baghdad(u"2026-05-13 11:00:00"_s));
    c->dueTime.set(QTime(9, 30));
    c->toggleDueAmPm();
    QCOMPARE(c->dueTime.peek(), QTime(21, 30));
    // The label reads 9:30 for 21:30 too; only the am flag tells them apart.
    QCOMPARE(c->dueTimeLabel.peek(), u"9:30"_s);
    QVERIFY(!c->dueIsAm.peek());
    c->toggleDueAmPm();
    QCOMPARE(c->dueTime.peek(), QTime(21, 30));
    QCOMPARE(_prompts.asked, QStringList({kPastDue}));
    // 00:15 ↔ 12:15 on a later day.
    c->dueDate.set(CivilDate {2026, 5, 14});
    // On a later day both halves are ahead of the clock, so the toggle works both ways. 00:15 and
    // 12:15 share the label 12:15, the case where adding or taking 12 hours is easiest to get
    // wrong.
    c->dueTime.set(QTime(0, 15));
    c->toggleDueAmPm();
    QCOMPARE(c->dueTime.peek(), QTime(12, 15));
    QVERIFY(!c->dueIsAm.peek());
    c->toggleDueAmPm();
    QCOMPARE(c->dueTime.peek(), QTime(0, 15));
    QCOMPARE(c->dueTimeLabel.peek(), u"12:15"_s);
    QVERIFY(c->dueIsAm.peek());
    // A dismissed picker and a later date change nothing else.
    _prompts.date.reset();
    awaitTask(c->pickDueDate());
    QCOMPARE(c->dueDateLabel.peek(), u"2026/05/14"_s);
}

void TestAddTaskController::editRefusesACompletedTask()
{
    // Navigates by hand instead of through _open, which waits for a form that stays open; this one
    // has to close itself.
    _app->api.signInAs(*_server, "org_admin");
    const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
    const auto done = std::find_if(
        all.items.cbegin(), all.items.cend(), [](const TaskListRow &t) { return t.status == u"completed"; });
    QVERIFY(done != all.items.cend());
    const BranchesListResult branches = awaitTask(BranchesApiService().fetchAllBranches());
    (void)_app->navigator->replaceAll(routes::branchHome, QVariant::fromValue(branches.items.first()));
    (void)_app->navigator->push(routes::branchAddTask, QVariantMap {{u"taskId"_s, u" "_s + done->id + u" "_s}});
    // The id was passed with blanks around it and under taskId, while other tests use task_id, so
    // the form must trim it and accept both keys.
    QVERIFY(QTest::qWaitFor([this] { return _app->navigator->currentRoute() == routes::branchHome; }, 10'000));
    QCOMPARE(_snack(), u"تنبيه: لا يمكن تعديل مهمة مكتملة"_s);
}

void TestAddTaskController::editOfASeriesAsksTheScope()
{
    _app->api.signInAs(*_server, "org_admin");
    const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
    QList<TaskListRow> series;
    for (const TaskListRow &task : all.items) {
        if (task.recurringSeriesCount.value_or(0) == 5)
            series.append(task);
    }
    // Exactly five tasks claim a series of five, so they all belong to one series.
    QCOMPARE(series.size(), 5);
    // In due order, series[1] is neither first nor last. Editing from there shows that the whole
    // series moves, the earlier task included.
    std::sort(series.begin(), series.end(), [](const auto &a, const auto &b) { return a.dueDate < b.dueDate; });
    AddTaskController *c = _open("org_admin", {{u"task_id"_s, series[1].id}});
    QVERIFY(c);
    QCOMPARE(c->editingSeriesCount(), std::optional<qint64>(5));
    QCOMPARE(c->pageTitle(), u"تعديل المهمة"_s);
    // Cancelled: nothing sent, the form stays.
    awaitTask(c->createTask());
    // The scope answer is still empty here, which plays a cancelled dialog.
    QCOMPARE(_prompts.asked, QStringList({u"scope edit 5"_s}));
    QCOMPARE(_writes(), std::size_t(0));
    QVERIFY(!c->submitting.peek());
    // The whole series, one day later: every task moves by a day.
    _prompts.scope = RecurringTaskScope::series;
    // Moves the date alone and keeps the time of day, so the shift to expect is exactly 24 hours.
    c->dueDate.set(CivilDate::fromQDate(c->dueDate.peek().toQDate().addDays(1)));
    c->titleController.set(u"تقرير المبيعات المعدل"_s);
    awaitTask(c->createTask());
    QVERIFY(QTest::qWaitFor([this] { return _app->navigator->currentRoute() == routes::branchHome; }, 5000));
    QCOMPARE(_snack(), u"تم: تم تحديث 5 مهمة من السلسلة"_s);
    const auto patch = _server->lastRequest("PATCH", "/tasks/" + series[1].id.toStdString());
    QVERIFY(patch);
    // The scope travels in the query, not in the body.
    QCOMPARE(QString::fromStdString(patch->query), u"scope=series"_s);
    for (const TaskListRow &before : series) {
        // Each task is read back from the server, since the PATCH names just one of the five.
        const TaskListRow after = awaitTask(TasksApiService().fetchTask(before.id));
        QCOMPARE(after.title, u"تقرير المبيعات المعدل"_s);
        QCOMPARE(before.dueDate.secsTo(after.dueDate), 24 * 3600);
    }
}

void TestAddTaskController::editOutsideASeriesAndOfAPoolTask()
{
    _app->api.signInAs(*_server, "org_admin");
    const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
    const auto pool = std::find_if(all.items.cbegin(), all.items.cend(),
        [](const TaskListRow &t) { return t.isPool && t.title == u"ترتيب رفوف العرض"; });
    QVERIFY(pool != all.items.cend());
    AddTaskController *c = _open("org_admin", {{u"task_id"_s, pool->id}});
    QVERIFY(c);
    QVERIFY(c->isPoolTask.peek());
    // The loaded reward appears as text with its decimal, 25.0.
    QCOMPARE(c->poolRewardController.peek(), u"25.0"_s);
    // An edit cannot carry a reward: the mode stays as loaded.
    c->setPoolRewardMode(u"amount"_s);
    // On a new task a tap on a mode would clear the reward field; while editing, mode and text
    // both stay.
    QCOMPARE(c->poolRewardMode.peek(), u"points"_s);
    QCOMPARE(c->poolRewardController.peek(), u"25.0"_s);
    // Emptying the text must still send the description, as an empty string; leaving the key out
    // could not clear it.
    c->descriptionController.set(QString());
    awaitTask(c->createTask());
    QVERIFY(QTest::qWaitFor([this] { return _app->navigator->currentRoute() == routes::branchHome; }, 5000));
    // The task is in no series, so saving asks no scope question.
    QVERIFY(_prompts.asked.isEmpty());
    QCOMPARE(_snack(), u"تم: تم حفظ التعديلات"_s);
    const auto body = _server->lastRequestJson("PATCH", "/tasks/" + pool->id.toStdString());
    QStringList keys;
    for (const auto &[key, value] : body.items())
        keys << QString::fromStdString(key);
    keys.sort();
    // Sorted because the order of keys in the body is not under test. The exact list shows that
    // neither reward nor assignee is sent on such an edit.
    QCOMPARE(keys, QStringList({u"deduction_amount"_s, u"description"_s, u"due_date"_s, u"title"_s}));
    QCOMPARE(QString::fromStdString(body["description"].get<std::string>()), QString());
}

void TestAddTaskController::assigneesOfAnOrganisationManager()
{
    AddTaskController *c = _open();
    QVERIFY(c);
    const QList<TaskAssignee> rows = c->assignees.peek();
    const qsizetype firstManager = std::find_if(rows.cbegin(), rows.cend(), [](const TaskAssignee &row) {
        return row.subtitle == u"مدير فرع";
    }) - rows.cbegin();
    // find_if gives the end when no manager is listed, which makes the index equal the size; 0
    // would mean no employee comes before them.
    QVERIFY2(firstManager > 0 && firstManager < rows.size(), "employees first, then task-enabled administrators");
    QSet<QString> ids;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QVERIFY(!ids.contains(rows[i].id));
        ids.insert(rows[i].id);
        // Holds both ways: no manager before the boundary and no employee after it, so the two
        // groups do not mix.
        QCOMPARE(rows[i].subtitle == u"مدير فرع", i >= firstManager);
        QCOMPARE(rows[i].initials, initialsFromName(rows[i].name));
    }
    // Preselection: the first row, or the argument's employee when listed.
    QCOMPARE(c->selectedAssigneeId.peek(), rows.first().id);
    QCOMPARE(c->assigneeNameController.peek(), rows.first().name);
    // Not the first row, so its selection cannot come from the default. It needs at least three
    // rows.
    const TaskAssignee wanted = rows.at(2);
    AddTaskController *again = _open("org_admin", {{u"initial_employee_id"_s, wanted.id}});
    QVERIFY(again);
    QCOMPARE(again->selectedAssigneeId.peek(), wanted.id);
    QCOMPARE(again->assigneeNameController.peek(), wanted.name);
    AddTaskController *unknown = _open("org_admin", {{u"initial_employee_id"_s, u"nobody"_s}});
    QVERIFY(unknown);
    // An id that is not listed falls back to the first row instead of leaving the choice empty.
    QCOMPARE(unknown->selectedAssigneeId.peek(), rows.first().id);
    // The search looks at names only, letter case aside.
    unknown->assigneeSearchController.set(u"  "_s + rows.first().name.left(2) + u" "_s);
    // The blanks around the two letters are trimmed. Other names may match them as well, so the
    // test asks only that this row is among the results.
    QVERIFY(unknown->filteredAssignees().contains(rows.first()));
    unknown->assigneeSearchController.set(QString());
    QCOMPARE(unknown->filteredAssignees().size(), rows.size());
}

void TestAddTaskController::branchAdministratorSeesOnlyHimself()
{
    AddTaskController *c = _open("branch_admin");
    QVERIFY(c);
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    const QList<TaskAssignee> rows = c->assignees.peek();
    QList<TaskAssignee> managers;
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(managers),
        [](const TaskAssignee &row) { return row.subtitle == u"مدير فرع"; });
    QVERIFY(home->selfTasksEnabled.peek());
    QCOMPARE(managers.size(), 1);
    // The administrator's row carries the proxy employee id held by the branch home, so tasks for
    // himself are assigned to that id.
    QCOMPARE(std::optional<QString>(managers.first().id), home->selfTasksProxyEmployeeId.peek());
}

void TestAddTaskController::setters()
{
    AddTaskController c;
    // Weekdays run from 1 to 7; 0 and 8 lie just outside and are ignored.
    c.toggleWeekday(0);
    c.toggleWeekday(8);
    QVERIFY(c.recurrenceWeekdays.peek().isEmpty());
    c.toggleWeekday(3);
    c.toggleWeekday(1);
    // Tapped as 3 then 1, the days are kept sorted.
    QCOMPARE(c.recurrenceWeekdays.peek(), QList<int>({1, 3}));
    c.toggleWeekday(3);
    QCOMPARE(c.recurrenceWeekdays.peek(), QList<int>({1}));
    // 52 is the upper limit and 1 the lower; stepping past either leaves the count as it is.
    c.recurrenceWeeks.set(52);
    c.incrementRecurrenceWeeks();
    QCOMPARE(c.recurrenceWeeks.peek(), 52);
    c.recurrenceWeeks.set(1);
    c.decrementRecurrenceWeeks();
    QCOMPARE(c.recurrenceWeeks.peek(), 1);
    // A count of 0 would give a series without dates, so switching recurrence on puts 12 in its
    // place.
    c.recurrenceWeeks.set(0);
    c.toggleRecurring(true);
    QCOMPARE(c.recurrenceWeeks.peek(), 12);
    c.selectedAssigneeId.set(u"e1"_s);
    c.assigneeNameController.set(u"Ali"_s);
    c.setTaskKind(u"visit"_s);
    _prompts.stop = QVariantMap {{u"latitude"_s, 33.0}, {u"longitude"_s, 44.0}};
    // Gives the form a stop, so that the switch to a pool task below has one to clear.
    awaitTask(c.pickVisitLocation());
    // A pool task excludes recurrence, an assignee and a visit, so one switch clears them all,
    // stops included.
    c.togglePoolTask(true);
    QVERIFY(!c.isRecurring.peek());
    QCOMPARE(c.selectedAssigneeId.peek(), QString());
    QCOMPARE(c.assigneeNameController.peek(), QString());
    QCOMPARE(c.taskKind.peek(), u"general"_s);
    QVERIFY(c.visitLocations.peek().isEmpty());
    // The visit kind is ignored for as long as the pool switch is on.
    c.setTaskKind(u"visit"_s);
    QCOMPARE(c.taskKind.peek(), u"general"_s);
    // Switching back does not bring the cleared choices back; the user picks again.
    c.togglePoolTask(false);
    QVERIFY(!c.isRecurring.peek());
    QCOMPARE(c.selectedAssigneeId.peek(), QString());
    // A reward mode tap clears the field, the current mode too; an unknown mode is ignored.
    c.setPoolRewardMode(u"amount"_s);
    c.poolRewardController.set(u"15,000"_s);
    c.setPoolRewardMode(u"amount"_s);
    QCOMPARE(c.poolRewardController.peek(), QString());
    c.poolRewardController.set(u"3"_s);
    c.setPoolRewardMode(u"bonus"_s);
    QCOMPARE(c.poolRewardMode.peek(), u"amount"_s);
    QCOMPARE(c.poolRewardController.peek(), u"3"_s);
    c.setDeductionAmountPreset(15000);
    // A preset writes plain digits without commas, which parseAmountIqdStrict reads as well.
    QCOMPARE(c.deductionAmountController.peek(), u"15000"_s);
    c.setDeductionEnabled(false);
    QCOMPARE(c.deductionAmountController.peek(), QString());
}

void TestAddTaskController::visitStops()
{
    AddTaskController c;
    c.setTaskKind(u"visit"_s);
    // The latitude is a text, not a number, so the answer is dropped even though "33" could be
    // converted.
    _prompts.stop = QVariantMap {{u"latitude"_s, u"33"_s}, {u"longitude"_s, 44.0}};
    awaitTask(c.pickVisitLocation());
    QVERIFY(c.visitLocations.peek().isEmpty());
    for (int i = 0; i < 3; ++i) {
        // An integer longitude is accepted beside a floating-point latitude. The blank address
        // counts as none, so the stop gets a numbered label.
        _prompts.stop = QVariantMap {{u"latitude"_s, 33.0 + i}, {u"longitude"_s, 44}, {u"address"_s, u"  "_s}};
        awaitTask(c.pickVisitLocation());
    }
    QCOMPARE(c.visitLocations.peek().first().radiusMeters, 150.0);
    // With three stops the valid indexes are 0 to 2; 3 and -1 must change nothing.
    c.removeVisitLocationAt(3);
    c.removeVisitLocationAt(-1);
    c.removeVisitLocationAt(0);
    QStringList labels;
    for (const VisitLocation &stop : c.visitLocations.peek())
        labels << stop.label.value_or(QString()) + u"@"_s + QString::number(stop.sortOrder);
    // Removing the first stop renumbers sortOrder from 0 but keeps the labels, so stops 2 and 3
    // now sit at 0 and 1.
    QCOMPARE(labels, QStringList({u"موقع 2@0"_s, u"موقع 3@1"_s}));
    // 78 letters, a blank, a b and 20 more letters: 100 in all. The cut falls before the b, and
    // the blank is trimmed so that it does not stand in front of the ellipsis.
    const QString longAddress = QString(78, u'a') + u" b"_s + QString(20, u'c');
    QCOMPARE(AddTaskController::_visitStopShortLabel(longAddress, 0), QString(78, u'a') + u"…"_s);
    // A usable address wins over the index, which matters only for the numbered label.
    QCOMPARE(AddTaskController::_visitStopShortLabel(u" شارع فلسطين "_s, 4), u"شارع فلسطين"_s);
    // Leaving the visit kind drops its stops, so a general task cannot carry them along.
    c.setTaskKind(u"general"_s);
    QVERIFY(c.visitLocations.peek().isEmpty());
}

int main(int argc, char **argv)
{
    // Created before the test object and alive until the run ends, since the tests rely on its
    // event loop for their waits.
    QApplication app(argc, argv);
    TestAddTaskController test;
    return testsupport::execInMachineZones(test, argc, argv);
}

#include "tst_add_task_controller.moc"
