/*
 * Runs the branch administrators' action log controller against a local development server and
 * checks its titles, details, filter, paging, periods and prompts. One server serves the whole
 * class, while init gives each test new prompts, a new sign-in and an empty branch_admin_actions
 * table. Tests that need rows write them into the database with insertActions before they build a
 * controller, because the controller starts a load of its own. settle waits for that load and
 * clears the recorded requests, so what a test reads from the record afterwards comes from its own
 * calls.
 */
#include "controller/branches/branch_admin_actions_log_controller.h"
#include "controller/branches/branches_prompts.h"
#include "controller/common_prompts.h"
#include "core/api_config.h"
#include "core/organization_timezone.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"

#include "database.h"
#include "employee_day.h"
#include "wire.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

// Records what the administrator picker was given and answers with the choice set.
class PickerPrompts final : public BranchesPrompts, public CommonPrompts
{
public:
    std::optional<BranchAdminFilterChoice> choice;
    std::optional<QDate> date;
    // Gets one entry per opening of the picker, so its size is the number of openings; the same
    // index in pickerErrors belongs to the same opening.
    QList<QList<BranchAdminUser>> pickerLists;
    QList<std::optional<QString>> pickerErrors;
    QCoro::Task<std::optional<BranchAdminFilterChoice>> pickBranchAdminFilter(
        QList<BranchAdminUser> admins, std::optional<QString> error) override
    {
        pickerLists.append(admins);
        pickerErrors.append(error);
        co_return choice;
    }
    QCoro::Task<std::optional<QDate>> pickDate(QDate, QDate, QDate) override { co_return date; }
};

// Builds a row from the fields a title is made of. The id is filled although titles must not show
// it, so a title that fell back to it would be caught.
BranchAdminActionLogRow row(
    const QString &action, const QString &type, std::optional<QString> label, const QString &id = u"e-1"_s)
{
    BranchAdminActionLogRow r;
    r.action = action;
    r.entityType = type;
    r.entityLabel = std::move(label);
    r.entityId = id;
    return r;
}

} // namespace

