// Answers the stand-in never gives (inconsistent paging, 201 where 200 is due, bodies without the expected
// keys): a scripted peer answers, and the test checks what the services sent and made of it.
#include "core/api_exception.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "service_layer/notifications_api_service.h"
#include "service_layer/page_loop.h"
#include "service_layer/tasks_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/scripted_http_peer.h"
#include "support/test_clock.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <tuple>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::failureOf;
using testsupport::ScriptedHttpPeer;

namespace {

// Sends one request with blank input and answers the failure it gave (empty for none).
using BlankAttempt = std::function<QString()>;
// Sends one request and throws what the answer gave; the photo is a small JPEG on disk.
using Send = std::function<void(const QString &photo)>;
// Reads every page of one list and answers how many items it got.
using ReadAll = std::function<qsizetype()>;

// The smallest task record the tests feed to the task list. It stands in the "tasks" rows of
// allPagesReadsStop, where each page carries this same record.
const QByteArray kTask = R"({"id": "t1", "title": "x", "status": "pending"})";

} // namespace

// QTest carries table values in a QVariant, so the function types used as columns are registered
// as meta types. The macro specialises a template and has to stand at global scope, outside the
// anonymous namespace above.
Q_DECLARE_METATYPE(ReadAll)
Q_DECLARE_METATYPE(BlankAttempt)
Q_DECLARE_METATYPE(Send)

class TestServiceAnswerRules final : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before and cleanup() after each data row, not once per test function.
    // Every row thus starts with a new peer and an empty request list, which the request counts
    // rely on.
    void init();
    void cleanup();

    void allPagesReadsStop_data();
    void allPagesReadsStop();
    void pagesAfterTheFirstGoAFewAtATime();
    void deductionsLimitIsClamped_data();
    void deductionsLimitIsClamped();
    void blankIdsSendNothing_data();
    void blankIdsSendNothing();
    void bulkDeleteReadsDeletedAsWholeNumberText_data();
    void bulkDeleteReadsDeletedAsWholeNumberText();
    void onlyStatus200Succeeds_data();
    void onlyStatus200Succeeds();
    void taskAnswersWithDefaults();
    void notificationReadFlagFromTheWire();

private:
    // Sets one standing answer: the peer repeats it for each request until the next call replaces
    // it. The paging test needs this, since one body has to serve every page.
    void _answer(int status, const QByteArray &body)
    {
        ScriptedHttpPeer::Answer answer;
        answer.status = status;
        answer.body = body;
        _peer->setAnswer(answer);
    }
    // Gives the part of the last request target after the question mark. For a target without one,
    // indexOf gives -1 and mid(0) returns the whole target.
    QByteArray _lastQuery() const
    {
        const QByteArray target = _peer->lastRequest().target;
        return target.mid(target.indexOf('?') + 1);
    }

    // Declared before _env, so that even plain member destruction, which runs in reverse order,
    // ends the environment before the peer it points to.
    std::unique_ptr<ScriptedHttpPeer> _peer;
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    // These three services are built once with the test object, before the first init(). Tests
    // that use them therefore depend on a service finding the current environment when a call is
    // made, not when it is constructed.
    FinanceApiService _finance;
    TasksApiService _tasks;
    NotificationsApiService _notifications;
};

void TestServiceAnswerRules::init()
{
    _peer = std::make_unique<ScriptedHttpPeer>();
    // The environment is built from the peer's base URL, so the peer has to exist first.
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_peer->baseUrl());
}

void TestServiceAnswerRules::cleanup()
{
    // Reverse of init(): the environment goes while the peer behind its URL still exists.
    _env.reset();
    _peer.reset();
}

