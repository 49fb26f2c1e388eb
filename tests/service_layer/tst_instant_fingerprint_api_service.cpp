/*
 * Checks instant fingerprint requests, from an admin creating a batch to the employee answering
 * and the branch log showing it. One test plays this whole path on the dev server by signing in as
 * one role after the other, with the database table emptied first so that the counts are exact.
 * The scripted tests fix the exact request texts and how far malformed answers are tolerated,
 * which differs between the log and the pending list. The clock is shared state that one test
 * fixes and cleanup releases.
 */
#include "core/api_exception.h"
#include "service_layer/instant_fingerprint_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include "database.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTimeZone>

#include "platform/clock.h"

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

namespace {

// Builds a real JPEG in memory, so the tests need no image file. Base64 is plain ASCII, so the
// Latin-1 conversion loses nothing.
QString facePhotoBase64()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device that is open for writing.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

class InstantFingerprintApiServiceTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    InstantFingerprintApiServiceTest()
        : StandInTest(true)
    { }

private:
    InstantFingerprintApiService _service;

    QString mainBranchId() const { return QString::fromStdString(testsupport::DevServerHttp(*_server).demoBranchId()); }

private Q_SLOTS:
    // Runs after every test function and data row. Without it, the time fixed in
    // logQueryAndLenientAnswer would stay in force for the tests that follow.
    void cleanup() { testsupport::TestClock::reset(); }

    void requestIsAnsweredAndLogged()
    {
        // The demo's own requests of the day aside.
        devserver::Database(_server->dbPath().toStdString()).execute("DELETE FROM instant_fingerprint_requests");
        ApiTestEnvironment env(_server->baseUrl());
        // The token is kept because the direct /auth/me request below does not go through the
        // service and has to carry it itself.
        const QString employeeToken = env.signInAs(*_server, "employee");
        const testsupport::DevServerHttp http(*_server);
        const QString employeeId = QString::fromStdString(
            http.get("/auth/me", employeeToken.toStdString()).json["employee_id"].get<std::string>());

        // From here on the admin is signed in; the order of the sign-ins decides on whose behalf
        // the next service calls run.
        env.signInAs(*_server, "org_admin");
        const QString branch = mainBranchId();
        // With the last argument false, the batch goes to the listed employee alone, hence exactly
        // one created and one notified. The branch ID is padded to show that it is trimmed.
        const InstantFingerprintCreateResult created
            = awaitTask(_service.createBatch(u" "_s + branch + u" "_s, 10, {employeeId}, 2500, false));
        QCOMPARE(created.created, 1);
        QCOMPARE(created.notified, 1);

        env.signInAs(*_server, "employee");
        const QList<InstantFingerprintAssignmentRow> pending = awaitTask(_service.fetchMyPending());
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending.at(0).durationMinutes, 10);
        // Ten minutes are 600 seconds; asking for more than 540 leaves the test up to a minute
        // between creating and reading.
        QVERIFY(pending.at(0).remainingSeconds > 9 * 60);
        // Both the ID and the photo are padded, the photo with a trailing newline as well, and
        // must still be accepted.
        const InstantFingerprintAssignmentRow verified
            = awaitTask(_service.verify(u" "_s + pending.at(0).id + u" "_s, u"  "_s + facePhotoBase64() + u"\n"_s));
        QCOMPARE(verified.id, pending.at(0).id);
        QVERIFY(awaitTask(_service.fetchMyPending()).isEmpty());