class TestBranchAdminActionsLogController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    void init()
    {
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        freshControllers();
        _prompts = std::make_unique<PickerPrompts>();
        // The prompts are installed as a bare pointer, so _prompts has to live until cleanup puts
        // back the earlier set that is kept here.
        _previous = testsupport::installPrompts(_prompts.get());
        (void)_env->signInAs(*_server, "org_admin");
        // The database outlives each test, and rows left in it would upset exact counts such as 4,
        // 30 and 45.
        devserver::Database(_server->dbPath().toStdString()).execute("DELETE FROM branch_admin_actions");
        _server->clearRecordedRequests();
    }

    void cleanup()
    {
        testsupport::installPrompts(_previous);
        clearControllers();
        _env.reset();
    }

    void actionTitle_data()
    {
        QTest::addColumn<BranchAdminActionLogRow>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("update of a task")
            << row(u"update"_s, u"tasks"_s, u" مهمة الجرد "_s) << u"تعديل مهمة: مهمة الجرد"_s;
        QTest::newRow("create of an employee") << row(u"create"_s, u"employees"_s, u"سارة"_s) << u"إضافة موظف: سارة"_s;
        QTest::newRow("cancel of a payout")
            << row(u"cancel"_s, u"finance_payout"_s, u"علي"_s) << u"إلغاء صرف راتب: علي"_s;
        // A label of two spaces counts as none. With no employeeName to take its place, the title
        // ends after action and kind, without a colon.
        QTest::newRow("blank label and no employee: the action alone, never the id")
            << row(u"delete"_s, u"employees"_s, u"  "_s, u"abc123"_s) << u"حذف موظف"_s;
        QTest::newRow("no label and no employee: the action alone, never the id")
            << row(u"delete"_s, u"tasks"_s, std::nullopt, u"t9"_s) << u"حذف مهمة"_s;
        // One row is changed step by step and each newRow copies its state at that moment, so the
        // order of these lines decides what each case holds.
        BranchAdminActionLogRow payout = row(u"cancel"_s, u"finance_payout"_s, std::nullopt, u"e6c366af-1b2c"_s);
        payout.employeeName = u" علي حسن "_s;
        QTest::newRow("no label: the employee's name") << payout << u"إلغاء صرف راتب: علي حسن"_s;
        payout.before = Json::parse(R"({"amount": 250000})");
        payout.after = Json::parse(R"({"status": "cancelled"})");
        QTest::newRow("no label: the employee's name and the amount the record held")
            << payout << u"إلغاء صرف راتب: علي حسن — 250,000 د.ع"_s;
        // before still holds 250000 from the step above, so there is a real choice: the amount in
        // after wins, and 300000.4 loses its fraction.
        payout.after = Json::parse(R"({"amount": 300000.4})");
        QTest::newRow("the amount after the action before the one before it")
            << payout << u"إلغاء صرف راتب: علي حسن — 300,000 د.ع"_s;
        QTest::newRow("other keys stand unchanged")
            << row(u"archive"_s, u"leaves"_s, u"إجازة"_s) << u"archive leaves: إجازة"_s;
    }
    void actionTitle()
    {
        QFETCH(BranchAdminActionLogRow, entry);
        QFETCH(QString, title);
        QCOMPARE(BranchAdminActionsLogController::actionTitle(entry), title);
    }

    void detailsKeepKeyOrderNonAsciiAndNull()
    {
        BranchAdminActionLogRow entry = row(u"create"_s, u"tasks"_s, u"x"_s);
        // The keys are not in alphabetical order, so sorting would show: ordered_json keeps the
        // order of the text, where plain nlohmann::json would give a, amount, title.
        entry.after = Json::parse(R"({"title": "جرد", "amount": 5, "a": null})");
        QCOMPARE(BranchAdminActionsLogController::detailsJson(entry),
            u"{\n  \"before\": null,\n  \"after\": {\n    \"title\": \"جرد\",\n    \"amount\": 5,\n    \"a\": null\n  }\n}"_s);
    }

    void filterIsExactEmailAcrossCaseAndSpaces()
    {
        // The first two addresses equal the filter once case and outer spaces are ignored. The one
        // ending in .old contains the same text, so a prefix or substring match would give 3
        // instead of 2.
        insertActions({{u"  Deputy@Rafidain-Demo.IQ "_s, 1}, {u"deputy@rafidain-demo.iq"_s, 1},
            {u"deputy@rafidain-demo.iq.old"_s, 1}, {u"other@rafidain-demo.iq"_s, 1}});
        BranchAdminActionsLogController controller;
        settle(controller);
        QCOMPARE(controller.items.peek().size(), 4);
        controller.setBranchAdminFilter(u" DEPUTY@rafidain-demo.iq "_s, u"كرار"_s);
        QCOMPARE(controller.visibleItems().size(), 2);
        // A choice without an email filters nothing, even though it carries a label.
        controller.setBranchAdminFilter(QString(), u"بلا بريد"_s);
        QCOMPARE(controller.visibleItems().size(), 4);
        controller.clearBranchAdminFilter();
        QCOMPARE(controller.branchAdminFilterLabel.peek(), QString());
        QCOMPARE(controller.visibleItems().size(), 4);
    }

    void pagesLoadToTheEnd()
    {
        insertActions({{u"a@rafidain-demo.iq"_s, 45}});
        BranchAdminActionsLogController controller;
        settle(controller);
        QCOMPARE(controller.items.peek().size(), 30);
        QVERIFY(controller.hasMorePages());
        _server->clearRecordedRequests();
        awaitTask(controller.loadMore());
        QCOMPARE(controller.items.peek().size(), 45);
        QVERIFY(!controller.hasMorePages());
        // With no pages left, loadMore must return without a request, so the record holds page 2
        // once and no page 3.
        awaitTask(controller.loadMore());
        QCOMPARE(pageRequests(), QStringList {u"2"_s});
    }

    // A refresh that fails keeps the rows and their paging (the next page is page 2, not page 1 again); a failed
    // load of another period shows nothing of the one before.
    void aFailedRefreshKeepsTheRowsAndTheirPaging()
    {
        insertActions({{u"a@rafidain-demo.iq"_s, 45}});
        BranchAdminActionsLogController controller;
        settle(controller);
        QCOMPARE(controller.items.peek().size(), 30);
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        awaitTask(controller.refresh());
        QCOMPARE(controller.items.peek().size(), 30);
        QVERIFY(controller.listLoad.peek().isStale());
        QVERIFY(!controller.listLoad.peek().failure.isEmpty());
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        _server->clearRecordedRequests();
        awaitTask(controller.loadMore());
        QCOMPARE(controller.items.peek().size(), 45);
        QCOMPARE(pageRequests(), QStringList {u"2"_s});

        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        // Rows of today must not stand under another period, so this failure empties the list and
        // counts as failed, not as stale.
        awaitTask(controller.load(u"week"_s));
        QVERIFY(controller.items.peek().isEmpty());
        QVERIFY(controller.listLoad.peek().isFailed());
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
    }

    // The filter works on loaded rows, so load has to go on fetching while none of them matches.
    // Page 1 holds the 30 newest rows, all of a@; the row of b@ is the last of the 15 on page 2.
    void filterKeepsLoadingUntilARowMatches()
    {
        // The one action of b@ is the oldest: it comes on page 2.
        insertActions({{u"b@rafidain-demo.iq"_s, 1}, {u"a@rafidain-demo.iq"_s, 44}});
        BranchAdminActionsLogController controller;
        settle(controller);
        controller.setBranchAdminFilter(u"B@rafidain-demo.iq"_s, u"ب"_s);
        awaitTask(controller.load(u"today"_s));
        QCOMPARE(controller.items.peek().size(), 45);
        QCOMPARE(controller.visibleItems().size(), 1);
        QCOMPARE(controller.visibleItems().first().actorEmail, u"b@rafidain-demo.iq"_s);
    }

    void reopeningStartsOnToday()
    {
        {
            BranchAdminActionsLogController first;
            settle(first);
            awaitTask(first.load(u"week"_s));
            QCOMPARE(first.lastActionsLogPeriod.peek(), u"week"_s);
        }
        _server->clearRecordedRequests();
        BranchAdminActionsLogController again;
        QCOMPARE(again.lastActionsLogPeriod.peek(), u"today"_s);
        // settle is not used here, because it would clear the request this test wants to read.
        QTRY_VERIFY(!again.isLoading.peek());
        const auto request = _server->lastRequest("GET", "/audit/branch-admin-actions");
        QVERIFY(request);
        QVERIFY(QString::fromStdString(request->query).contains(u"period=today"_s));
    }

    void pickedDateReloadsTheShownPeriod()
    {
        BranchAdminActionsLogController controller;
        settle(controller);
        awaitTask(controller.load(u"month"_s));
        // The prompts give this answer in place of a dialog. Only the anchor day changes, so the
        // query has to carry both the month period and the new date.
        _prompts->date = QDate(2026, 1, 15);
        awaitTask(controller.pickDate());
        QCOMPARE(controller.anchorDay.peek(), (CivilDate {2026, 1, 15}));
        const auto request = _server->lastRequest("GET", "/audit/branch-admin-actions");
        QVERIFY(request);
        const QString query = QString::fromStdString(request->query);
        QVERIFY2(query.contains(u"period=month"_s) && query.contains(u"2026-01-15"_s), qPrintable(query));
    }

    void pickerOpensWithTheFetchedListAndSetsTheFilter()
    {
        BranchAdminActionsLogController controller;
        settle(controller);
        // A choice with false sets the filter to its email and name; the one with true further
        // down clears it.
        _prompts->choice = BranchAdminFilterChoice {false, u"karrada.admin@rafidain-demo.iq"_s, u"زينب"_s};
        awaitTask(controller.openBranchAdminFilter());
        QCOMPARE(_prompts->pickerLists.size(), 1);
        QVERIFY(!_prompts->pickerErrors.first());
        QVERIFY(!_prompts->pickerLists.first().isEmpty());
        QCOMPARE(controller.branchAdminFilterLabel.peek(), u"زينب"_s);
        _prompts->choice = BranchAdminFilterChoice {true, std::nullopt, QString()};
        awaitTask(controller.openBranchAdminFilter());
        QCOMPARE(_prompts->pickerLists.size(), 2);
        QVERIFY(!controller.branchAdminEmailFilter.peek());
    }

