#include "core/api_exception.h"
#include "core/organization_timezone.h"
#include "database.h"
#include "platform/clock.h"
#include "rules/daily_wage_attendance.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/notifications_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::failureOf;
using Json = nlohmann::ordered_json;

class TestNotificationsAttendanceServices final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void alertReachesOnlyItsRecipient();
    void broadcastGoesToEveryoneInScope();
    void oneRecipientByAccountOrEmployee_data();
    void oneRecipientByAccountOrEmployee();
    void managerAddsAndCancelsADayRecord();
    void employeeRecordsOwnAttendance();

private:
    // The JSON body of the last request with this method and path, keys in the order sent.
    Json sentBody(const std::string &method, const std::string &path) const
    {
        // Returns the latest match, so read it before making another call with the same method and
        // path.
        return _server->lastRequestJson(method, path);
    }
    // The manager signs in by email and the employees by number. Either helper replaces the
    // current account, so ids that belong to a session must be read before switching.
    void _asManager() { testsupport::signInToDemo(u"email"_s, u"manager@rafidain-demo.iq"_s, u"Manager#2026"_s); }
    void _asEmployee(const QString &number)
    {
        testsupport::signInToDemo(u"employee_number"_s, number, u"Staff#"_s + number);
    }

    // Built from the server's address, so it can only be created once the server runs, and it is
    // released before the server is.
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    NotificationsApiService _notifications;
    AttendanceApiService _attendance;
};

void TestNotificationsAttendanceServices::initTestCase()
{
    startStandIn(true, [](devserver::ServerOptions &options) {
        options.keepAliveTimeoutSeconds = 1;
        // sentBody and the lastRequest checks read from this record.
        options.recordRequests = true;
    });
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
}

void TestNotificationsAttendanceServices::cleanupTestCase()
{
    // The order matters: replies settle and connections close first, then the client environment
    // goes, and the server goes last, so that no client object outlives the server it talks to.
    testsupport::closeConnectionsOnceSettled();
    _env.reset();
    _server.reset();
}

// Measures two employees around one alert from the manager: 1002 must gain exactly one unread
// notification and 1003 none. Starting from the counts found at the beginning keeps the demo's own
// notifications out of the result.
void TestNotificationsAttendanceServices::alertReachesOnlyItsRecipient()
{
    _asEmployee(u"1002"_s);
    // Read from the current session, so this has to happen while 1002 is still signed in.
    const QString recipient = testsupport::signedInUserId();
    const qint64 unreadBefore = awaitTask(_notifications.fetchUnreadNotificationsCount());
    _asEmployee(u"1003"_s);
    const qint64 otherBefore = awaitTask(_notifications.fetchUnreadNotificationsCount());

    _asManager();
    // The text has spaces on both sides and the body checked below has none, which pins the
    // trimming. The title is no argument: the service supplies a fixed one.
    awaitTask(_notifications.createNotification(u"  راجع قائمة المهام  "_s, recipient));
    // Json is an ordered_json, whose objects are equal only if their keys come in the same order,
    // so this pins the order as well as the values. The dump is printed on failure.
    QVERIFY2(sentBody("POST", "/notifications")
            == Json({{"title", "تنبيه من الإدارة"}, {"body", "راجع قائمة المهام"},
                {"recipient_user_id", recipient.toStdString()}}),
        sentBody("POST", "/notifications").dump().c_str());

    _asEmployee(u"1003"_s);
    QCOMPARE(awaitTask(_notifications.fetchUnreadNotificationsCount()), otherBefore);
    _asEmployee(u"1002"_s);
    QCOMPARE(awaitTask(_notifications.fetchUnreadNotificationsCount()), unreadBefore + 1);
    const NotificationsListResult page = awaitTask(_notifications.fetchNotifications(1));
    QCOMPARE(page.page, 1);
    QVERIFY(!page.items.isEmpty());
    // This refers into page, a snapshot that later calls do not refresh. Its id stays usable
    // below, but the new read state has to be fetched again.
    const NotificationListRow &newest = page.items.first();
    QCOMPARE(newest.title, u"تنبيه من الإدارة"_s);
    QCOMPARE(newest.body, u"راجع قائمة المهام"_s);
    QCOMPARE(newest.recipientUserId, std::optional(recipient));
    QVERIFY(!newest.isRead);
    // Two minutes of slack, in either direction, for the time the test takes and for small clock
    // differences.
    QVERIFY(qAbs(newest.createdAt.secsTo(platform::Clock::nowUtc())) < 120);

    // The padded id must still find the notification: the unread count falls back to its starting
    // value.
    awaitTask(_notifications.markNotificationRead(u" "_s + newest.id + u" "_s));
    QCOMPARE(awaitTask(_notifications.fetchUnreadNotificationsCount()), unreadBefore);
    QVERIFY(awaitTask(_notifications.fetchNotifications(1)).items.first().isRead);
    // Another user's notification cannot be marked.
    _asEmployee(u"1003"_s);
    // For 1003 the same id is reported as not existing, rather than as forbidden.
    QCOMPARE(failureOf(_notifications.markNotificationRead(newest.id)), u"الإشعار غير موجود"_s);
    // Creating notifications is refused to an employee, and the refusal arrives as a permission
    // message.
    QCOMPARE(
        failureOf(_notifications.createNotification(u"x"_s, recipient)), u"ليست لديك صلاحية لهذا الإجراء"_s); // 403
}

