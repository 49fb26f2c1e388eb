/*
 * Checks how the branches service lists, creates, reads, changes and deletes branches. Round trips
 * run against a dev server with a signed-in role, while exact targets, bodies, error texts and the
 * paging loop are checked against a scripted peer whose answers the test chooses. Each slot builds
 * its own server or peer and then the ApiTestEnvironment that points the service at it, so nothing
 * carries over from one slot to the next. failureOf turns an expected exception into its text for
 * comparison.
 */
#include "core/api_exception.h"
#include "core/token_storage.h"
#include "service_layer/branches_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::DevServerFixture;
using testsupport::failureOf;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

namespace {

// Builds the JSON of one page with consecutive ids. The tail is raw JSON that has to bring its own
// leading comma: pageBody(101, 2, R"(,"pages":3)") gives items "101" and "102" followed by
// "pages":3. A count of 0 gives an empty list and an empty tail leaves out total and pages.
QByteArray pageBody(int firstId, int count, const QByteArray &tail)
{
    QByteArray items;
    for (int i = 0; i < count; ++i)
        items += (i ? "," : "") + QByteArray(R"({"id":")") + QByteArray::number(firstId + i) + R"("})";
    return "{\"items\":[" + items + "]" + tail + "}";
}

} // namespace

// Has no members, since every slot keeps its server, environment and service as locals; a slot may
// therefore delete or change branches freely.
class TestBranchesApiService final : public QObject
{
    Q_OBJECT

private slots:
    void listsTheOrganisationsBranches();
    void pageRequestCarriesPageAndLimit();
    void createFetchUpdateAndDelete();
    void requestBodies();
    void attendanceSettingsRoundTrip();
    void refusedAndMissingBranchesFailWithTheirTexts();
    // Qt Test pairs this with allPagesLoopStops by the _data suffix and runs that slot once per
    // row.
    void allPagesLoopStops_data();
    void allPagesLoopStops();
    void branchIdsAreOneEscapedPathSegment();
    void deleteAcceptsNoContent();
};

// The demo organisation fits on one page, so the total must equal the number of items, and the
// all-pages read must bring the same items.
void TestBranchesApiService::listsTheOrganisationsBranches()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    env.signInAs(server, "org_admin");
    const BranchesApiService branches;
    const BranchesListResult page = awaitTask(branches.fetchBranches(1));
    QVERIFY(page.items.size() >= 2);
    QCOMPARE(page.total, page.items.size());
    QCOMPARE(page.pages, 1);
    for (const BranchItem &branch : page.items) {
        QVERIFY(!branch.id.isEmpty());
        QVERIFY(!branch.name.isEmpty());
        // The three are optionals; the test is for a value being present, so a coordinate of 0
        // would pass.
        QVERIFY(branch.lat && branch.lng && branch.radiusMeters);
    }
    const BranchesListResult all = awaitTask(branches.fetchAllBranches());
    QCOMPARE(all.items.size(), page.items.size());
    // The joined result presents itself as a single page, however many were fetched.
    QCOMPARE(all.pages, 1);
}

void TestBranchesApiService::pageRequestCarriesPageAndLimit()
{
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    // The session is stored directly, without a sign-in, so that the token in the Authorization
    // header is known in advance.
    awaitTask(TokenStorage::saveSession(u"t.o.k"_s, u"e"_s, u"org_admin"_s));
    // One item but a total of 201: total and pages have to come from the server's figures and not
    // from counting the items received.
    peer.setAnswer(jsonAnswer(200, pageBody(1, 1, R"(,"total":201,"pages":3)")));
    const BranchesListResult page = awaitTask(BranchesApiService().fetchBranches(3));
    QCOMPARE(peer.lastRequest().target, QByteArray("/branches?page=3&limit=100"));
    QCOMPARE(peer.lastRequest().header("Authorization"), QByteArray("Bearer t.o.k"));
    QCOMPARE(page.total, 201);
    QCOMPARE(page.pages, 3);
}