// Crosses eight list reads with four ways of ending, which gives 32 rows. Each read builds its own
// service and returns only a count, so lists that come back bare and lists wrapped in a result
// with items fit the same column.
void TestServiceAnswerRules::allPagesReadsStop_data()
{
    QTest::addColumn<ReadAll>("read");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("pages");
    QTest::addColumn<int>("requests");

    const QByteArray movement = R"({"id": "m", "amount": 5, "created_at": "2025-03-01T10:00:00Z"})";
    const QByteArray record = R"({"id": "r"})";
    const QList<std::tuple<const char *, ReadAll, QByteArray>> reads {
        {"bonuses", [] { return awaitTask(FinanceApiService().fetchAllBonusesForEmployee(u"e 1"_s)).size(); },
            movement},
        {"deductions", [] { return awaitTask(FinanceApiService().getAllSalaryDeductionsByPaging(u"e 1"_s)).size(); },
            movement},
        {"payouts", [] { return awaitTask(FinanceApiService().fetchAllPayoutsForEmployee(u"e 1"_s)).size(); },
            R"({"id": "p", "amount_paid": 5})"},
        {"branches", [] { return awaitTask(BranchesApiService().fetchAllBranches()).items.size(); }, record},
        {"employees", [] { return awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt)).items.size(); },
            record},
        {"attendance", [] { return awaitTask(AttendanceApiService().fetchAllAttendance({})).items.size(); }, record},
        {"attendance a few pages at a time",
            [] { return awaitTask(AttendanceApiService().fetchAllAttendanceInParallel({}, {})).items.size(); }, record},
        {"tasks", [] { return awaitTask(TasksApiService().fetchAllTasks()).items.size(); }, kTask},
    };
    for (const auto &[kind, read, item] : reads) {
        // An empty page ends the read even though the answer still announces 9 pages: one request,
        // no items.
        QTest::addRow("%s: stop at an empty page", kind) << read << QByteArray() << QByteArray("9") << 1;
        QTest::addRow("%s: stop at pages", kind) << read << item << QByteArray("3") << 3;
        // An empty "pages" column makes the test leave the key out of the body. The read then
        // takes the first page as the only one.
        QTest::addRow("%s: no pages stops after page 1", kind) << read << item << QByteArray() << 1;
        // The announced 100 pages must not be fewer than page_loop::kMaxPages, or the read would
        // end at the announced count and this row would no longer show the cap.
        QTest::addRow("%s: stop after the page cap", kind)
            << read << item << QByteArray("100") << int(page_loop::kMaxPages);
    }
}

void TestServiceAnswerRules::allPagesReadsStop()
{
    QFETCH(ReadAll, read);
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, pages);
    QFETCH(int, requests);

    // For item {"id": "r"} and pages 3 the body becomes {"items": [{"id": "r"}], "pages": 3}. The
    // peer sends it for page 1, 2 and 3 alike.
    _answer(200, R"({"items": [)" + item + "]" + (pages.isEmpty() ? QByteArray() : R"(, "pages": )" + pages) + "}");
    const qsizetype got = read();
    QCOMPARE(_peer->requests().size(), requests);
    // Each page holds one item, so the items read equal the requests sent. Repeated ids are not
    // merged, as every page here returns the same record.
    QCOMPARE(got, item.isEmpty() ? 0 : requests);
    // Held in a local because the checks below hand its constData() to QVERIFY2 as the failure
    // text.
    const QByteArray lastQuery = _lastQuery();
    QVERIFY2(lastQuery.contains("page=" + QByteArray::number(requests)), lastQuery.constData());
    QVERIFY2(lastQuery.contains("limit=100"), lastQuery.constData());
}

// Pages 2 to 5 are all asked before any of them answers, and the records come back in page order with the progress
// of each page read.
void TestServiceAnswerRules::pagesAfterTheFirstGoAFewAtATime()
{
    QList<int> answeredBeforeArrival;
    _peer->setResponder([this, &answeredBeforeArrival](const ScriptedHttpPeer::Request &request) {
        // Notes, in order of arrival, how many answers the peer had already written when this
        // request came in. The numbers show which requests were under way together.
        answeredBeforeArrival.append(_peer->answersWritten());
        const QByteArray query = request.target.mid(request.target.indexOf('?') + 1);
        QByteArray page;
        // Matching on the start of each pair picks out the page number wherever it stands in the
        // query; 5 is the length of "page=".
        for (const QByteArray &pair : query.split('&'))
            if (pair.startsWith("page="))
                page = pair.mid(5);
        ScriptedHttpPeer::Answer answer;
        answer.body = R"({"items": [{"id": "r)" + page + R"("}], "pages": 7})";
        // Holding each answer back gives the other requests of the same group time to arrive
        // first. Without the delay an early answer could be counted before its neighbours came in,
        // and the numbers compared below would vary.
        answer.delayMs = 40;
        return answer;
    });
    QList<std::pair<qint64, qint64>> progress;
    const AttendanceListResult all
        = awaitTask(AttendanceApiService().fetchAllAttendanceInParallel({}, [&progress](qint64 read, qint64 total) {
              progress.append({read, total});
          }));
    QStringList ids;
    for (const AttendanceListRow &row : all.items)
        ids.append(row.id);
    QCOMPARE(ids, (QStringList {u"r1"_s, u"r2"_s, u"r3"_s, u"r4"_s, u"r5"_s, u"r6"_s, u"r7"_s}));
    // Page 1 arrives with nothing answered, since its answer has to tell how many pages there are.
    // Pages 2 to 5 each see that one answer. Pages 6 and 7 see 1 + 4 = 5, so the next group starts
    // only when the whole previous one is answered.
    QCOMPARE(answeredBeforeArrival, (QList<int> {0, 1, 1, 1, 1, 5, 5}));
    QCOMPARE(progress, (QList<std::pair<qint64, qint64>> {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}));
}