void TestNotificationsAttendanceServices::broadcastGoesToEveryoneInScope()
{
    _asManager();
    // Without a recipient the key is left out of the body altogether, not sent as null or as an
    // empty string.
    awaitTask(_notifications.createNotification(u"اجتماع الساعة العاشرة"_s, {}));
    QVERIFY2(
        sentBody("POST", "/notifications") == Json({{"title", "تنبيه من الإدارة"}, {"body", "اجتماع الساعة العاشرة"}}),
        sentBody("POST", "/notifications").dump().c_str());
    for (const QString &number : {u"1005"_s, u"1010"_s}) {
        _asEmployee(number);
        // value(0) gives a default row if the list is empty, so a missing broadcast fails on the
        // text below instead of reading past the end.
        const NotificationListRow newest = awaitTask(_notifications.fetchNotifications(1)).items.value(0);
        QCOMPARE(newest.body, u"اجتماع الساعة العاشرة"_s);
        QVERIFY(!newest.recipientUserId.has_value()); // listed under the system filter
    }
}

void TestNotificationsAttendanceServices::oneRecipientByAccountOrEmployee_data()
{
    // Each row names the recipient by a query on the demo data: the id sent, and the account that must get it.
    QTest::addColumn<QString>("recipientSql");
    QTest::addColumn<QString>("accountSql");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("an employee's account")
        << u"SELECT user_id FROM employees WHERE employee_number = '1002'"_s
        << u"SELECT user_id FROM employees WHERE employee_number = '1002'"_s << QString();
    // The id sent is the employee's own, but the notification must be stored for the linked user
    // account, hence two different queries.
    QTest::newRow("an employee with an account, by the employee")
        << u"SELECT id FROM employees WHERE employee_number = '1003'"_s
        << u"SELECT user_id FROM employees WHERE employee_number = '1003'"_s << QString();
    // An empty account query marks a row where nothing may be delivered. Such rows carry the
    // expected refusal text instead.
    QTest::newRow("an employee without an account") << u"SELECT id FROM employees WHERE employee_number = '2001'"_s
                                                    << QString() << u"لا يملك الموظف حساباً لاستلام التنبيهات"_s;
    // It does not matter which suspended account is picked, so the first one found will do.
    QTest::newRow("a suspended account")
        << u"SELECT e.user_id FROM employees e JOIN users u ON u.id = e.user_id WHERE u.is_active = 0 LIMIT 1"_s
        << QString() << u"حساب الموظف موقوف"_s;
    QTest::newRow("the manager, who is nobody's employee")
        << u"SELECT id FROM users WHERE email = 'manager@rafidain-demo.iq'"_s << QString()
        << u"المستلم غير موجود ضمن فروعك"_s;
}

