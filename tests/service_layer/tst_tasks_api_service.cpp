#include "core/api_exception.h"
#include "core/corvantile_api_client.h"
#include "core/organization_timezone.h"
#include "platform/clock.h"
#include "service_layer/tasks_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::failureOf;

namespace {

// ordered_json keeps keys in the order they were sent, so a test can check the order as well as
// the set. Plain nlohmann::json would sort them.
QStringList keysOf(const std::string &body)
{
    QStringList keys;
    const auto object = nlohmann::ordered_json::parse(body);
    for (const auto &item : object.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

// The radius is fixed at 100 metres, so the check-in test can choose positions clearly inside or
// outside a stop.
VisitLocation stop(const QString &id, double lat, double lng, const QString &label)
{
    VisitLocation s;
    s.id = id;
    s.lat = lat;
    s.lng = lng;
    s.label = label;
    s.radiusMeters = 100;
    return s;
}

} // namespace

// Qt Test runs initTestCase first, then the test slots in the order declared, then
// cleanupTestCase. The ids, the due date and the manager session from setup carry over from one
// test to the next.
class TestTasksApiService final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void taskLifeCycle();
    void recurringSeriesChangesAndGoesTogether();
    void poolTaskBelongsToTheBranch();
    void visitCheckInNeedsThePosition();
    void employeeChangesOnlyTheirProgress();

private:
    // Signing in replaces the stored session, so requests made after this call go out as the
    // manager until _asEmployee() is called.
    void _asManager() { testsupport::signInToDemo(u"email"_s, u"manager@rafidain-demo.iq"_s, u"Manager#2026"_s); }
    void _asEmployee() { testsupport::signInToDemo(u"employee_number"_s, u"1004"_s, u"Staff#1004"_s); }

    // Held by pointer because it needs the server's base URL, which exists only once initTestCase
    // has started the server.
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    QString _employeeId;
    QString _branchId;
    TasksApiService _tasks;
    QDateTime _due;
};

void TestTasksApiService::initTestCase()
{
    // Request recording must be on for the lastRequest() checks in the tests below.
    startStandIn(true, [](devserver::ServerOptions &options) {
        options.keepAliveTimeoutSeconds = 1;
        options.recordRequests = true;
    });
    // Must come before the first sign-in: it sets the client's base URL and opens the store in a
    // temporary directory.
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    // Signing in as the employee first lets /auth/me supply the employee id, and the employee
    // record then supplies the branch id.
    _asEmployee();
    _employeeId = testsupport::signedInEmployeeId();
    const ApiResponse me = awaitTask(CorvantileApiClient::get(u"/employees/"_s + _employeeId, true));
    _branchId = json::text(me.jsonObject(), "branch_id");
    QVERIFY(!_branchId.isEmpty());
    _asManager();
    // Two days ahead in UTC, so a task completed during the run is not late.
    _due = platform::Clock::nowUtc().addDays(2);
}

void TestTasksApiService::cleanupTestCase()
{
    // Teardown reverses setup: connections are closed while the server still runs, then the client
    // settings are reset, and the server goes last.
    testsupport::closeConnectionsOnceSettled();
    _env.reset();
    _server.reset();
}

void TestTasksApiService::taskLifeCycle()
{
    // The title has blanks around it and the description is nothing but blanks. The title must
    // come back trimmed and the description must be absent.
    const TaskListRow created
        = awaitTask(_tasks.createTask(_employeeId, u"  جرد المخزن  "_s, u"   "_s, _due, 2500, u"general"_s));
    QCOMPARE(created.title, u"جرد المخزن"_s);
    QCOMPARE(created.status, u"pending"_s);
    QCOMPARE(created.employeeId, _employeeId);
    QVERIFY(created.assigneeName.has_value());
    QVERIFY(!created.description.has_value());
    QCOMPARE(created.deductionAmount, 2500.0);
    // Compared in whole seconds, so a difference in milliseconds or in time zone representation
    // does not fail the test.
    QCOMPARE(created.dueDate.toSecsSinceEpoch(), _due.toSecsSinceEpoch());
    // The exact key list proves that the blank description was left out of the request, not sent
    // as an empty string.
    QCOMPARE(keysOf(_server->lastRequest("POST", "/tasks")->body),
        (QStringList {u"employee_id"_s, u"title"_s, u"due_date"_s, u"deduction_amount"_s, u"kind"_s}));

    const TaskListRow fetched = awaitTask(_tasks.fetchTask(created.id));
    QCOMPARE(fetched.id, created.id);

    // No status is passed here; the call moves the task from pending to in_progress.
    const TaskListRow started = awaitTask(_tasks.updateTaskStatus(created.id));
    QCOMPARE(started.status, u"in_progress"_s);

    // An edit treats blanks differently from creation: the blank description is sent as "" and the
    // zero deduction as 0.0, because both are deliberate new values. Fields left unset in
    // TaskUpdate do not appear in the body.
    TaskUpdate edit;
    edit.description = u"   "_s;
    edit.deductionAmount = 0;
    const TaskListRow waived = awaitTask(_tasks.updateTask(created.id, edit));
    QCOMPARE(waived.deductionAmount, 0.0);
    COMPARE_JSON_BODY_ANY_ORDER(_server->lastRequest("PATCH", "/tasks/" + created.id.toStdString())->body,
        R"({"deduction_amount":0.0,"description":""})");

    TaskUpdate done;
    done.status = u"completed"_s;
    done.completionNote = u"  تم الجرد  "_s;
    const TaskListRow completed = awaitTask(_tasks.updateTask(created.id, done));
    QCOMPARE(completed.status, u"completed"_s);
    QCOMPARE(completed.completionNote, std::optional(u"تم الجرد"_s));
    QVERIFY(completed.completedAt.has_value());
    QVERIFY(!completed.completedLate);

    // The branch argument is empty, so the query below carries employee_id but no branch filter. A
    // single page of up to 100 rows holds the result.
    const TasksListResult mine = awaitTask(_tasks.fetchAllTasks({}, _employeeId));
    QVERIFY(
        std::any_of(mine.items.begin(), mine.items.end(), [&](const TaskListRow &t) { return t.id == created.id; }));
    QCOMPARE(mine.pages, 1);
    QCOMPARE(QString::fromStdString(_server->lastRequest("GET", "/tasks")->query),
        u"page=1&limit=100&employee_id="_s + _employeeId);

    // deleteTask gives the number of tasks removed, here 1; fetching the same id must then fail
    // with the "not found" message.
    QCOMPARE(awaitTask(_tasks.deleteTask(created.id)), 1);
    QVERIFY(failureOf(_tasks.fetchTask(created.id)).contains(u"المهمة غير موجودة"_s));
}

void TestTasksApiService::recurringSeriesChangesAndGoesTogether()
{
    // One task is created for each due date, so three dates give three rows, each carrying a
    // series count of 3.
    const QList<TaskListRow> series = awaitTask(_tasks.createRecurringTasks(
        _employeeId, u"تقرير يومي"_s, u"قبل الخامسة"_s, {_due, _due.addDays(1), _due.addDays(2)}, 1000, u"general"_s));
    QCOMPARE(series.size(), 3);
    for (const TaskListRow &task : series) {
        QVERIFY(task.isPartOfRecurringSeries());
        QCOMPARE(task.recurringSeriesCount, std::optional<qint64>(3));
    }
    // The rename goes through the middle task with the series scope, and the loop below refetches
    // all three to show that its neighbours changed too.
    TaskUpdate rename;
    rename.title = u"تقرير المبيعات"_s;
    rename.scope = u"series"_s;
    (void)awaitTask(_tasks.updateTask(series[1].id, rename));
    // The recorded path excludes the query string, so the scope is checked separately in query.
    QCOMPARE(_server->lastRequest("PATCH", "/tasks/" + series[1].id.toStdString())->query, std::string("scope=series"));
    for (const TaskListRow &task : series)
        QCOMPARE(awaitTask(_tasks.fetchTask(task.id)).title, u"تقرير المبيعات"_s);

    // Deleting through the first task with the series scope removes the whole series, hence 3 and
    // not 1.
    QCOMPARE(awaitTask(_tasks.deleteTask(series[0].id, u"series"_s)), 3);
}

void TestTasksApiService::poolTaskBelongsToTheBranch()
{
    // Both an amount (5000) and points (20) are passed, but the mode is points, so the row must
    // hold the 20 points and no amount. A pool task has a branch and no assignee.
    const TaskListRow pool
        = awaitTask(_tasks.createPoolTask(_branchId, u"ترتيب الرفوف"_s, {}, _due, 0, u"points"_s, 5000.0, 20.0));
    QVERIFY(pool.isPool);
    QVERIFY(pool.employeeId.isEmpty());
    QCOMPARE(pool.rewardMode, u"points"_s);
    QCOMPARE(pool.rewardPoints, std::optional(20.0));
    QVERIFY(!pool.rewardAmountIqd.has_value()); // the amount is sent only in the amount mode
    const TasksListResult branch = awaitTask(_tasks.fetchAllTasks(_branchId));
    QVERIFY(
        std::any_of(branch.items.begin(), branch.items.end(), [&](const TaskListRow &t) { return t.id == pool.id; }));
}

void TestTasksApiService::visitCheckInNeedsThePosition()
{
    // The first label has 250 letters and must come back as 200 characters: 199 letters and an
    // ellipsis (U+2026). The short label of the second stop is there for contrast.
    const TaskListRow visit = awaitTask(_tasks.createTask(_employeeId, u"زيارة عميل"_s, {}, _due, 0, u"visit"_s,
        {stop(u"a"_s, 33.3000, 44.4000, QString(250, u'ع')), stop(u"b"_s, 33.3100, 44.4100, u"المخزن"_s)}));
    QCOMPARE(visit.kind, u"visit"_s);
    QCOMPARE(visit.visitLocations.size(), 2);
    QCOMPARE(visit.visitLocations[0].label->size(), 200);
    QVERIFY(visit.visitLocations[0].label->endsWith(QChar(0x2026)));

    _asEmployee();
    const QString face = QString::fromLatin1(QByteArray::fromStdString(testsupport::encodedImage("JPEG")).toBase64());
    // The position is within the first stop's radius, so this refusal concerns the image alone.
    QCOMPARE(failureOf(_tasks.checkInVisitTaskWithFace(u"AAAA"_s, u"a"_s, visit.id, 33.3001, 44.4001)),
        u"صورة الوجه غير صالحة"_s);
    // Here the image is valid but the position is 0.1 degrees off in both directions, over ten
    // kilometres from a stop with a 100 metre radius.
    const QString away = failureOf(_tasks.checkInVisitTaskWithFace(face, u"a"_s, visit.id, 33.4, 44.5));
    QCOMPARE(away, u"أنت خارج نطاق موقع الزيارة"_s);
    // An offset of 0.0001 degrees is roughly 15 metres, well inside the radius. The first check-in
    // also moves the task from pending to in_progress.
    const TaskListRow first = awaitTask(_tasks.checkInVisitTaskWithFace(face, u"a"_s, visit.id, 33.3001, 44.4001));
    QCOMPARE(first.visitedLocationIds, QStringList {u"a"_s});
    QCOMPARE(first.nextUncheckedVisitStop()->id, u"b"_s);
    QCOMPARE(first.status, u"in_progress"_s);
    // The last stop leaves the task open: it is completed by a status change.
    const TaskListRow last = awaitTask(_tasks.checkInVisitTaskWithFace(face, u"b"_s, visit.id, 33.3100, 44.4100));
    QVERIFY(last.visitStopsAllDone());
    QCOMPARE(last.status, u"in_progress"_s);
    QVERIFY(!last.completedAt.has_value());
    // The next test creates its task as the manager, so the session is switched back.
    _asManager();
}

void TestTasksApiService::employeeChangesOnlyTheirProgress()
{
    // Created while the manager is signed in; the steps after it run as the assigned employee, who
    // may report progress but not retitle or delete.
    const TaskListRow task = awaitTask(_tasks.createTask(_employeeId, u"تصوير الواجهة"_s, {}, _due, 0, u"general"_s));
    _asEmployee();
    TaskUpdate retitle;
    retitle.title = u"عنوان آخر"_s;
    QCOMPARE(failureOf(_tasks.updateTask(task.id, retitle)), u"ليست لديك صلاحية لهذا الإجراء"_s);

    QTemporaryDir dir;
    const QString photo = dir.filePath(u"front.png"_s);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(photo));
    // The upload only returns a server-relative path. The update below attaches it to the task by
    // sending it together with the completed status.
    const QString url = awaitTask(_tasks.uploadTaskCompletionImage(photo, task.id));
    QVERIFY2(url.startsWith(u"/uploads/"_s), qPrintable(url));
    TaskUpdate done;
    done.status = u"completed"_s;
    done.completionImageUrl = url;
    QCOMPARE(awaitTask(_tasks.updateTask(task.id, done)).completionImageUrl, std::optional(url));
    QCOMPARE(failureOf(_tasks.deleteTask(task.id)), u"ليست لديك صلاحية لهذا الإجراء"_s); // 403
    _asManager();
}

// Runs without a GUI application, which is enough because QImage needs none. The moc include below
// is required since the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTasksApiService)
#include "tst_tasks_api_service.moc"