// Follows one branch through its whole life, each step using the id that creation returned.
void TestBranchesApiService::createFetchUpdateAndDelete()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    env.signInAs(server, "org_admin");
    const BranchesApiService branches;

    const BranchItem created = awaitTask(branches.createBranch(u"فرع المنصور"_s, u""_s, 33.32, 44.35, 120.5));
    QVERIFY(!created.id.isEmpty());
    QCOMPARE(created.name, u"فرع المنصور"_s);
    QCOMPARE(created.address, u""_s);
    QCOMPARE(created.radiusMeters, std::optional<double>(120.5));
    QVERIFY(created.active);

    const BranchItem fetched = awaitTask(branches.fetchBranch(created.id));
    // Compares the whole item, so creation and a later read have to agree in every field that
    // operator== looks at.
    QVERIFY(fetched == created);

    const BranchItem updated
        = awaitTask(branches.updateBranch(created.id, u"فرع المنصور الجديد"_s, u"شارع 14 رمضان"_s, 33.33, 44.36, 90));
    QCOMPARE(updated.name, u"فرع المنصور الجديد"_s);
    QCOMPARE(updated.address, u"شارع 14 رمضان"_s);
    QCOMPARE(updated.lat, std::optional<double>(33.33));
    QCOMPARE(updated.radiusMeters, std::optional<double>(90));

    const BranchesListResult all = awaitTask(branches.fetchAllBranches());
    QVERIFY(std::any_of(all.items.begin(), all.items.end(), [&](const BranchItem &b) { return b.id == created.id; }));

    awaitTask(branches.deleteBranch(created.id));
    // After the deletion a read of the same id has to fail; only the presence of a text is
    // required, not its wording.
    const QString gone = failureOf(branches.fetchBranch(created.id));
    QVERIFY2(!gone.isEmpty(), qPrintable(gone));
}

void TestBranchesApiService::requestBodies()
{
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    // An object with nothing but an id is enough for all the calls below to succeed, so one answer
    // serves them all.
    peer.setAnswer(jsonAnswer(200, R"({"id":"b9"})"));
    const BranchesApiService branches;
    (void)awaitTask(branches.createBranch(u"n"_s, u""_s, 33.5, 44.25, 100));
    // On creation an empty address is left out of the body.
    COMPARE_JSON_BODY(
        peer.lastRequest().body, R"({"name":"n","latitude":33.5,"longitude":44.25,"radius_meters":100.0})");
    (void)awaitTask(branches.createBranch(u"n"_s, u"  "_s, 33.5, 44.25, 100));
    // Only a truly empty address is dropped; two blanks are sent as they are, without trimming.
    COMPARE_JSON_BODY(peer.lastRequest().body,
        R"({"name":"n","latitude":33.5,"longitude":44.25,"radius_meters":100.0,"address":"  "})");
    (void)awaitTask(branches.updateBranch(u"b9"_s, u"n"_s, u""_s, 1, 2, 3));
    QCOMPARE(peer.lastRequest().method, QByteArray("PATCH"));
    QCOMPARE(peer.lastRequest().target, QByteArray("/branches/b9"));
    // An update does send the empty address, since this is how a stored address gets cleared.
    COMPARE_JSON_BODY(
        peer.lastRequest().body, R"({"name":"n","address":"","latitude":1.0,"longitude":2.0,"radius_meters":3.0})");
    (void)awaitTask(
        branches.updateBranchAttendanceSettings(u"b9"_s, {u"mobile"_s, u"hybrid"_s, u"terminal"_s, 0, 0, 0}));
    // Zero minutes are real settings and go out like any other number.
    COMPARE_JSON_BODY(peer.lastRequest().body,
        R"({"employees_attendance_mode":"mobile","delegates_attendance_mode":"hybrid",)"
        R"("branch_admins_attendance_mode":"terminal","terminal_punch_min_gap_minutes":0,)"
        R"("terminal_check_in_window_minutes":0,"terminal_check_out_window_minutes":0})");
}