private:
    // The load the controller schedules for itself has landed; recorded requests start after it.
    void settle(BranchAdminActionsLogController &controller)
    {
        // A turn of the event loop lets the scheduled load begin; without it the check below could
        // pass before anything has started.
        QTest::qWait(0);
        // On a timeout the macro returns from settle alone: the test is marked as failed, but its
        // caller runs on.
        QTRY_VERIFY(!controller.isLoading.peek());
        _server->clearRecordedRequests();
    }

    // Actions of today, newest first in the order given (the first pair's are the oldest).
    void insertActions(const QList<std::pair<QString, int>> &actors)
    {
        devserver::Database db(_server->dbPath().toStdString());
        const auto org = db.queryOne("SELECT org_id FROM users WHERE role = 'org_admin'").value();
        const std::string today = _server->clock().orgDate();
        // Runs on across the pairs and gives each row its own id and time: with one row of b@ and
        // 44 of a@, b@ gets 0 and a@ gets 1 to 44. It starts at 0 again on each call, so a second
        // call in one test would repeat the ids.
        int minute = 0;
        for (const auto &[email, count] : actors)
            for (int i = 0; i < count; ++i, ++minute)
                db.execute("INSERT INTO branch_admin_actions (id, org_id, actor_email, action, entity_type, entity_id, "
                           "created_at) VALUES (?, ?, ?, 'update', 'tasks', ?, ?)",
                    {"act-" + std::to_string(minute), org["org_id"], email.toStdString(), std::to_string(minute),
                        devserver::wire::isoFromOrgWall(today, devserver::hhmm(minute))});
    }

    // Lists the page numbers asked for since the record was last cleared, in the order of the
    // requests: a query with page=2 adds 2. The equals sign is part of the match, so a longer key
    // that begins with page is passed over.
    QStringList pageRequests() const
    {
        QStringList pages;
        for (const auto &request : _server->recordedRequests())
            if (request.path == "/audit/branch-admin-actions")
                for (const QString &part : QString::fromStdString(request.query).split(u'&'))
                    if (part.startsWith(u"page="_s))
                        pages.append(part.mid(5));
        return pages;
    }

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<PickerPrompts> _prompts;
    testsupport::PromptSet _previous;
};

QTEST_MAIN(TestBranchAdminActionsLogController)
#include "tst_branch_admin_actions_log_controller.moc"
