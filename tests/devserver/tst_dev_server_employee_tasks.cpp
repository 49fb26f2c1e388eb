#include "database.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"

#include <QByteArray>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using Json = nlohmann::ordered_json;

namespace {

// fromStdString takes the length from the string, so picture bytes with zeros among them are
// encoded whole.
std::string base64(const std::string &bytes)
{
    return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

// The first task of the list whose title is given.
Json taskTitled(const DevServerHttp &http, const std::string &token, const std::string &title)
{
    // One page of at most 100 tasks is searched; a title beyond it counts as not found.
    const Json list = http.get("/tasks?limit=100", token).json;
    for (const Json &task : list["items"])
        if (task["title"] == title)
            return task;
    // A null for an unknown title; the callers check is_object() before they read a field.
    return Json();
}

} // namespace

// The stand-in's rules for the employee's own tasks: who may change a task, no re-opening of a completed one, and
// the visit check-in with its photo, its attendance record and the last stop.
class TestDevServerEmployeeTasks final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void completedTaskIsNotReopened_data()
    {
        QTest::addColumn<std::string>("role");
        QTest::addColumn<std::string>("status");
        QTest::newRow("assignee back to pending") << std::string("employee") << std::string("pending");
        QTest::newRow("assignee back to in progress") << std::string("employee") << std::string("in_progress");
        // With this row the rule is seen to depend on the task's state and not on who asks.
        QTest::newRow("manager back to pending") << std::string("org_admin") << std::string("pending");
    }
    void completedTaskIsNotReopened()
    {
        QFETCH(std::string, role);
        QFETCH(std::string, status);
        const DevServerHttp http(*_server);
        const std::string token = http.signInAs(role);
        // Looked up with the employee's token in each row, also when the manager sends the change,
        // because the task is the employee's.
        const Json done = taskTitled(http, http.signInAs("employee"), "إيداع النقد في المصرف");
        QVERIFY(done.is_object());
        QVERIFY(done["status"] == Json("completed"));
        const auto reply = http.patch("/tasks/" + done["id"].get<std::string>(), {{"status", status}}, token);
        QCOMPARE(reply.status, 409);
        const Json after = http.get("/tasks/" + done["id"].get<std::string>(), token).json;
        QVERIFY(after["status"] == Json("completed"));
        // The time of completion must stay as well; a task that was opened and closed again would
        // carry a new one.
        QVERIFY(after["completed_at"] == done["completed_at"]);
    }

    void anotherEmployeeIsRefused()
    {
        const DevServerHttp http(*_server);
        const Json own = taskTitled(http, http.signInAs("employee"), "تحضير كشف الرواتب المبدئي");
        QVERIFY(own.is_object());
        const std::string path = "/tasks/" + own["id"].get<std::string>();
        const std::string colleague = http.signIn("employee_number", "1002", "Staff#1002");
        QVERIFY(!colleague.empty());
        QCOMPARE(http.patch(path, {{"status", "in_progress"}}, colleague).status, 403);
        // A real JPEG, so that the picture itself gives no ground for a refusal.
        QCOMPARE(http.upload(path + "/completion-image", "file", "proof.jpg", testsupport::encodedImage("JPEG"),
                         "image/jpeg", colleague)
                     .status,
            403);
        // Read back as the owner: the task is still pending, so the refused change was not
        // applied.
        QVERIFY(http.get(path, http.signInAs("employee")).json["status"] == Json("pending"));
    }

    void demoEmployeeHasEveryKindOfTask()
    {
        const DevServerHttp http(*_server);
        const Json list = http.get("/tasks?limit=100", http.signInAs("employee")).json;
        // As a set it asks for each of the three states at least once and for no other, and leaves
        // open how many tasks are in each.
        QSet<QString> statuses;
        int withProof = 0;
        int late = 0;
        for (const Json &task : list["items"]) {
            statuses.insert(QString::fromStdString(task["status"].get<std::string>()));
            withProof += task["completion_note"].is_string() && task["completion_image_url"].is_string() ? 1 : 0;
            // Compared as Json, not converted to bool, so a null counts as not late instead of
            // throwing.
            late += task["completed_late"] == Json(true) ? 1 : 0;
        }
        QCOMPARE(statuses, (QSet<QString> {u"pending"_s, u"in_progress"_s, u"completed"_s}));
        // The exact counts hold because the tests that run before this one send only changes that
        // are refused.
        QCOMPARE(withProof, 1);
        QCOMPARE(late, 1);
    }

    // The delegate's round of three stops, the first one visited: a photo that is no JPEG is refused; the next
    // stop records the day's check-in; the last one leaves the task in progress with every stop visited.
    void visitCheckInAtEachStop()
    {
        const DevServerHttp http(*_server);
        const std::string delegate = http.signIn("employee_number", "1003", "Staff#1003");
        QVERIFY(!delegate.empty());
        const Json round = taskTitled(http, delegate, "جولة توزيع العينات");
        QVERIFY(round.is_object());
        const std::string path = "/tasks/" + round["id"].get<std::string>() + "/visit/checkin";
        devserver::Database db(_server->dbPath().toStdString());
        // Starts the delegate without attendance, so that the next stop has a check-in to record.
        db.execute("DELETE FROM attendance WHERE employee_id = ?", {round["employee_id"]});
        const Json stops = round["visit_locations"];
        // Sends the stop's own coordinates, so the distance to it gives no cause for a refusal.
        const auto body = [&](std::size_t stop, const std::string &image) {
            return Json {{"location_id", stops[stop]["id"]}, {"lat", stops[stop]["lat"]}, {"lng", stops[stop]["lng"]},
                {"image_base64", image}};
        };
        const std::string jpeg = base64(testsupport::encodedImage("JPEG"));
        // The bad pictures go first and must leave the stop unvisited; otherwise the good check-in
        // below would answer 409 in place of 200.
        QCOMPARE(http.post(path, body(1, base64("not a picture")), delegate).status, 400);
        QCOMPARE(http.post(path, body(1, base64(testsupport::encodedImage("PNG"))), delegate).status, 400);
        // The same body succeeds next with the delegate's token, so the caller alone makes the
        // difference.
        QCOMPARE(http.post(path, body(1, jpeg), http.signInAs("employee")).status, 403);

        const auto second = http.post(path, body(1, jpeg), delegate);
        QCOMPARE(second.status, 200);
        QVERIFY(second.json["attendance_recorded"] == Json(true));
        QVERIFY(second.json["status"] == Json("in_progress"));
        QCOMPARE(db.query("SELECT id FROM attendance WHERE employee_id = ? AND attendance_type = 'check_in'",
                       {round["employee_id"]})
                     .size(),
            std::size_t(1));
        // A stop is visited once: the body that has just succeeded now conflicts with the recorded
        // visit.
        QCOMPARE(http.post(path, body(1, jpeg), delegate).status, 409);

        const auto last = http.post(path, body(2, jpeg), delegate);
        QCOMPARE(last.status, 200);
        // The day's check-in was recorded at the stop before, so this one adds none.
        QVERIFY(last.json["attendance_recorded"] == Json(false));
        QVERIFY(last.json["status"] == Json("in_progress"));
        // Stop 0 came visited with the demo data, and stops 1 and 2 were visited here. That alone
        // does not complete the task, so completed_at stays null.
        QVERIFY(last.json["visit_locations_done"] == last.json["visit_locations_total"]);
        QVERIFY(last.json["completed_at"].is_null());
    }
};

QTEST_GUILESS_MAIN(TestDevServerEmployeeTasks)
#include "tst_dev_server_employee_tasks.moc"