void TestBranchesApiService::attendanceSettingsRoundTrip()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    env.signInAs(server, "org_admin");
    const BranchesApiService branches;
    // value(0) gives a default item when the list is empty, where first() or at(0) would assert.
    const BranchItem first = awaitTask(branches.fetchBranches(1)).items.value(0);
    // Three different modes and three different numbers, so that two swapped fields cannot go
    // unnoticed.
    const BranchItem stored = awaitTask(
        branches.updateBranchAttendanceSettings(first.id, {u"terminal"_s, u"hybrid"_s, u"mobile"_s, 30, 45, 15}));
    QCOMPARE(stored.employeesAttendanceMode, u"terminal"_s);
    QCOMPARE(stored.delegatesAttendanceMode, u"hybrid"_s);
    QCOMPARE(stored.branchAdminsAttendanceMode, u"mobile"_s);
    QCOMPARE(stored.terminalPunchMinGapMinutes, 30);
    QCOMPARE(stored.terminalCheckInWindowMinutes, 45);
    QCOMPARE(stored.terminalCheckOutWindowMinutes, 15);
    // The name was not part of the request and has to survive it.
    QCOMPARE(stored.name, first.name);
    const BranchItem again = awaitTask(branches.fetchBranch(first.id));
    QVERIFY(again == stored);
}

// Covers both sources of an error text: the server's own detail when it sends one, otherwise the
// service's text for that operation with the status in brackets.
void TestBranchesApiService::refusedAndMissingBranchesFailWithTheirTexts()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    env.signInAs(server, "branch_admin");
    const BranchesApiService branches;
    const BranchItem own = awaitTask(branches.fetchBranches(1)).items.value(0);
    // Only the organisation manager creates or deletes branches; the stand-in answers 403 with its text.
    const QString refused = failureOf(branches.deleteBranch(own.id));
    // A text that starts with the service's own wording would mean that the server's detail was
    // lost.
    QVERIFY2(!refused.startsWith(u"فشل حذف الفرع"_s) && !refused.isEmpty(), qPrintable(refused));

    ScriptedHttpPeer peer;
    // A second environment takes over while the first still exists; from here on the same service
    // object talks to the peer.
    ApiTestEnvironment peerEnv(peer.baseUrl());
    peer.setAnswer(jsonAnswer(404, "{}"));
    QCOMPARE(failureOf(branches.deleteBranch(u"x"_s)), u"فشل حذف الفرع (404)"_s);
    QCOMPARE(failureOf(branches.fetchBranch(u"x"_s)), u"فشل جلب بيانات الفرع (404)"_s);
    // This body is not JSON at all, and the service still has to produce its own text instead of a
    // parse failure.
    peer.setAnswer(jsonAnswer(500, "oops"));
    QCOMPARE(failureOf(branches.fetchBranches(1)), u"فشل جلب الفروع (500)"_s);
    QCOMPARE(failureOf(branches.createBranch(u"n"_s, u""_s, 0, 0, 1)), u"فشل إنشاء الفرع (500)"_s);
    QCOMPARE(failureOf(branches.updateBranch(u"x"_s, u"n"_s, u""_s, 0, 0, 1)), u"فشل تحديث الفرع (500)"_s);
    QCOMPARE(failureOf(branches.updateBranchAttendanceSettings(u"x"_s, {})), u"فشل تحديث إعدادات الحضور (500)"_s);
    // A number sent as text fails the read even with status 200, and the message names the
    // offending key.
    peer.setAnswer(jsonAnswer(200, R"({"id":"b","employee_count":"3"})"));
    QVERIFY(failureOf(branches.fetchBranch(u"b"_s)).contains(u"\"employee_count\""_s));
}