// The bool column picks the call: true asks for deductions, false for bonuses. The last row is the
// counterexample, where limit 500 and page 0 go out unchanged.
void TestServiceAnswerRules::deductionsLimitIsClamped_data()
{
    QTest::addColumn<bool>("deductions");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<QByteArray>("query");

    QTest::newRow("deductions 500 / page 0 become 100 / 1") << true << 500LL << 0LL << QByteArray("page=1&limit=100");
    QTest::newRow("deductions limit 0 becomes 1") << true << 0LL << 2LL << QByteArray("page=2&limit=1");
    QTest::newRow("deductions in range unchanged") << true << 25LL << 3LL << QByteArray("page=3&limit=25");
    QTest::newRow("bonuses are not clamped") << false << 500LL << 0LL << QByteArray("employee_id=e+1&page=0&limit=500");
}

void TestServiceAnswerRules::deductionsLimitIsClamped()
{
    QFETCH(bool, deductions);
    QFETCH(qint64, limit);
    QFETCH(qint64, page);
    QFETCH(QByteArray, query);

    _answer(200, R"({"items": []})");
    if (deductions) {
        // The blank employee id adds no parameter, so the query is just page and limit. Both
        // services take limit before page while the query has page first; as both are qint64,
        // swapped arguments would still compile.
        const SalaryDeductionsPage result = awaitTask(_finance.getSalaryDeductionsPage(u"  "_s, limit, page));
        QCOMPARE(result.page, std::max<qint64>(page, 1)); // the corrected page when the answer has none
    } else {
        (void)awaitTask(_finance.fetchBonusesPage(u"e 1"_s, limit, page, u"  "_s, u" 2025-03-31 "_s));
        // The bonuses call also passes one blank and one padded date. The blank one is left out
        // and the other is trimmed, so the full query ends in &limit=500&created_to=2025-03-31.
        query += "&created_to=2025-03-31";
    }
    QCOMPARE(_lastQuery(), query);
}

// Two outcomes are covered: deletes and marking as read end quietly (empty failure), while the
// other calls fail with a message of their own. In both cases nothing may reach the peer.
void TestServiceAnswerRules::blankIdsSendNothing_data()
{
    QTest::addColumn<BlankAttempt>("attempt");
    QTest::addColumn<QString>("failure");

    QTest::newRow("delete bonus") << BlankAttempt([] { return failureOf(FinanceApiService().deleteBonus(u"   "_s)); })
                                  << QString();
    QTest::newRow("delete deduction") << BlankAttempt([] { return failureOf(FinanceApiService().deleteDeduction({})); })
                                      << QString();
    // This call returns a count instead of only succeeding, so a count other than 0 is turned into
    // a text such as "deleted 2" to fit the failure column.
    QTest::newRow("bulk delete of blanks gives 0") << BlankAttempt([] {
        const qint64 deleted = awaitTask(FinanceApiService().bulkDeleteDeductions({u" "_s, {}}));
        return deleted == 0 ? QString() : u"deleted %1"_s.arg(deleted);
    }) << QString();
    QTest::newRow("mark notification read")
        << BlankAttempt([] { return failureOf(NotificationsApiService().markNotificationRead(u"  "_s)); }) << QString();
    QTest::newRow("cancel payout") << BlankAttempt([] {
        return failureOf(FinanceApiService().cancelPayout(u"  "_s, u"x"_s));
    }) << u"معرّف الصرف غير صالح"_s;
    // The task id is valid here; it is the fields that are dropped. A blank title, a blank note
    // and a null status leave nothing to update.
    QTest::newRow("update task with nothing to send") << BlankAttempt([] {
        TaskUpdate update;
        update.title = u"   "_s;
        update.completionNote = u" "_s;
        update.status = QString();
        return failureOf(TasksApiService().updateTask(u"t1"_s, update));
    }) << u"لا توجد حقول للتحديث"_s;
    QTest::newRow("visit task without stops") << BlankAttempt([] {
        return failureOf(
            TasksApiService().createTask(u"e"_s, u"زيارة"_s, {}, testsupport::workingMorning(), 0, u"visit"_s));
    }) << u"visitLocations required when kind is visit"_s;
    QTest::newRow("recurring tasks without dates") << BlankAttempt([] {
        return failureOf(TasksApiService().createRecurringTasks(u"e"_s, u"x"_s, {}, {}, 0, u"general"_s));
    }) << u"dueDates required"_s;
}

