/*
 * Drives a branch list controller against a real test server and, where an answer must be forced,
 * against a scripted HTTP peer. The peer takes over when a test points the API base URL at it,
 * often after a first load from the server has filled the list. Results are read from the
 * controller's observable state, the key-value store, the current snackbar, the navigator's route
 * and, for one deletion, the server's own database. Registry, navigator, peer and prompts are set
 * up anew for each test and table row, while the server and its data live through the whole run.
 * Much of the controller's work ends with a signal on a later event loop turn, so a spy has to
 * exist before that signal is due.
 */
#include "controller/account/me_profile_controller.h"
#include "controller/auth/auth_post_login.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branches/branches_controller.h"
#include "controller/branches/branches_prompts.h"
#include "core/api_config.h"
#include "model/branch/branch_cache.h"
#include "service_layer/branches_api_service.h"

#include "platform/clock.h"
#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "platform/snackbar_queue.h"

#include "database.h"
#include "support/api_test_environment.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/installed_prompts.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

platform::KeyValueStore &box()
{
    return platform::KeyValueStore::defaultBox();
}

// Confirms every deletion sheet at once and counts them.
class ConfirmingPrompts final : public BranchesPrompts
{
public:
    int sheets = 0;
    // Runs the callback before returning, so a deletion is already under way when confirmDelete()
    // comes back. Callers therefore create their deleteFinished spy first.
    void confirmBranchDelete(const BranchItem &, const std::function<void()> &confirmed) override
    {
        ++sheets;
        confirmed();
    }
};

// Builds the body of a one-page branch list in the order of the ids given. The total equals the
// number of ids and pages is 1, so nothing suggests a second page to fetch.
QByteArray branchesPage(const QStringList &ids)
{
    // Starts as an explicit array so that an empty id list still gives [] and not null.
    Json items = Json::array();
    for (const QString &id : ids)
        items.push_back({{"id", id.toStdString()}, {"name", "فرع " + id.toStdString()}, {"address", ""},
            {"employee_count", 0}, {"is_active", true}, {"is_main", false}});
    return QByteArray::fromStdString(
        Json {{"items", items}, {"page", 1}, {"limit", 100}, {"total", ids.size()}, {"pages", 1}}.dump());
}

BranchItem branchWith(const QString &id, const QString &name = {})
{
    BranchItem branch;
    branch.id = id;
    branch.name = name;
    return branch;
}

// Keeps the list order, so comparing two results checks the sequence as well as the membership.
QStringList idsOf(const QList<BranchItem> &branches)
{
    QStringList ids;
    for (const BranchItem &branch : branches)
        ids.append(branch.id);
    return ids;
}

// An administrator record no test run could write by itself: its time stamp of 1 lies far in the
// past. A record that still equals this one was left alone, and any rewrite shows in cached_at_ms.
const Json kOldRecord = {{"user_id", "someone"}, {"enabled", true}, {"face_registered", false},
    {"proxy_employee_id", "p0"}, {"cached_at_ms", 1}};

} // namespace

// Qt Test calls the private slots in declaration order, feeds a test from the slot of the same
// name ending in _data, and runs init() and cleanup() around each table row, not just around each
// function.
class TestBranchesController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refresh_data();
    void refresh();
    void administratorRecordWithoutProxyIsNull();
    void refreshStartedLastWins();
    void openAndEditPushTheBranch();
    void tutorialStepBlocksOpenEditDeleteButNotAdd();
    void onlyOrganisationManagersGetTheSheet_data();
    void onlyOrganisationManagersGetTheSheet();
    void deletingRemovesTheBranchAndItsStaff();
    void deletingTheLastBranchStoresAnEmptyList();
    void refusedDeleteShowsTheDetailAndKeepsTheList();
    void deleteWithoutTokenAsksToSignIn();
    void workspaceFallsBackToTheOpenList();
    void tutorial_data();
    void tutorial();
    void leavingWhileMeasuringStoresNothing();