// Each row lists the pages the peer will serve, then the number of requests, items and total
// expected. Several rows hold one page more than should be asked for, so a loop that runs too far
// collects extra items.
void TestBranchesApiService::allPagesLoopStops_data()
{
    QTest::addColumn<QList<QByteArray>>("pages");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("total");
    QTest::newRow("three pages, the last one full") << QList<QByteArray> {pageBody(1, 100, R"(,"total":300,"pages":3)"),
        pageBody(101, 100, R"(,"total":300,"pages":3)"), pageBody(201, 100, R"(,"total":300,"pages":3)"),
        pageBody(301, 5, R"(,"pages":3)")} << 3 << 300
                                                    << 300;
    // The first page announces three pages, but the empty second one ends the loop: 100 items, two
    // requests, and the announced total of 250 is kept.
    QTest::newRow("empty page two stops there") << QList<QByteArray> {pageBody(1, 100, R"(,"total":250,"pages":3)"),
        pageBody(0, 0, R"(,"total":250,"pages":3)"), pageBody(201, 50, R"(,"pages":3)")}
                                                << 2 << 100 << 250;
    // Without a pages key one request has to do, and without a total the number of items takes its
    // place.
    QTest::newRow("no pages key stops after one")
        << QList<QByteArray> {pageBody(1, 100, ""), pageBody(101, 1, "")} << 1 << 100 << 100;
    QTest::newRow("pages 0 stops after one")
        << QList<QByteArray> {pageBody(1, 3, R"(,"total":3,"pages":0)"), pageBody(4, 1, "")} << 1 << 3 << 3;
    // The total changed between the two requests; the later figure, 151, wins although 150 items
    // were collected.
    QTest::newRow("total from the last page") << QList<QByteArray> {pageBody(1, 100, R"(,"total":150,"pages":2)"),
        pageBody(101, 50, R"(,"total":151,"pages":2)")}
                                              << 2 << 150 << 151;
}

void TestBranchesApiService::allPagesLoopStops()
{
    QFETCH(QList<QByteArray>, pages);
    QFETCH(int, requests);
    QFETCH(int, items);
    QFETCH(int, total);
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    // The request being answered is already in the list, so size() - 1 is its index: the first
    // request gets pages[0]. Past the end of the row an empty page is served. The peer is captured
    // by reference and the pages by copy.
    peer.setResponder([&peer, pages](const ScriptedHttpPeer::Request &) {
        return jsonAnswer(200, pages.value(peer.requests().size() - 1, pageBody(0, 0, "")));
    });
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QCOMPARE(peer.requests().size(), requests);
    for (int i = 0; i < requests; ++i)
        QCOMPARE(peer.requests().at(i).target, "/branches?page=" + QByteArray::number(i + 1) + "&limit=100");
    QCOMPARE(all.items.size(), items);
    QCOMPARE(all.total, total);
    QCOMPARE(all.pages, 1);
    if (items > 0) {
        QCOMPARE(all.items.first().id, u"1"_s);
        // Ids count up from 1, so the last one tells where the loop stopped: 100 after one full
        // page, 300 after three, otherwise the item count, such as 3 or 150.
        QCOMPARE(all.items.last().id, QString::number(items == 100 ? 100 : (requests == 3 ? 300 : items)));
    }
}

// An id is data and must not change the route: a raw slash would lead to another path and a raw
// question mark would start the query.
void TestBranchesApiService::branchIdsAreOneEscapedPathSegment()
{
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    peer.setAnswer(jsonAnswer(200, R"({"id":"x"})"));
    const BranchesApiService branches;
    (void)awaitTask(branches.fetchBranch(u"../employees"_s));
    QCOMPARE(peer.lastRequest().target, QByteArray("/branches/..%2Femployees"));
    awaitTask(branches.deleteBranch(u"a?b"_s));
    QCOMPARE(peer.lastRequest().target, QByteArray("/branches/a%3Fb"));

    // Remembered because two requests were already sent above; the empty ids must fail before
    // anything is added to them.
    const int before = int(peer.requests().size());
    const QString blankId = u"معرّف فارغ: لا يمكن إرسال الطلب"_s;
    QCOMPARE(failureOf(branches.fetchBranch(QString())), blankId);
    QCOMPARE(failureOf(branches.deleteBranch(QString())), blankId);
    QCOMPARE(failureOf(branches.updateBranch(QString(), u"n"_s, u""_s, 0, 0, 1)), blankId);
    QCOMPARE(peer.requests().size(), before);
}

// Status 204 comes with an empty body, so the delete must not try to parse JSON.
void TestBranchesApiService::deleteAcceptsNoContent()
{
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    peer.setAnswer({204, {}, {}});
    awaitTask(BranchesApiService().deleteBranch(u"b1"_s));
    QCOMPARE(peer.lastRequest().method, QByteArray("DELETE"));
}

QTEST_GUILESS_MAIN(TestBranchesApiService)
#include "tst_branches_api_service.moc"