void TestServiceAnswerRules::blankIdsSendNothing()
{
    QFETCH(BlankAttempt, attempt);
    QFETCH(QString, failure);

    // The attempt has to run before the requests are counted.
    QCOMPARE(attempt(), failure);
    QCOMPARE(_peer->requests().size(), 0);
}

// The count is accepted as a number or as text, provided it is written as a whole number. Anything
// else gives 0 rather than a failure.
void TestServiceAnswerRules::bulkDeleteReadsDeletedAsWholeNumberText_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<qint64>("deleted");

    QTest::newRow("number 3") << QByteArray(R"({"deleted": 3})") << 3LL;
    QTest::newRow("text 3") << QByteArray(R"({"deleted": "3"})") << 3LL;
    QTest::newRow("3.0 is not a whole number text") << QByteArray(R"({"deleted": 3.0})") << 0LL;
    QTest::newRow("missing") << QByteArray(R"({})") << 0LL;
    QTest::newRow("null") << QByteArray(R"({"deleted": null})") << 0LL;
}

void TestServiceAnswerRules::bulkDeleteReadsDeletedAsWholeNumberText()
{
    QFETCH(QByteArray, answer);
    QFETCH(qint64, deleted);

    _answer(200, answer);
    // Ids are trimmed and blank ones dropped before sending: " a ", "" and "b" go out as "a" and
    // "b".
    QCOMPARE(awaitTask(_finance.bulkDeleteDeductions({u" a "_s, u""_s, u"b"_s})), deleted);
    COMPARE_JSON_BODY_ANY_ORDER(_peer->lastRequest().body, R"({"ids":["a","b"]})");
}

void TestServiceAnswerRules::onlyStatus200Succeeds_data()
{
    QTest::addColumn<Send>("send");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("failure");

    // Captured by value in the lambdas below, because they run after this function has returned.
    const QDateTime due = testsupport::workingMorning();
    const QList<std::tuple<const char *, Send, QString>> only200 = {
        {"fetchTask", [](const QString &) { (void)awaitTask(TasksApiService().fetchTask(u"t1"_s)); },
            u"فشل جلب المهمة"_s},
        {"createTask",
            [due](const QString &) {
                (void)awaitTask(TasksApiService().createTask(u"e"_s, u"x"_s, {}, due, 0, u"general"_s));
            },
            u"فشل إنشاء المهمة"_s},
        {"createRecurringTasks",
            [due](const QString &) {
                (void)awaitTask(TasksApiService().createRecurringTasks(u"e"_s, u"x"_s, {}, {due}, 0, u"general"_s));
            },
            u"فشل إنشاء المهام المكررة"_s},
        {"updateTask",
            [](const QString &) {
                // One real field is needed, otherwise updateTask refuses before sending and the
                // status would never be tested.
                TaskUpdate update;
                update.status = u"completed"_s;
                (void)awaitTask(TasksApiService().updateTask(u"t1"_s, update));
            },
            u"فشل تحديث المهمة"_s},
        {"deleteTask", [](const QString &) { (void)awaitTask(TasksApiService().deleteTask(u"t1"_s)); },
            u"فشل حذف المهمة"_s},
        {"uploadTaskCompletionImage",
            [](const QString &photo) { (void)awaitTask(TasksApiService().uploadTaskCompletionImage(photo, u"t1"_s)); },
            u"فشل رفع الصورة"_s},
        {"checkInVisitTaskWithFace",
            [](const QString &) {
                (void)awaitTask(TasksApiService().checkInVisitTaskWithFace(u"AAAA"_s, u"s1"_s, u"t1"_s, 33.3, 44.4));
            },
            u"فشل تسجيل الوصول"_s},
        {"createNotification",
            [](const QString &) { awaitTask(NotificationsApiService().createNotification(u"  تذكير  "_s, u"u1"_s)); },
            u"فشل إرسال الإشعار"_s},
    };
    for (const auto &[name, send, failure] : only200) {
        // The expected text is the service's own message with the status added in brackets.
        QTest::addRow("%s: 201 fails", name) << send << 201 << (failure + u" (201)"_s);
        QTest::addRow("%s: 200 succeeds", name) << send << 200 << QString();
    }
    QTest::newRow("createPoolTask: 201 succeeds") << Send([due](const QString &) {
        (void)awaitTask(TasksApiService().createPoolTask(u"b1"_s, u"x"_s, {}, due, 0, u"none"_s));
    }) << 201 << QString();
    // 204 passes the status check here, and the empty body then fails to parse. The marker text
    // stands for that kind of error.
    QTest::newRow("fetchTasks: 204 fails to read, not by status")
        << Send([](const QString &) { (void)awaitTask(TasksApiService().fetchTasks()); }) << 204 << u"<parse error>"_s;
}