private:
    BranchesController *_open();
    void _awaitRefresh(BranchesController *controller);
    // The signed-in profile, or nullptr when it did not load.
    MeProfileController *_profile();
    QString _snackbar() const;

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<platform::Navigator> _navigator;
    std::unique_ptr<testsupport::ScriptedHttpPeer> _peer;
    // A plain member, so the pointer handed to installPrompts() stays valid for the whole run;
    // only its counter is reset between tests.
    ConfirmingPrompts _prompts;
    // What installPrompts() returned in init(), kept so that cleanup() can put it back.
    testsupport::PromptSet _previous;
};

void TestBranchesController::initTestCase()
{
    // Recording has to be switched on at start-up, because refresh() later proves from the
    // recorded requests that a signed-out refresh sends nothing.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

// Each test begins with the base URL of the real server again, whatever URL the previous one had
// set. The recorded requests are cleared last, since the server is shared and would still hold
// those of earlier tests.
void TestBranchesController::init()
{
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    freshControllers();
    _navigator = std::make_unique<platform::Navigator>();
    _peer = std::make_unique<testsupport::ScriptedHttpPeer>();
    _prompts.sheets = 0;
    _previous = testsupport::installPrompts(&_prompts);
    _server->clearRecordedRequests();
}

// Runs after a failed test too, so a test that stops early leaves no prompts or controllers
// behind. The controllers go before the navigator, peer and environment they work with.
void TestBranchesController::cleanup()
{
    testsupport::installPrompts(_previous);
    clearControllers();
    _navigator.reset();
    _peer.reset();
    _env.reset();
}

// lazyPut() only registers the type; find() creates the controller. Its first load starts on a
// later turn, so a spy attached right after this call still sees the end of that load.
BranchesController *TestBranchesController::_open()
{
    auto &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<BranchesController>();
    return registry.find<BranchesController>();
}

// Call this straight after _open(), before the event loop runs, or the signal may already have
// passed. A failing QVERIFY returns only from this helper: the failure is recorded, but the
// calling test goes on.
void TestBranchesController::_awaitRefresh(BranchesController *controller)
{
    QSignalSpy finished(controller, &BranchesController::refreshFinished);
    QVERIFY(finished.wait(10'000));
}

// The registry owns the controller, so the returned pointer is good until cleanup() clears the
// registry. Polls for up to 5 seconds; callers must check for nullptr, as a timeout is not
// reported here.
MeProfileController *TestBranchesController::_profile()
{
    auto *me = platform::ControllerRegistry::instance().put(std::make_unique<MeProfileController>());
    if (!QTest::qWaitFor([me] { return me->profile.peek().has_value(); }, 5000))
        return nullptr;
    return me;
}

// Gives a null string when no snackbar is up. That compares equal to "", so an empty expectation
// means that nothing is shown.
QString TestBranchesController::_snackbar() const
{
    const auto current = _navigator->snackbars().current();
    return current ? current->message : QString();
}

void TestBranchesController::refresh_data()
{
    QTest::addColumn<QString>("role"); // "" signs in nobody
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("failing"); // the server answers 500 with a detail
    QTest::addColumn<bool>("profile"); // a profile controller is registered
    // False means more than an empty list: the storage key itself must be gone. An empty list left
    // after a deletion is different and is stored as [].
    QTest::addColumn<bool>("listed"); // the list and "branches_data" hold branches afterwards
    QTest::addColumn<QString>("record"); // "kept", "removed" or "rewritten"
    QTest::addColumn<QString>("snackbar");

    // The test stores a stale branch beforehand, so "gone" means that the refresh cleared it, not
    // that there was never anything to clear.
    QTest::newRow("no token, loud: no request, list and key gone") << "" << false << false << true << false << "kept"
                                                                   << "";
    QTest::newRow("no token, silent: the same") << "" << true << false << true << false << "kept"
                                                << "";
    // The page's not-current bar says it, with the detail, instead of a snackbar.
    QTest::newRow("loud failure keeps both, marked as not current")
        << "org_admin" << false << true << false << true << "kept"
        << "";
    QTest::newRow("silent failure keeps both") << "org_admin" << true << true << false << true << "kept"
                                               << "";
    QTest::newRow("organisation manager removes an old administrator record")
        << "org_admin" << false << false << true << true << "removed"
        << "";
    // A branch administrator has a record of his own, so the old one is replaced with his data.
    // For the organisation manager above, the same refresh deletes it.
    QTest::newRow("branch administrator rewrites his record")
        << "branch_admin" << false << false << true << true << "rewritten"
        << "";
    // Without a registered profile the role is unknown, so the record is neither removed nor
    // rewritten, although the branches themselves load.
    QTest::newRow("no profile controller leaves the record") << "org_admin" << false << false << false << true << "kept"
                                                             << "";
}

// Each row runs a first load against the real server. Failing rows then repeat the refresh against
// the peer, which shows that data already loaded survives the error; the silent signed-out row
// repeats it silently.
void TestBranchesController::refresh()
{
    QFETCH(QString, role);
    QFETCH(bool, silent);
    QFETCH(bool, failing);
    QFETCH(bool, profile);
    QFETCH(bool, listed);
    QFETCH(QString, record);
    QFETCH(QString, snackbar);

    // Has to come before any controller is created, so that their first loads already find the
    // session.
    if (!role.isEmpty())
        _env->signInAs(*_server, role.toStdString());
    std::optional<MeProfile> me;
    if (profile && !role.isEmpty()) {
        MeProfileController *loaded = _profile();
        QVERIFY(loaded);
        me = loaded->profile.peek();
    } else if (profile) {
        // Signed out, the profile cannot load, so the controller is registered without waiting for
        // it.
        platform::ControllerRegistry::instance().put(std::make_unique<MeProfileController>());
    }
    // Old values go in before the controller exists. Without them, "kept" could not be told from
    // "never written", nor "removed" from "never there".
    box().putJson(BranchHomeController::kSelfAttendanceCacheKey, kOldRecord);
    BranchCache::save({branchWith(u"stale"_s)});
    // Lower bound for the time stamp of a rewritten record, so it must be taken before the refresh
    // starts.
    const qint64 startedAt = platform::Clock::nowMsSinceEpoch();

    BranchesController *controller = _open();
    _awaitRefresh(controller);
    if (failing) {
        _peer->setAnswer(testsupport::jsonAnswer(500, R"({"detail":"الخادم مشغول"})"));
        ApiConfig::setBaseUrlForTesting(_peer->baseUrl());
        // Drops anything the first load may have shown, so the later check sees only what the
        // failing refresh does.
        _navigator->snackbars().clear();
        awaitTask(controller->refreshFromApi(silent));
    } else if (silent) {
        awaitTask(controller->refreshFromApi(true));
    }
    // Warming the attendance record ends after refreshFinished, on a later turn, which is why a
    // spy made only now still catches it. The signal also comes when no profile controller is
    // registered and the record is left as it was.
    QSignalSpy warmed(controller, &BranchesController::attendanceProfileWarmed);
    if (!role.isEmpty() && !failing)
        QVERIFY(warmed.wait(5000));

    QCOMPARE(!controller->branches.peek().isEmpty(), listed);
    QCOMPARE(!BranchCache::load().isEmpty(), listed);
    QCOMPARE(box().contains(BranchCache::kKey), listed);
    QVERIFY(!controller->isLoading.peek());
    if (role.isEmpty())
        QVERIFY(_server->recordedRequests().empty());
    if (listed && !failing) {
        // The cache must hold the same branches in the same order as the list, and be marked as
        // belonging to the signed-in user.
        QCOMPARE(idsOf(BranchCache::load()), idsOf(controller->branches.peek()));
        QCOMPARE(box().getString(AuthPostLogin::kBranchCacheOwnerKey), testsupport::signedInUserId());
    }
    QCOMPARE(_snackbar(), snackbar);
    if (failing) {
        QVERIFY(controller->listLoad.peek().isStale());
        QCOMPARE(controller->listLoad.peek().failure, u"الخادم مشغول"_s);
    }

    const std::optional<Json> stored = box().getJson(BranchHomeController::kSelfAttendanceCacheKey);
    if (record == u"kept"_s) {
        // Json is the ordered variant, so equality covers the key order as well as the values.
        QVERIFY(stored && *stored == kOldRecord);
    } else if (record == u"removed"_s) {
        QVERIFY(!stored);
    } else {
        QVERIFY(stored && stored->is_object());
        // Only the "rewritten" row gets here. It has both a role and a profile, so me is set.
        QCOMPARE(QString::fromStdString((*stored)["user_id"].get<std::string>()), me->userId.trimmed());
        const qint64 cachedAt = (*stored)["cached_at_ms"].get<qint64>();
        QVERIFY(cachedAt >= startedAt && cachedAt <= platform::Clock::nowMsSinceEpoch());
        // The demo administrator's attendance is on, with his proxy row and a registered face.
        QVERIFY((*stored)["enabled"] == Json(true));
        QVERIFY((*stored)["face_registered"] == Json(true));
        QVERIFY((*stored)["proxy_employee_id"].is_string());
        // Exactly the five keys of the old record, so an extra field would fail here.
        QCOMPARE(stored->size(), std::size_t(5));
    }
}

// When the server names no proxy employee, the stored record still carries the key, with null as
// its value. The peer supplies that answer, and the profile is set by hand to control the user id.
void TestBranchesController::administratorRecordWithoutProxyIsNull()
{
    _env->signInAs(*_server, "branch_admin");
    _peer->setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
        if (request.target.startsWith("/branches"))
            return testsupport::jsonAnswer(200, branchesPage({u"b1"_s}));
        // Matches only the trimmed id: the profile below holds "  u-7 ", and a path with the
        // spaces left in would get the 404.
        if (request.target.startsWith("/branch-admins/u-7/attendance-profile"))
            return testsupport::jsonAnswer(200, R"({"enabled":false,"face_registered":false})");
        return testsupport::jsonAnswer(404, R"({"detail":"none"})");
    });
    ApiConfig::setBaseUrlForTesting(_peer->baseUrl());
    auto *me = platform::ControllerRegistry::instance().put(std::make_unique<MeProfileController>());
    // Lets the profile controller's own load, which the peer answers with 404, finish first.
    // Otherwise its result could overwrite the profile set below.
    QTRY_VERIFY(!me->isLoading.peek());
    MeProfile profile;
    profile.role = u"branch_admin"_s;
    profile.userId = u"  u-7 "_s;
    me->profile.set(profile);

    BranchesController *controller = _open();
    QSignalSpy warmed(controller, &BranchesController::attendanceProfileWarmed);
    QVERIFY(warmed.wait(5000));
    const std::optional<Json> stored = box().getJson(BranchHomeController::kSelfAttendanceCacheKey);
    QVERIFY(stored);
    // The time stamp cannot be predicted, so it is copied from the stored record here and checked
    // on its own afterwards: above 1 means newer than the old record.
    Json expected {{"user_id", "u-7"}, {"enabled", false}, {"face_registered", false}, {"proxy_employee_id", nullptr},
        {"cached_at_ms", (*stored)["cached_at_ms"]}};
    QVERIFY2(*stored == expected, stored->dump().c_str());
    QVERIFY((*stored)["cached_at_ms"].get<qint64>() > 1);
}

// Two refreshes overlap and the older answer comes in last. Both the list and the cache must end
// with the answer to the refresh that was started last.
void TestBranchesController::refreshStartedLastWins()
{
    _env->signInAs(*_server, "org_admin");
    int asked = 0;
    _peer->setResponder([&asked](const testsupport::ScriptedHttpPeer::Request &) {
        // The counter is read here before it is raised below: request 0 gets "old" and is sent
        // slowly, later ones get "new" at once.
        testsupport::ScriptedHttpPeer::Answer answer
            = testsupport::jsonAnswer(200, branchesPage(asked == 0 ? QStringList {u"old"_s} : QStringList {u"new"_s}));
        // The first answer arrives after the second.
        if (asked++ == 0)
            answer.dribbleIntervalMs = 2;
        return answer;
    });
    ApiConfig::setBaseUrlForTesting(_peer->baseUrl());
    BranchesController *controller = _open();
    // The first load starts on the next turn; the form's silent refresh follows it.
    QTRY_COMPARE(asked, 1);
    // A QCoro task starts running when it is called, so the second refresh is under way before it
    // is awaited.
    QCoro::Task<> later = controller->refreshFromApi(true);
    awaitTask(std::move(later));
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isLoading.peek(), 10'000);
    // Without this wait the test could pass just because the slow "old" answer had not arrived yet
    // and so had no chance to replace "new".
    QVERIFY(testsupport::settleAfter([this] { return _peer->answeredAll(); }));
    QCOMPARE(idsOf(controller->branches.peek()), QStringList {u"new"_s});
    QCOMPARE(idsOf(BranchCache::load()), QStringList {u"new"_s});
}

void TestBranchesController::openAndEditPushTheBranch()
{
    QList<platform::Route> routes;
    for (const QString &name : {u"/branches"_s, u"/branch/home"_s, u"/branch/add-edit"_s})
        routes.append(platform::Route {name, [](const QVariant &) { return new QWidget; }, nullptr});
    // Gives pop() a page to return to between the steps below.
    _navigator->setRoutes(routes);
    (void)_navigator->push(u"/branches"_s);
    BranchesController controller;
    const BranchItem branch = branchWith(u"  b-9 "_s, u"فرع"_s);

    controller.openBranch(branch);
    QCOMPARE(_navigator->currentRoute(), u"/branch/home"_s);
    QCOMPARE(_navigator->currentArgument().value<BranchItem>(), branch);
    // The route receives the branch as it was passed in, but the remembered id is trimmed: "  b-9
    // " is stored as "b-9".
    QCOMPARE(box().getString(BranchHomeController::kLastBranchIdKey), std::optional<QString>(u"b-9"_s));

    _navigator->pop();
    controller.editBranch(branch);
    QCOMPARE(_navigator->currentRoute(), u"/branch/add-edit"_s);
    QCOMPARE(_navigator->currentArgument().value<BranchItem>(), branch);
    _navigator->pop();
    controller.onFabAdd();
    QCOMPARE(_navigator->currentRoute(), u"/branch/add-edit"_s);
    // An invalid argument is what sets adding apart from editing, as both use the same route.
    QVERIFY(!_navigator->currentArgument().isValid());
}

void TestBranchesController::tutorialStepBlocksOpenEditDeleteButNotAdd()
{
    _env->signInAs(*_server, "org_admin");
    // With an organisation manager's profile loaded, confirmDelete() would normally show the
    // sheet, so the zero count below is due to the tutorial step alone.
    QVERIFY(_profile());
    QList<platform::Route> routes;
    for (const QString &name : {u"/branches"_s, u"/branch/home"_s, u"/branch/add-edit"_s})
        routes.append(platform::Route {name, [](const QVariant &) { return new QWidget; }, nullptr});
    _navigator->setRoutes(routes);
    (void)_navigator->push(u"/branches"_s);
    BranchesController controller;
    controller.tutorialStep.set(1);
    const BranchItem branch = branchWith(u"b-1"_s);
    controller.openBranch(branch);
    controller.editBranch(branch);
    controller.confirmDelete(branch);
    QCOMPARE(_navigator->currentRoute(), u"/branches"_s);
    QCOMPARE(_prompts.sheets, 0);
    // A blocked open must not leave a trace either: the last branch id is written only when the
    // branch is really opened.
    QVERIFY(!box().contains(BranchHomeController::kLastBranchIdKey));
    controller.onFabAdd();
    QCOMPARE(_navigator->currentRoute(), u"/branch/add-edit"_s);
}

void TestBranchesController::onlyOrganisationManagersGetTheSheet_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("sheet");
    QTest::newRow("organisation manager") << "org_admin" << true << true;
    QTest::newRow("branch administrator") << "branch_admin" << true << false;
    // The session belongs to a manager, but the right to delete is read from the loaded profile,
    // so it is refused until that has arrived.
    QTest::newRow("profile not loaded yet") << "org_admin" << false << false;
}