void TestNotificationsAttendanceServices::oneRecipientByAccountOrEmployee()
{
    QFETCH(QString, recipientSql);
    QFETCH(QString, accountSql);
    QFETCH(QString, refusal);
    // Opens the same database file the running server uses, so ids and counts come from storage
    // and not through the API under test.
    devserver::Database db(_server->dbPath().toStdString());
    // Gives an empty string if the query finds no row or its first value is not text, as with a
    // NULL user_id.
    const auto idOf = [&db](const QString &sql) {
        const auto row = db.queryOne(sql.toStdString());
        return row && row->front().is_string() ? QString::fromStdString(row->front().get<std::string>()) : QString();
    };
    const QString recipient = idOf(recipientSql);
    // Stops here if the demo data no longer has the wanted row, because the case would then prove
    // nothing.
    QVERIFY(!recipient.isEmpty());
    // Matches recipient and text together, so the account's other notifications do not count.
    // COUNT(*) gives a row even for zero matches, which is why value() is called without a check.
    const auto countFor = [&db](const QString &account) {
        return db
            .queryOne("SELECT COUNT(*) AS n FROM notifications WHERE recipient_user_id = ? AND body = ?",
                {account.toStdString(), std::string("تفقد جدول اليوم")})
            .value()["n"]
            .get<std::int64_t>();
    };
    const QString account = accountSql.isEmpty() ? QString() : idOf(accountSql);
    // The rows share one message text, so matches may already exist; the check is on the increase.
    const std::int64_t before = account.isEmpty() ? 0 : countFor(account);
    _asManager();
    // Rows that should succeed expect an empty text here, so one comparison covers both outcomes.
    QCOMPARE(failureOf(_notifications.createNotification(u"تفقد جدول اليوم"_s, recipient)), refusal);
    // Refused rows have no account to look at and end with the message check.
    if (!account.isEmpty())
        QCOMPARE(countFor(account), before + 1);
}

// Builds one complete day for an employee, reads it back through the filters, then removes the
// check-out. The number of complete days in the month must go from 1 to 0.
void TestNotificationsAttendanceServices::managerAddsAndCancelsADayRecord()
{
    _asEmployee(u"1011"_s);
    const QString employeeId = testsupport::signedInEmployeeId();
    _asManager();
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // The 1st of this month cannot collide with the demo's last 20 days unless today is early in the month;
    // a day of next month never does.
    const QDate next = QDate(today.year, today.month, 1).addMonths(1).addDays(9);
    const QString date = next.toString(Qt::ISODate);
    // The date is padded here and plain in the next call. Both records must land on the same day,
    // as the list of two below shows.
    awaitTask(_attendance.managerManualCreateAttendance(u"check_in"_s, employeeId, u"08:30"_s, u" "_s + date + u" "_s));
    awaitTask(_attendance.managerManualCreateAttendance(u"check_out"_s, employeeId, u"17:05"_s, date));
    // 409: that day already has its check-out.
    QCOMPARE(failureOf(_attendance.managerManualCreateAttendance(u"check_out"_s, employeeId, u"18:00"_s, date)),
        u"يوجد سجل من هذا النوع لهذا اليوم"_s);

    AttendanceFilter filter;
    filter.employeeId = employeeId;
    // Padded on purpose: the query checked below holds the trimmed date.
    filter.workDateFrom = u"  "_s + date;
    filter.workDateTo = date;
    const AttendanceListResult day = awaitTask(_attendance.fetchAllAttendance(filter));
    // %2 is filled in twice, since both ends of the range are the same day. The whole result fits
    // on one page of 100, so the last recorded request is also the one for page 1.
    QCOMPARE(QString::fromStdString(_server->lastRequest("GET", "/attendance")->query),
        u"page=1&limit=100&employee_id=%1&work_date_from=%2&work_date_to=%2"_s.arg(employeeId, date));
    QCOMPARE(day.items.size(), 2);
    QCOMPARE(day.page, 1);
    QCOMPARE(day.pages, 1);
    for (const AttendanceListRow &row : day.items) {
        QCOMPARE(row.employeeId, employeeId);
        // A work date is a calendar day held as midnight UTC, while a timestamp is a moment in
        // time. The timestamp has to be turned into the organisation's local time before its date
        // can be compared.
        QCOMPARE(row.workDate, QDateTime(next, QTime(0, 0), Qt::UTC));
        QCOMPARE(OrganizationTimezone::dateOnlyOrg(row.timestamp).toQDate(), next);
    }
    // A check-in and a check-out on one day count as one complete day, not two.
    QCOMPARE(countCompleteAttendanceDaysInMonth(day.items, next.year(), next.month()), 1);

    filter.attendanceType = u"check_in"_s;
    const AttendanceListResult arrivals = awaitTask(_attendance.fetchAttendance(25, 1, filter));
    QCOMPARE(arrivals.items.size(), 1);
    // 08:30 was entered as the organisation's wall time, so the stored moment must convert back to
    // exactly that.
    QCOMPARE(OrganizationTimezone::utcToOrgWallNaive(arrivals.items[0].timestamp).time(), QTime(8, 30));

    awaitTask(_attendance.managerManualDeleteAttendance(u"check_out"_s, employeeId, date));
    // A manual record is addressed by employee, type and day, not by a record id.
    QCOMPARE(QString::fromStdString(_server->lastRequest("DELETE", "/attendance/manager-manual")->query),
        u"employee_id=%1&attendance_type=check_out&work_date=%2"_s.arg(employeeId, date));
    // The filter still asks for check-ins, which would hide a check-out that had survived the
    // deletion.
    filter.attendanceType.clear();
    const AttendanceListResult left = awaitTask(_attendance.fetchAllAttendance(filter));
    QCOMPARE(left.items.size(), 1);
    QCOMPARE(countCompleteAttendanceDaysInMonth(left.items, next.year(), next.month()), 0);
}