void TestServiceAnswerRules::onlyStatus200Succeeds()
{
    QFETCH(Send, send);
    QFETCH(int, status);
    QFETCH(QString, failure);

    QTemporaryDir dir;
    const QString photo = dir.filePath(u"done.jpg"_s);
    {
        // The inner block closes the file, and so flushes it, before the upload reads it.
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xD8\xFF\xD9");
    }
    // One body serves all the calls: id for single tasks, items for lists and completion_image_url
    // for the upload. A 204 gets an empty body.
    _answer(status, status == 204 ? QByteArray() : R"({"id": "t1", "items": [], "completion_image_url": "/u/x.jpg"})");
    QString message;
    try {
        send(photo);
    } catch (const ApiParseError &) {
        message = u"<parse error>"_s;
    } catch (const ApiException &error) {
        message = error.message();
    }
    QCOMPARE(message, failure);
}

void TestServiceAnswerRules::taskAnswersWithDefaults()
{
    // The braces make an empty QByteArray, so the body has no bytes at all; it is not the JSON
    // object {}. The delete still counts as 1.
    _answer(200, {});
    QCOMPARE(awaitTask(_tasks.deleteTask(u"t1"_s, u"series"_s)), 1);
    QCOMPARE(_peer->lastRequest().target, QByteArray("/tasks/t1?scope=series"));
    // Unlike the bulk delete of deductions, text is not read as a number here, so "4" falls back
    // to 1.
    _answer(200, R"({"deleted_count": "4"})");
    QCOMPARE(awaitTask(_tasks.deleteTask(u"t 1/2"_s)), 1);
    // The id is percent-encoded, so its slash cannot split the path, and without a scope no query
    // is added.
    QCOMPARE(_peer->lastRequest().target, QByteArray("/tasks/t%201%2F2"));
    _answer(200, R"({"deleted_count": 4})");
    QCOMPARE(awaitTask(_tasks.deleteTask(u"t1"_s)), 4);

    QTemporaryDir dir;
    const QString photo = dir.filePath(u"done.png"_s);
    QFile file(photo);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("png");
    // Closed by hand so that the bytes are on disk before the upload reads them.
    file.close();
    // A blank image URL turns a 200 into a failure, and the message carries no status number.
    _answer(200, R"({"completion_image_url": "   "})");
    QCOMPARE(failureOf(_tasks.uploadTaskCompletionImage(photo, u"t1"_s)), u"استجابة غير صالحة من الخادم"_s);
}

void TestServiceAnswerRules::notificationReadFlagFromTheWire()
{
    // The flag counts as set for true and for the text "true", but not for the number 1. Numeric
    // ids come out as text.
    _answer(200, R"({"items": [{"id": 1, "is_read": "true"}, {"id": 2, "is_read": 1},
                                {"id": 3, "is_read": true, "recipient_user_id": "u"}]})");
    const NotificationsListResult page = awaitTask(_notifications.fetchNotifications(4));
    QCOMPARE(_lastQuery(), QByteArray("page=4&limit=25"));
    // The answer names neither page nor pages: the page asked for is kept, and pages stays 0.
    QCOMPARE(page.page, 4);
    QCOMPARE(page.pages, 0);
    QCOMPARE(page.items.size(), 3);
    QCOMPARE(page.items[0].id, u"1"_s);
    QVERIFY(page.items[0].isRead);
    QVERIFY(!page.items[1].isRead);
    QVERIFY(page.items[2].isRead);
    QVERIFY(!page.items[0].recipientUserId.has_value());

    // A count of 3.0 is read as 3 here, whereas the bulk delete gives 0 for the same notation. A
    // missing count gives 0, but a failed status is still reported as a failure.
    _answer(200, R"({"count": 3.0})");
    QCOMPARE(awaitTask(_notifications.fetchUnreadNotificationsCount()), 3);
    _answer(200, R"({})");
    QCOMPARE(awaitTask(_notifications.fetchUnreadNotificationsCount()), 0);
    _answer(500, R"({})");
    QCOMPARE(failureOf(_notifications.fetchUnreadNotificationsCount()), u"فشل جلب عدد الإشعارات (500)"_s);
}

// Runs the tests on a QCoreApplication, without a GUI. The moc include below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestServiceAnswerRules)
#include "tst_service_answer_rules.moc"