        env.signInAs(*_server, "org_admin");
        // The day comes from the server's clock, not the machine's, because the log is selected by
        // the server's work date and the two can differ around midnight.
        const QString today = QString::fromStdString(_server->clock().orgDate());
        const InstantFingerprintLogPageData log = awaitTask(_service.fetchBranchLog(branch, u"completed"_s, today));
        QCOMPARE(log.summary.total, 1);
        QCOMPARE(log.summary.completed, 1);
        QCOMPARE(log.summary.completedPercent, 100);
        QCOMPARE(log.items.size(), 1);
        QCOMPARE(log.items.at(0).status, u"completed"_s);
        QVERIFY(!log.items.at(0).employeeName.isEmpty());
        // The two-minute margin allows for slow runs but still catches a time read in the wrong
        // zone, which would be off by far more.
        QVERIFY(qAbs(log.items.at(0).createdAt.secsTo(platform::Clock::nowUtc())) < 120);
        // The same day with another status gives nothing, so the status filter really selects.
        QVERIFY(awaitTask(_service.fetchBranchLog(branch, u"missed"_s, today)).items.isEmpty());
    }

    void verificationRefusesWhatIsNoPhoto()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "employee");
        try {
            (void)awaitTask(_service.verify(u"no-such-request"_s, facePhotoBase64()));
            QFAIL("an unknown request was verified");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), u"طلب البصمة غير موجود"_s);
        }
        // An ID of spaces trims to nothing and gets its own message, different from the one for an
        // unknown ID.
        QCOMPARE(
            testsupport::failureOf(_service.verify(u"   "_s, facePhotoBase64())), u"معرّف فارغ: لا يمكن إرسال الطلب"_s);
    }

    void batchBodyKeepsItsKeysInOrder_data()
    {
        QTest::addColumn<std::optional<double>>("deduction");
        QTest::addColumn<QByteArray>("body");
        // The closing brace is missing on purpose: a row either closes the object or first appends
        // the deduction as its last key.
        const QByteArray head = R"({"branch_id":"b1","duration_minutes":5,"target_all":true,"employee_ids":["e1"])";
        QTest::newRow("deduction above 0")
            << std::optional<double>(1500.0) << head + R"(,"fixed_deduction_amount":1500.0})";
        // Zero and negative amounts are treated like no deduction: the key is left out, not sent
        // as 0.
        QTest::newRow("deduction of 0 is left out") << std::optional<double>(0.0) << head + "}";
        QTest::newRow("negative deduction is left out") << std::optional<double>(-5.0) << head + "}";
        QTest::newRow("no deduction") << std::optional<double>() << head + "}";
    }

    void batchBodyKeepsItsKeysInOrder()
    {
        QFETCH(std::optional<double>, deduction);
        QFETCH(QByteArray, body);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(200, R"({"created": 3, "notified": 2})"));
        // Targeting everyone does not drop the employee list; the expected body holds both
        // target_all and employee_ids.
        const auto result = awaitTask(_service.createBatch(u" b1 "_s, 5, {u"e1"_s}, deduction, true));
        QCOMPARE(result.created, 3);
        COMPARE_JSON_BODY(peer.lastRequest().body, body.toStdString());
    }

    void logQueryAndLenientAnswer()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // Fixing the time lets the fallback for a blank created_at be compared exactly further
        // down.
        platform::Clock::setFixed(QDateTime(QDate(2026, 5, 1), QTime(6, 0), QTimeZone::utc()));
        // Of the four entries the number 5 is dropped, which leaves three rows; the others lack
        // fields on purpose to show the defaults.
        peer.setAnswer(jsonAnswer(200, R"({"items": [{"id": 1}, 5, {"employee_name": "وسام", "status": "missed",
            "created_at": "2026-04-30T08:00:00"}, {"created_at": "   "}]})"));
        const InstantFingerprintLogPageData log
            = awaitTask(_service.fetchBranchLog(u" b1 "_s, u"all"_s, u" 2026-04-30 "_s));
        // The call names neither page nor limit; the service fills in 1 and 50. The branch and the
        // date arrive trimmed.
        QCOMPARE(peer.lastRequest().target,
            QByteArray("/instant-fingerprint/log?branch_id=b1&work_date=2026-04-30&status=all&page=1&limit=50"));
        QCOMPARE(log.items.size(), 3);
        QCOMPARE(log.items.at(0).employeeName, u"—"_s);
        QCOMPARE(log.items.at(0).status, u"pending"_s);
        QCOMPARE(log.items.at(1).createdAt, QDateTime(QDate(2026, 4, 30), QTime(8, 0), QTimeZone::utc()));
        // A time of only spaces becomes the current time instead of an invalid one.
        QCOMPARE(log.items.at(2).createdAt, platform::Clock::nowUtc());
        QCOMPARE(log.summary.total, 0);

        peer.setAnswer(jsonAnswer(200, R"({"summary": {"total": 3, "completed": 2, "completed_percent": 66.7}})"));
        // The percentage is cut off, not rounded: 66.7 gives 66.
        QCOMPARE(awaitTask(_service.fetchBranchLog(u"b1"_s, u"all"_s, u"2026-04-30"_s)).summary.completedPercent, 66);
        // Here the tolerance ends: missing items are accepted, as the answer before shows, but
        // items of the wrong type throw.
        peer.setAnswer(jsonAnswer(200, R"({"items": {}})"));
        QVERIFY_THROWS_EXCEPTION(
            ApiParseError, (void)awaitTask(_service.fetchBranchLog(u"b1"_s, u"all"_s, u"2026-04-30"_s)));
    }

    // A row count of -1 stands for an answer that must throw; other values are the number of rows
    // expected.
    void pendingAnswerThatIsNoListGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("rows");
        // The pending list must be the top level of the answer; an items key is not unwrapped, so
        // the entry inside is ignored without an error.
        QTest::newRow("an object") << QByteArray(R"({"items": [{"id": "a"}]})") << 0;
        QTest::newRow("a list") << QByteArray(R"([{"id": "a", "duration_minutes": 3, "remaining_seconds": 99.9}])")
                                << 1;
        // Stricter than the log, which skips entries that are no objects: a single text in the
        // list makes the whole call fail.
        QTest::newRow("a list holding a text fails") << QByteArray(R"(["a"])") << -1;
    }

    void pendingAnswerThatIsNoListGivesNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(200, body));
        if (rows < 0) {
            QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)awaitTask(_service.fetchMyPending()));
            // The throwing case is complete; going on would await the same failing call outside
            // the check.
            return;
        }
        const auto pending = awaitTask(_service.fetchMyPending());
        QCOMPARE(pending.size(), rows);
        if (rows == 1)
            QCOMPARE(pending.at(0).remainingSeconds, 99);
    }
};

// QImage works without a GUI application, so the core application object is enough even for making
// the photo.
QTEST_GUILESS_MAIN(InstantFingerprintApiServiceTest)
#include "tst_instant_fingerprint_api_service.moc"