// Takes an employee through a blank photo, an accepted check-in, two refused check-outs and an
// accepted one. The refused attempts must not stand in the way of the accepted check-out.
void TestNotificationsAttendanceServices::employeeRecordsOwnAttendance()
{
    _asEmployee(u"1012"_s);
    const QString employeeId = testsupport::signedInEmployeeId();
    const std::string id = employeeId.toStdString();
    // Inside the Karrada branch's circle, with a real JPEG.
    const QString photo = QString::fromLatin1(QByteArray::fromStdString(testsupport::encodedImage("JPEG")).toBase64());
    // A photo made only of spaces counts as none: the request still goes out, but without
    // image_base64, as the next check shows.
    QCOMPARE(failureOf(_attendance.createAttendance(u"check_in"_s, employeeId, u"   "_s, 33.3039, 44.4212)),
        u"صورة فارغة"_s);
    QVERIFY2(sentBody("POST", "/attendance")
            == Json({{"employee_id", id}, {"attendance_type", "check_in"}, {"face_verified", false},
                {"latitude", 33.3039}, {"longitude", 44.4212}}),
        sentBody("POST", "/attendance").dump().c_str());
    // The spaces around the photo must be gone from the body, which is compared with the bare
    // base64 text.
    awaitTask(_attendance.createAttendance(u"check_in"_s, employeeId, u" "_s + photo + u" "_s, 33.3039, 44.4212));
    QVERIFY2(sentBody("POST", "/attendance")
            == Json({{"employee_id", id}, {"attendance_type", "check_in"}, {"face_verified", false},
                {"latitude", 33.3039}, {"longitude", 44.4212}, {"image_base64", photo.toStdString()}}),
        sentBody("POST", "/attendance").dump().c_str());
    // This point is nearly six kilometres from the check-in position.
    QCOMPARE(failureOf(_attendance.createAttendance(u"check_out"_s, employeeId, photo, 33.31, 44.36)),
        u"أنت خارج نطاق الفرع"_s);
    // A missing position has its own message, different from being too far away.
    QCOMPARE(failureOf(_attendance.createAttendance(u"check_out"_s, employeeId, photo)),
        u"يجب إرسال الموقع لتسجيل الحضور"_s);
    // About 30 metres from the check-in position, so small movements within the circle are
    // accepted.
    awaitTask(_attendance.createAttendance(u"check_out"_s, employeeId, photo, 33.3041, 44.4214));

    AttendanceFilter today;
    // Only the start of the range is set, and no employee id. The loop below thus shows that an
    // employee gets their own records without asking for them.
    today.workDateFrom = OrganizationTimezone::orgTodayDateOnly().toIsoDate();
    const AttendanceListResult own = awaitTask(_attendance.fetchAllAttendance(today));
    // The two records made above must be present; a lower bound tolerates others from today.
    QVERIFY(own.items.size() >= 2);
    for (const AttendanceListRow &row : own.items)
        QCOMPARE(row.employeeId, employeeId);
    QCOMPARE(failureOf(_attendance.managerManualCreateAttendance(u"check_in"_s, employeeId, u"08:00"_s)),
        u"ليست لديك صلاحية لهذا الإجراء"_s); // 403
    // No photo or position is given either, yet the foreign employee id is what gets reported.
    QCOMPARE(failureOf(_attendance.createAttendance(u"check_in"_s, u"someone-else"_s, {})),
        u"لا يمكنك تسجيل الحضور لموظف آخر"_s);
}

// Runs with an event loop but without a GUI. The .moc include below is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNotificationsAttendanceServices)
#include "tst_notifications_attendance_services.moc"