void TestBranchesController::onlyOrganisationManagersGetTheSheet()
{
    QFETCH(QString, role);
    QFETCH(bool, loaded);
    QFETCH(bool, sheet);
    _env->signInAs(*_server, role.toStdString());
    if (loaded)
        QVERIFY(_profile());
    BranchesController controller;
    QCOMPARE(controller.canDeleteBranch(), sheet);
    // Nothing is deleted here: the sheet is all this asks about.
    struct Counting final : public BranchesPrompts
    {
        int sheets = 0;
        // Never calls the callback, unlike ConfirmingPrompts, so the deletion stops at the sheet.
        void confirmBranchDelete(const BranchItem &, const std::function<void()> &) override { ++sheets; }
    } answers;
    const testsupport::PromptSet mine = testsupport::installPrompts(&answers);
    controller.confirmDelete(branchWith(u"b-1"_s));
    // Must happen before answers goes out of scope, or the installed set would point at a
    // destroyed object.
    testsupport::installPrompts(mine);
    QCOMPARE(answers.sheets, sheet ? 1 : 0);
}

void TestBranchesController::deletingRemovesTheBranchAndItsStaff()
{
    // Added before the controller exists, so that its first load already lists the branch with its
    // three employees.
    const std::string id = testsupport::addBranchWithStaff(*_server, 3, "BC");
    _env->signInAs(*_server, "org_admin");
    QVERIFY(_profile());
    BranchesController *controller = _open();
    _awaitRefresh(controller);
    const QString branchId = QString::fromStdString(id);
    QVERIFY(idsOf(controller->branches.peek()).contains(branchId));
    // The contains() check above guarantees a valid index; for an absent id indexOf() gives -1,
    // which at() does not accept.
    const BranchItem branch = controller->branches.peek().at(idsOf(controller->branches.peek()).indexOf(branchId));
    QCOMPARE(branch.employees, 3);

    QSignalSpy done(controller, &BranchesController::deleteFinished);
    controller->confirmDelete(branch);
    QVERIFY(done.wait(10'000));
    QCOMPARE(_prompts.sheets, 1);
    QVERIFY(!idsOf(controller->branches.peek()).contains(branchId));
    QCOMPARE(idsOf(BranchCache::load()), idsOf(controller->branches.peek()));
    QCOMPARE(_navigator->snackbars().current()->title, u"تم"_s);
    QCOMPARE(_snackbar(), u"تم حذف الفرع"_s);
    // Reads the server's database directly, because an updated branch list says nothing about
    // whether the employee rows went too. The staff are found by their "BC" number prefix.
    devserver::Database db(_server->dbPath().toStdString());
    const auto count = [&db](const std::string &sql, const std::string &value) {
        return db.queryOne(sql, {value}).value()["n"].get<int>();
    };
    QCOMPARE(count("SELECT COUNT(*) AS n FROM employees WHERE employee_number LIKE ?", "BC%"), 0);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM branches WHERE id = ?", id), 0);
}

// Registers an organisation of its own, which starts with a single branch, so its list can be
// emptied without touching the demo data other tests load.
void TestBranchesController::deletingTheLastBranchStoresAnEmptyList()
{
    const std::string email = "last-branch@other.iq";
    const testsupport::HttpReply signUp = testsupport::DevServerHttp(*_server).post("/auth/register-organization",
        {{"email", email}, {"password", "secret-123"}, {"manager_full_name", "سعاد كامل"},
            {"manager_phone", "07722222222"}, {"manager_job_title", "مديرة"}, {"company_name", "شركة الفرع الواحد"},
            {"business_activity", "خدمات"}, {"branch_name", "الفرع الوحيد"}, {"branch_latitude", 36.19},
            {"branch_longitude", 44.01}, {"branch_radius_meters", 90.0}});
    QCOMPARE(signUp.status, 200);
    testsupport::signInToDemo(u"email"_s, QString::fromStdString(email), u"secret-123"_s);
    auto *me = _profile();
    QVERIFY(me);
    QCOMPARE(me->profile.peek()->role, u"org_admin"_s);
    BranchesController *controller = _open();
    _awaitRefresh(controller);
    QCOMPARE(controller->branches.peek().size(), 1);

    QSignalSpy done(controller, &BranchesController::deleteFinished);
    controller->confirmDelete(controller->branches.peek().first());
    QVERIFY(done.wait(10'000));
    QVERIFY(controller->branches.peek().isEmpty());
    // The key stays and holds an empty array, whereas a signed-out refresh removes the key
    // altogether.
    QCOMPARE(box().getString(BranchCache::kKey), std::optional<QString>(u"[]"_s));
}

// The list is loaded from the real server first; only then does the peer take over, so that the
// deletion alone is refused.
void TestBranchesController::refusedDeleteShowsTheDetailAndKeepsTheList()
{
    _env->signInAs(*_server, "org_admin");
    QVERIFY(_profile());
    BranchesController *controller = _open();
    _awaitRefresh(controller);
    const QList<BranchItem> before = controller->branches.peek();
    const std::optional<QString> stored = box().getString(BranchCache::kKey);
    _peer->setAnswer(testsupport::jsonAnswer(400, R"({"detail":"لا يمكن حذف هذا الفرع الآن"})"));
    ApiConfig::setBaseUrlForTesting(_peer->baseUrl());

    QSignalSpy done(controller, &BranchesController::deleteFinished);
    controller->confirmDelete(before.first());
    QVERIFY(done.wait(10'000));
    // Exactly one request: a refused deletion is neither retried nor followed by a reload of the
    // list.
    QCOMPARE(_peer->requests().size(), 1);
    QCOMPARE(_peer->lastRequest().method, QByteArray("DELETE"));
    QCOMPARE(_snackbar(), u"لا يمكن حذف هذا الفرع الآن"_s);
    QCOMPARE(controller->branches.peek(), before);
    // Compares the raw stored text, so even rewriting the same branches in another form would
    // fail.
    QCOMPARE(box().getString(BranchCache::kKey), stored);
}

// Calls the step after the sheet directly, since confirmDelete() needs a loaded profile, which
// nobody has when signed out. Pointing the base URL at the peer makes a stray request countable.
void TestBranchesController::deleteWithoutTokenAsksToSignIn()
{
    ApiConfig::setBaseUrlForTesting(_peer->baseUrl());
    BranchesController controller;
    awaitTask(controller.deleteBranchConfirmed(branchWith(u"b-1"_s)));
    QVERIFY(_peer->requests().isEmpty());
    QCOMPARE(_snackbar(), u"يجب تسجيل الدخول لحذف الفرع"_s);
}

void TestBranchesController::workspaceFallsBackToTheOpenList()
{
    const BranchItem current = branchWith(u"c"_s);
    BranchHomeController workspace(current);
    QCOMPARE(idsOf(workspace.allBranches()), QStringList {u"c"_s});
    auto &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<BranchesController>();
    // A list that was never opened is not started for this.
    QCOMPARE(idsOf(workspace.allBranches()), QStringList {u"c"_s});
    QVERIFY(!registry.isCreated<BranchesController>());
    // find() creates the controller, and from then on its list replaces the workspace's own
    // branch: the result is a and b, without c.
    registry.find<BranchesController>()->branches.set({branchWith(u"a"_s), branchWith(u"b"_s)});
    QCOMPARE(idsOf(workspace.allBranches()), (QStringList {u"a"_s, u"b"_s}));
}

// The type of the variant decides how the flag is stored. Only a stored boolean true counts as
// done; the text "true" does not.
void TestBranchesController::tutorial_data()
{
    QTest::addColumn<QVariant>("flag"); // invalid: no key
    QTest::addColumn<bool>("starts");
    QTest::newRow("true never starts") << QVariant(true) << false;
    QTest::newRow("false starts") << QVariant(false) << true;
    QTest::newRow("missing starts") << QVariant() << true;
    QTest::newRow("the text true starts") << QVariant(u"true"_s) << true;
}

void TestBranchesController::tutorial()
{
    QFETCH(QVariant, flag);
    QFETCH(bool, starts);
    if (flag.metaType() == QMetaType::fromType<bool>())
        box().putBool(BranchesController::kTutorialDoneKey, flag.toBool());
    else if (flag.isValid())
        box().putString(BranchesController::kTutorialDoneKey, flag.toString());
    BranchesController controller;
    QObject page;
    // Takes the number of measurements made at the time of scrolling, so 0 proves that the scroll
    // came before the first one.
    int scrolledAt = -1;
    int measured = 0;
    BranchesTutorialTargets targets;
    targets.owner = &page;
    targets.scrollToTop = [&] { scrolledAt = measured; };
    // Each call moves the rectangle down by one: the first measurement has its top at 21, the
    // second at 22. The value kept later therefore shows which one was used.
    targets.cardRect = [&] { return std::optional<QRect>(QRect(10, 20 + ++measured, 300, 120)); };
    targets.editRect = [] { return std::optional<QRect>(QRect(30, 100, 36, 36)); };

    // An empty list never starts it.
    controller.maybeScheduleTutorial(targets);
    QVERIFY(!controller.tutorialScheduled());
    controller.branches.set({branchWith(u"b"_s)});
    controller.maybeScheduleTutorial(targets);
    QCOMPARE(controller.tutorialScheduled(), starts);
    if (!starts) {
        // Gives a tutorial started by mistake time to show itself before its absence is checked.
        QTest::qWait(20);
        QVERIFY(!controller.tutorialStep.peek());
        return;
    }
    // Scheduling alone does not show a step; that comes on a later turn, after the measuring.
    QVERIFY(!controller.tutorialStep.peek());
    QTRY_COMPARE(controller.tutorialStep.peek(), std::optional<int>(0));
    // Back at the top before the first measure, measured twice, the second one kept.
    QCOMPARE(scrolledAt, 0);
    QCOMPARE(measured, 2);
    QCOMPARE(controller.cardRect(), std::optional<QRect>(QRect(10, 22, 300, 120)));
    QCOMPARE(controller.editRect(), std::optional<QRect>(QRect(30, 100, 36, 36)));

    QSignalSpy changes(&controller.tutorialStep, &platform::ObservableBase::changed);
    controller.tutorialNext();
    QCOMPARE(controller.tutorialStep.peek(), std::optional<int>(1));
    // Told once more after the next frame, for the new layout.
    QTRY_COMPARE(changes.count(), 2);
    controller.tutorialNext();
    controller.tutorialNext();
    // Two calls from step 1 still end at 2: the last step does not advance, and only finishing or
    // skipping closes the tutorial.
    QCOMPARE(controller.tutorialStep.peek(), std::optional<int>(2));
    // Going through the steps does not mark the tutorial as done. value_or() covers the rows in
    // which no boolean is stored.
    QVERIFY(!box().getBool(BranchesController::kTutorialDoneKey).value_or(false));
    controller.tutorialFinish();
    QVERIFY(!controller.tutorialStep.peek());
    QCOMPARE(box().getBool(BranchesController::kTutorialDoneKey), std::optional<bool>(true));
    controller.maybeScheduleTutorial(targets);
    QVERIFY(!controller.tutorialScheduled());
}

void TestBranchesController::leavingWhileMeasuringStoresNothing()
{
    auto &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<BranchesController>();
    BranchesController *controller = registry.find<BranchesController>();
    controller->branches.set({branchWith(u"b"_s)});
    QObject page;
    controller->maybeScheduleTutorial(BranchesTutorialTargets {&page, [] {}, {}, {}});
    QVERIFY(controller->tutorialScheduled());
    // Destroys the controller while its tutorial is scheduled but not yet shown. The wait that
    // follows gives any work still queued time to run, and it must not store the flag.
    registry.remove<BranchesController>();
    QTest::qWait(30);
    QVERIFY(!box().contains(BranchesController::kTutorialDoneKey));

    // Skip stores the flag as well.
    BranchesController again;
    again.tutorialStep.set(0);
    again.tutorialSkip();
    QCOMPARE(box().getBool(BranchesController::kTutorialDoneKey), std::optional<bool>(true));
    QVERIFY(!again.tutorialStep.peek());
}

// With Qt Widgets in use, this macro creates a QApplication, which the QWidget pages built by the
// routes need. The moc output is included below because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_MAIN(TestBranchesController)
#include "tst_branches_controller.moc"
