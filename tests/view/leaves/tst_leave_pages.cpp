#include "controller/branch/branch_home_controller.h"
#include "controller/common_prompts.h"
#include "controller/leaves/leave_requests_inbox_controller.h"
#include "controller/leaves/leaves_prompts.h"
#include "controller/leaves/manager_grant_leave_controller.h"
#include "core/api_config.h"
#include "rules/leave_request_decision.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/leave_requests_api_service.h"
#include "view/leaves/leave_detail_sheet.h"
#include "view/leaves/leave_directory_delegate.h"
#include "view/leaves/leave_directory_filter_model.h"
#include "view/leaves/leave_directory_model.h"
#include "view/leaves/leave_employee_picker_sheet.h"
#include "view/leaves/leave_employees_multi_picker_sheet.h"
#include "view/leaves/leave_paid_question_sheet.h"
#include "view/leaves/leave_requests_inbox_page.h"
#include "view/leaves/manager_grant_leave_page.h"
#include "view/view_prompts.h"
#include "widget/cached_net_image.h"
#include "widget/keyboard_rows.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/clock.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/snackbar_queue.h"

#include "support/api_failure.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/installed_prompts.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The optional columns of detailSheetRows travel through Qt's metatype system as whole optionals,
// so an absent value stays distinct from false or from an empty string.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Scripted answers for the flows; anything not scripted is cancelled.
class LeaveAnswers final : public CommonPrompts, public LeavesPrompts
{
public:
    // Handed out unchanged on each call, not used up; while it is empty the picker counts as
    // dismissed.
    std::optional<LeaveEmployeesPickResult> pick;
    // Used up from the front, one day per pickDate call, so the order must match the order in
    // which the test calls pickStart and pickEnd.
    QList<QDate> dates;
    // Stays in force until the test changes it. No value means the question was dismissed, while
    // false is a real answer: approve, but unpaid.
    std::optional<bool> paid;
    // No value means dismissed; a blank string is an answer, and the rejection goes ahead with it.
    std::optional<QString> reason;
    // Counts dismissed questions too, so an unchanged count shows that an approval went through
    // without asking.
    int paidAsked = 0;
    int detailsShown = 0;
    std::optional<LeaveDetailViewData> lastDetail;
    // The earliest day offered by each pickDate call, in call order, noted even when the call is
    // then cancelled.
    QList<QDate> firstDays;
    // Ignores the branch, the flag and the earlier choice it is given, so what a flow offers to
    // the picker can't be checked through this class.
    QCoro::Task<std::optional<LeaveEmployeesPickResult>> pickEmployeesForLeave(
        std::optional<QString>, bool, QList<LeavePickedEmployee>) override
    {
        co_return pick;
    }
    // Answers with the next scripted day without holding it to the offered range, which lets a
    // test feed a controller a day that the range excludes.
    QCoro::Task<std::optional<QDate>> pickDate(QDate, QDate first, QDate) override
    {
        firstDays.append(first);
        if (dates.isEmpty())
            co_return std::nullopt;
        co_return dates.takeFirst();
    }
    QCoro::Task<std::optional<bool>> askLeavePaidOnApprove(QString) override
    {
        ++paidAsked;
        co_return paid;
    }
    QCoro::Task<std::optional<QString>> askLeaveRejectionReason(QString) override { co_return reason; }
    // Keeps a copy of the data, so a test can still read it after the flow has ended; a second
    // call replaces it.
    QCoro::Task<> showLeaveDetail(LeaveDetailViewData data) override
    {
        ++detailsShown;
        lastDetail = data;
        co_return;
    }
};

using testsupport::PromptsScope;

// Reads only the current snackbar and gives an empty string when there is none, so a missing
// message shows up as a failed comparison. Clear the queue before an action whose message matters,
// or an earlier one may be read in its place.
QString snackbarMessage(const testsupport::WayInFixture &app)
{
    const auto shown = app.navigator->snackbars().current();
    return shown ? shown->message : QString();
}

QString snackbarTitle(const testsupport::WayInFixture &app)
{
    const auto shown = app.navigator->snackbars().current();
    return shown ? shown->title : QString();
}

// Picks the recorded requests by method and start of path, keeping the order in which they were
// recorded. The query is not part of the path, and a short prefix takes in longer routes:
// "/leave-requests" also matches "/leave-requests/pending-count".
std::vector<devserver::RecordedRequest> requestsOf(
    const testsupport::DevServerFixture &server, const std::string &method, const std::string &prefix)
{
    std::vector<devserver::RecordedRequest> out;
    for (const auto &request : server.recordedRequests()) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with test.
        if (request.method == method && request.path.rfind(prefix, 0) == 0)
            out.push_back(request);
    }
    return out;
}

// Ends the screenshot names, so the two language rows of screens() don't overwrite each other's
// pictures.
QString nameOf(bool kurdish)
{
    return kurdish ? u"ckb"_s : u"ar"_s;
}

} // namespace

// Qt Test runs these slots in the order they are declared and feeds each one the rows of its _data
// slot. The server started in initTestCase serves them all, so a request decided in one test is no
// longer pending in the next.
class TestLeavePages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Recording must be on from the start: requestsOf and lastRequestJson have nothing to read
    // without it.
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    void grantSendsTheChoice_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("unpaid");
        // page title, submit button, employees row, start of the success message, snackbar title
        QTest::addColumn<QStringList>("texts");
        // The 3 in the employees row is the number of people grantSendsTheChoice picks; change
        // both together.
        const QStringList arabic {
            u"منح إجازة يومية"_s, u"اجازة"_s, u"3 موظف محدّد"_s, u"تم تسجيل الإجازة لـ "_s, u"تنبيه"_s};
        const QStringList kurdish {u"دانی مۆڵەتی ڕۆژانە"_s, u"مۆڵەت"_s, u"3 فەرمانبەر هەڵبژێردراو"_s,
            u"مۆڵەت تۆمار کرا بۆ "_s, u"ئاگادارکردنەوە"_s};
        // Only the employees row reads differently when the whole branch is chosen, so the other
        // texts are shared with the first list.
        QStringList allArabic = arabic;
        allArabic[2] = u"جميع موظفي الفرع"_s;
        QStringList allKurdish = kurdish;
        allKurdish[2] = u"هەموو فەرمانبەرانی لق"_s;
        QTest::newRow("picked people, paid preselected") << false << false << false << arabic;
        QTest::newRow("all employees, unpaid, no employee_ids") << false << true << true << allArabic;
        QTest::newRow("picked people in Kurdish") << true << false << false << kurdish;
        QTest::newRow("all employees in Kurdish") << true << true << true << allKurdish;
    }

    // Fills the page through its controller with scripted answers, then presses the real submit
    // button and compares the labels, the JSON body, the snackbar and the dashboard's reload with
    // the row's expectations.
    void grantSendsTheChoice()
    {
        QFETCH(bool, kurdish);
        QFETCH(bool, all);
        QFETCH(bool, unpaid);
        QFETCH(QStringList, texts);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(_openWorkspace(app, "org_admin"));
        // Read from the controller that _openWorkspace has brought up; the request must later
        // carry this same id.
        const QString branch
            = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branch, true));
        // The loop below reads items 0 to 2 when people are picked.
        QVERIFY(staff.items.size() >= 3);
        LeaveAnswers answers;
        PromptsScope scope(&answers);
        LeaveEmployeesPickResult pick;
        pick.allBranchEmployees = all;
        // With all set the loop never runs, so the pick holds the flag and no people; the body
        // must then carry no ids.
        for (int i = 0; i < 3 && !all; ++i)
            pick.employees.append({staff.items.at(i).id, staff.items.at(i).fullName, staff.items.at(i).jobTitle, {}});
        answers.pick = pick;
        // Counted from today's local date, so the leave lies ahead whenever the test runs.
        const QDate start = platform::Clock::nowUtc().toLocalTime().date().addDays(20);
        // The first day goes to pickStart and the next to pickEnd, a leave of two days.
        answers.dates = {start, start.addDays(1)};

        // Built before the push so that the test keeps a typed pointer to it; the factory merely
        // returns that same page.
        auto *page = new ManagerGrantLeavePage;
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        ManagerGrantLeaveController &c = page->controller();
        awaitTask(c.pickEmployees());
        awaitTask(c.pickStart());
        awaitTask(c.pickEnd());
        // The end picker must open no earlier than the chosen start.
        QCOMPARE(answers.firstDays.last(), start);
        // The other rows leave the switch alone, so is_paid arriving as true there shows that paid
        // is preselected.
        if (unpaid)
            c.paid.set(false);
        // Applies the changes made by the picks now; otherwise the labels read below could still
        // show the page as it was before them.
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->findChild<MyText *>(u"appBarTitle"_s)->text(), texts.at(0));
        QCOMPARE(page->findChild<QPushButton *>(u"grantSubmit"_s)->text(), texts.at(1));
        QCOMPARE(page->findChild<QLabel *>(u"grantEmployeesRowValue"_s)->text(), texts.at(2));
        QCOMPARE(
            page->findChild<QLabel *>(u"grantStartRowValue"_s)->text(), ManagerGrantLeaveController::dayLabel(start));
        // Drops the traffic of opening the workspace, so the GET under /branches/ awaited at the
        // end can only come from after this point.
        _server->clearRecordedRequests();
        // Attached before the click, so the signal can't slip by unseen.
        QSignalSpy finished(&c, &ManagerGrantLeaveController::finished);
        page->findChild<QPushButton *>(u"grantSubmit"_s)->click();
        // The click returns before the server has replied, hence the timed wait; the body is read
        // only after it.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10'000);
        const nlohmann::ordered_json body = _server->lastRequestJson("POST", "/employees/leaves/bulk");
        QCOMPARE(QString::fromStdString(body["branch_id"].get<std::string>()), branch);
        QCOMPARE(QString::fromStdString(body["start_date"].get<std::string>()), start.toString(Qt::ISODate));
        QCOMPARE(QString::fromStdString(body["end_date"].get<std::string>()), start.addDays(1).toString(Qt::ISODate));
        QCOMPARE(body["is_paid"].get<bool>(), !unpaid);
        QCOMPARE(body["all_employees"].get<bool>(), all);
        // The key must be absent for the whole branch, not present with an empty list: with all
        // true, contains has to give false.
        QCOMPARE(body.contains("employee_ids"), !all);
        if (!all)
            QCOMPARE(body["employee_ids"].size(), size_t(3));
        QVERIFY2(snackbarMessage(app).startsWith(texts.at(3)), qPrintable(snackbarMessage(app)));
        QCOMPARE(snackbarTitle(app), texts.at(4));
        // The dashboard followed silently.
        QTRY_VERIFY(!requestsOf(*_server, "GET", "/branches/").empty());
    }

    // Runs the grant against a server without the bulk route: the controller tries bulk once, then
    // posts for each person, and reports the same kind of success as a bulk grant.
    void grantFallsBackOneByOne()
    {
        testsupport::DevServerFixture older(true, [](devserver::ServerOptions &options) {
            options.recordRequests = true;
            options.omittedRoutes = {"POST /employees/leaves/bulk"};
        });
        testsupport::WayInFixture app(older.baseUrl());
        // The server has to be passed along; by default the helper signs in on the shared one,
        // which this app doesn't talk to.
        QVERIFY(_openWorkspace(app, "org_admin", &older));
        const QString branch
            = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branch, true));
        LeaveAnswers answers;
        PromptsScope scope(&answers);
        LeaveEmployeesPickResult pick;
        // Picked against the directory's order, so the path comparisons below prove that the
        // single requests follow the order of the choice.
        for (int i : {2, 0})
            pick.employees.append({staff.items.at(i).id, staff.items.at(i).fullName, {}, {}});
        answers.pick = pick;
        const QDate day = platform::Clock::nowUtc().toLocalTime().date().addDays(30);
        // The same day twice makes a one-day leave, with start and end equal.
        answers.dates = {day, day};
        auto *page = new ManagerGrantLeavePage;
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        ManagerGrantLeaveController &c = page->controller();
        awaitTask(c.pickEmployees());
        awaitTask(c.pickStart());
        awaitTask(c.pickEnd());
        older.clearRecordedRequests();
        QSignalSpy finished(&c, &ManagerGrantLeaveController::finished);
        // Awaiting submit directly means every request has been answered when it returns, so the
        // checks below need no timed wait.
        awaitTask(c.submit());
        QCOMPARE(finished.size(), 1);
        // This prefix covers both "/employees/leaves/bulk" and "/employees/<id>/leaves": one bulk
        // try and two people make 3. The failed try is recorded as well.
        const auto singles = requestsOf(older, "POST", "/employees/");
        QCOMPARE(singles.size(), size_t(3)); // the bulk try, then one per person
        QCOMPARE(QString::fromStdString(singles[1].path), u"/employees/%1/leaves"_s.arg(pick.employees[0].id));
        QCOMPARE(QString::fromStdString(singles[2].path), u"/employees/%1/leaves"_s.arg(pick.employees[1].id));
        QCOMPARE(snackbarMessage(app), u"تم تسجيل الإجازة لـ 2 موظف"_s);
    }

    // The message about the missing branch is not a column, because the test expects the same text
    // in both languages.
    void grantRefusesBadInput_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("title");
        QTest::newRow("Arabic") << false << u"اختر فترة الإجازة (من — إلى)"_s << u"تنبيه"_s;
        QTest::newRow("Kurdish: the branch message stays Arabic")
            << true << u"ماوەی مۆڵەت هەڵبژێرە (لە — بۆ)"_s << u"ئاگادارکردنەوە"_s;
    }
    // Covers two refusals: an end day before the start, and a submit with no branch to send it
    // for.
    void grantRefusesBadInput()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, period);
        QFETCH(QString, title);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        // Signs in without opening the workspace, so no current branch is known when submit is
        // called at the end.
        app.api.signInAs(*_server, "org_admin");
        LeaveAnswers answers;
        PromptsScope scope(&answers);
        auto *page = new ManagerGrantLeavePage;
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        ManagerGrantLeaveController &c = page->controller();
        const QDate start(2026, 6, 10);
        // A start after the end pulls the end along; one before leaves it.
        answers.dates = {QDate(2026, 6, 12), start, QDate(2026, 6, 13), QDate(2026, 6, 9)};
        // The end may be chosen while there is no start yet.
        awaitTask(c.pickEnd());
        awaitTask(c.pickStart());
        QCOMPARE(*c.endDay.peek(), QDate(2026, 6, 12));
        awaitTask(c.pickStart());
        QCOMPARE(*c.endDay.peek(), QDate(2026, 6, 13));
        QCOMPARE(*c.startDay.peek(), QDate(2026, 6, 13));
        // An end day before the start is refused.
        awaitTask(c.pickEnd());
        // The picker was offered the 13th as its earliest day, yet the scripted answer is the 9th,
        // so it is the controller's own check that refuses it.
        QCOMPARE(answers.firstDays.last(), QDate(2026, 6, 13));
        QCOMPARE(*c.endDay.peek(), QDate(2026, 6, 13));
        QCOMPARE(snackbarMessage(app), period);
        QCOMPARE(snackbarTitle(app), title);
        // Without the workspace nothing is sent, whatever is chosen.
        c.allEmployees.set(true);
        // Removes the warning about the period, so the next message read is the one from submit.
        app.navigator->snackbars().clear();
        _server->clearRecordedRequests();
        // The employees (whole branch) and the period (the 13th to the 13th) are complete by now,
        // which leaves the missing branch as the reason to refuse.
        awaitTask(c.submit());
        QCOMPARE(snackbarMessage(app), u"اختر الفرع من الشاشة الرئيسية أولاً"_s);
        QCOMPARE(snackbarTitle(app), title);
        // Without a closing slash the prefix takes in the bulk route and the single ones alike.
        QVERIFY(requestsOf(*_server, "POST", "/employees").empty());
    }

    // Takes one inbox through a dismissed question, unpaid and paid approvals and a rejection. The
    // requests it decides stay decided on the shared server, so later tests work with whatever is
    // still pending.
    void inboxApprovesAndRejects()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openWorkspace(app, "org_admin"));
        LeaveAnswers answers;
        PromptsScope scope(&answers);
        _server->clearRecordedRequests();
        (void)app.navigator->push(u"/branch/leave-requests"_s);
        // The route builds the page itself, so the test fetches it from the navigator; the cast
        // gives null if another page came up.
        auto *page = qobject_cast<LeaveRequestsInboxPage *>(app.page());
        QVERIFY(page);
        LeaveRequestsInboxController &c = page->controller();
        QTRY_VERIFY_WITH_TIMEOUT(!c.loading.peek(), 10'000);
        // The workspace asks for the badge after the list's notice, on a later turn.
        QTRY_VERIFY_WITH_TIMEOUT(!requestsOf(*_server, "GET", "/leave-requests/pending-count").empty(), 10'000);
        // A copy taken before any decision. The inbox drops decided rows from its own list, but
        // they can still be looked up here.
        const QList<LeaveRequestRow> pending = c.requests.peek();
        // Gives the first match, or a default row with an empty id when nothing matches; that is
        // why the ids are checked before use.
        const auto find = [&pending](const std::function<bool(const LeaveRequestRow &)> &wanted) {
            for (const LeaveRequestRow &row : pending) {
                if (wanted(row))
                    return row;
            }
            return LeaveRequestRow {};
        };
        const LeaveRequestRow withQuota = find([](const auto &r) { return r.monthlyPaidDailyLeaveQuota.has_value(); });
        // A daily leave with no monthly quota is the case in which the manager has to be asked
        // whether it is paid.
        const LeaveRequestRow noQuota
            = find([](const auto &r) { return r.leaveKind == u"daily" && !r.monthlyPaidDailyLeaveQuota; });
        const LeaveRequestRow other = find([](const auto &r) { return r.leaveKind == u"sick"; });
        QVERIFY(!withQuota.id.isEmpty() && !noQuota.id.isEmpty() && !other.id.isEmpty());

        // A dismissed question sends nothing and marks nothing.
        _server->clearRecordedRequests();
        awaitTask(c.approve(noQuota));
        QCOMPARE(answers.paidAsked, 1);
        // An id left behind here would keep the card's buttons disabled, as
        // busyCardStillOpensDetails shows.
        QVERIFY(c.busy.peek().isEmpty());
        QVERIFY(requestsOf(*_server, "POST", "/leave-requests").empty());
        // Unpaid when asked.
        answers.paid = false;
        awaitTask(c.approve(noQuota));
        // Comparing the dumped text, not just the field, also proves that the body carries nothing
        // besides is_paid.
        QCOMPARE(_server->lastRequestJson("POST", "/leave-requests/" + noQuota.id.toStdString() + "/approve").dump(),
            std::string(R"({"is_paid":false})"));
        QCOMPARE(snackbarMessage(app), u"تمت الموافقة على الطلب"_s);
        QCOMPARE(snackbarTitle(app), u"تنبيه"_s);
        // The quota settles it, and another kind goes as paid: nobody is asked.
        app.navigator->snackbars().clear();
        awaitTask(c.approve(withQuota));
        awaitTask(c.approve(other));
        // Still 2: one question dismissed and one answered with unpaid. The two approvals just
        // made added none.
        QCOMPARE(answers.paidAsked, 2);
        QCOMPARE(_server->lastRequestJson("POST", "/leave-requests/" + other.id.toStdString() + "/approve").dump(),
            std::string(R"({"is_paid":true})"));
        // A blank reason sends {}.
        const LeaveRequestRow timed = find([](const auto &r) { return r.leaveKind == u"timed"; });
        // Three spaces count as an answer, so the rejection is sent, but no reason goes with them.
        answers.reason = u"   "_s;
        app.navigator->snackbars().clear();
        awaitTask(c.reject(timed));
        QCOMPARE(_server->lastRequestJson("POST", "/leave-requests/" + timed.id.toStdString() + "/reject").dump(),
            std::string("{}"));
        QCOMPARE(snackbarMessage(app), u"تم رفض الطلب"_s);
        // Looks at the controller's current list, not at the copy above, to see that the decided
        // rows are gone.
        for (const LeaveRequestRow &row : c.requests.peek())
            QVERIFY(row.id != timed.id && row.id != other.id && row.id != noQuota.id);
        // After approvals the dashboard followed.
        QVERIFY(!requestsOf(*_server, "GET", "/branches/").empty());
    }

    void aRequestDecidedElsewhereIsRefusedAndLeavesTheInbox_data()
    {
        QTest::addColumn<bool>("approving");
        QTest::newRow("approval") << true;
        QTest::newRow("rejection") << false;
    }
    // Decides a request behind the inbox's back, then decides it again from the inbox. Approval
    // and rejection must end alike: a refusal message, a refreshed list and no busy mark.
    void aRequestDecidedElsewhereIsRefusedAndLeavesTheInbox()
    {
        QFETCH(bool, approving);
        // Each row starts its own server, because the deputy uses up the request that the test
        // works on.
        testsupport::DevServerFixture server;
        testsupport::WayInFixture app(server.baseUrl());
        QVERIFY(_openWorkspace(app, "org_admin", &server));
        LeaveAnswers answers;
        // Both questions are answered in advance, so neither decision stops at a dismissed prompt
        // and both reach the server.
        answers.paid = true;
        answers.reason = u"ضغط العمل"_s;
        PromptsScope scope(&answers);
        (void)app.navigator->push(u"/branch/leave-requests"_s);
        auto *page = qobject_cast<LeaveRequestsInboxPage *>(app.page());
        QVERIFY(page);
        LeaveRequestsInboxController &c = page->controller();
        QTRY_VERIFY_WITH_TIMEOUT(!c.loading.peek() && !c.requests.peek().isEmpty(), 10'000);
        // Copied, because the list it comes from is replaced once the refusal arrives.
        const LeaveRequestRow shown = c.requests.peek().first();

        // A deputy decides it first, in a session of his own.
        const testsupport::DevServerHttp deputy(server);
        // Goes over plain HTTP with its own sign-in, so the app's session and its list stay as
        // they were and the inbox still shows the request. Without a 200 here there would be no
        // conflict to test.
        QCOMPARE(deputy
                     .post("/leave-requests/" + shown.id.toStdString() + "/approve", {{"is_paid", true}},
                         deputy.signInAs("org_admin"))
                     .status,
            200);
        app.navigator->snackbars().clear();
        if (approving)
            awaitTask(c.approve(shown));
        else
            awaitTask(c.reject(shown));
        QCOMPARE(snackbarMessage(app), u"تم البت في هذا الطلب مسبقاً"_s);
        // Checked without waiting: the list must already be at rest when the decision's task ends.
        QVERIFY(!c.loading.peek());
        for (const LeaveRequestRow &row : c.requests.peek())
            QVERIFY(row.id != shown.id);
        QVERIFY(c.busy.peek().isEmpty());
    }

    // A card whose request is being decided has its two decision buttons disabled and shows a
    // ring, but its details must still open.
    void busyCardStillOpensDetails()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openWorkspace(app, "org_admin"));
        LeaveAnswers answers;
        PromptsScope scope(&answers);
        (void)app.navigator->push(u"/branch/leave-requests"_s);
        auto *page = qobject_cast<LeaveRequestsInboxPage *>(app.page());
        LeaveRequestsInboxController &c = page->controller();
        QTRY_VERIFY_WITH_TIMEOUT(!c.loading.peek() && !c.requests.peek().isEmpty(), 10'000);
        const LeaveRequestRow first = c.requests.peek().first();
        // Set by hand to hold the card in a state that otherwise lasts only until the server
        // replies.
        c.busy.set({first.id});
        platform::View::flushPendingRebuilds();
        QWidget *card = nullptr;
        // The cards share one object name, so the right one is told by its requestId property;
        // with no match card stays null and the check below fails.
        for (auto *each : page->findChildren<QWidget *>(u"leaveRequestCard"_s))
            card = each->property("requestId").toString() == first.id ? each : card;
        QVERIFY(card);
        QVERIFY(!card->findChild<QPushButton *>(u"leaveRequestApprove"_s)->isEnabled());
        QVERIFY(!card->findChild<QPushButton *>(u"leaveRequestReject"_s)->isEnabled());
        QVERIFY(card->findChild<QWidget *>(u"leaveRequestApproveRing"_s));
        _server->clearRecordedRequests();
        // A second approval for a busy id must end without a request. It is awaited, so nothing
        // can arrive after the check.
        awaitTask(c.approve(first));
        QVERIFY(requestsOf(*_server, "POST", "/leave-requests").empty());
        QTest::mouseClick(card->findChild<TapTile *>(u"leaveRequestDetails"_s), Qt::LeftButton);
        // A click gives no task to await, so the counter is polled; once it reaches 1, lastDetail
        // has been set by the same call.
        QTRY_COMPARE(answers.detailsShown, 1);
        QCOMPARE(answers.lastDetail->employeeName, first.employeeName);
        QCOMPARE(*answers.lastDetail->statusLabel, u"قيد المراجعة"_s);
        // Tests that the optional holds no value, not that it holds false: a pending request has
        // not yet been settled as paid or unpaid.
        QVERIFY(!answers.lastDetail->isPaid);
    }

    // Opens the inbox with no branch behind it, then checks that the server itself turns down a
    // branch administrator who decides another branch's request.
    void inboxOutsideTheWorkspaceAndAccess()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        _server->clearRecordedRequests();
        auto *page = new LeaveRequestsInboxPage;
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
        // The prefix would also match the pending count, so a size of 1 shows that no badge was
        // asked for outside the workspace.
        const auto lists = requestsOf(*_server, "GET", "/leave-requests");
        QCOMPARE(lists.size(), size_t(1));
        // The whole query is compared, so a branch filter slipping in would fail here.
        QCOMPARE(QString::fromStdString(lists[0].query), u"status=pending"_s);
        QVERIFY(requestsOf(*_server, "GET", "/branches/").empty());
        // A branch administrator may not decide a request outside his branches: refused, still pending.
        app.api.signInAs(*_server, "branch_admin");
        // The ids the branch administrator gets to see. The page still holds the longer list
        // loaded as org_admin, and the difference between the two gives a foreign request.
        QSet<QString> own;
        for (const LeaveRequestRow &row : awaitTask(LeaveRequestsApiService().fetchLeaveRequests({}, u"pending"_s)))
            own.insert(row.id);
        QString foreign;
        // Keeps the last id that isn't among his own. With rows a, b, c and own holding only b, it
        // goes a, a, c.
        for (const LeaveRequestRow &row : page->controller().requests.peek())
            foreign = own.contains(row.id) ? foreign : row.id;
        QVERIFY(!foreign.isEmpty());
        const QString failure = testsupport::failureOf(LeaveRequestsApiService().approveLeaveRequest(foreign, true));
        QVERIFY(!failure.isEmpty());
        // Back to the wider role, because the branch administrator's list leaves the foreign
        // request out whether it is pending or not.
        app.api.signInAs(*_server, "org_admin");
        bool stillPending = false;
        for (const LeaveRequestRow &row : awaitTask(LeaveRequestsApiService().fetchLeaveRequests({}, u"pending"_s)))
            stillPending = stillPending || row.id == foreign;
        QVERIFY(stillPending);
    }

    // Overlaps two loads so that the older answer ends last, then lets a third fail. Only the
    // newest load may change the list, and a failure must not empty it.
    void inboxLoadsAreNumberedAndFailuresKeepTheList()
    {
        testsupport::ScriptedHttpPeer peer;
        testsupport::WayInFixture app(peer.baseUrl());
        int calls = 0;
        // Answers by arrival: the first call gets "old" slowly, the second "new" at once, and
        // later ones a 500.
        peer.setResponder([&calls](const testsupport::ScriptedHttpPeer::Request &) {
            ++calls;
            if (calls == 1) {
                auto slow = testsupport::jsonAnswer(200,
                    R"({"items": [{"id": "old", "employee_name": "قديم", "leave_kind": "daily", "start_date": "2026-05-01", "end_date": "2026-05-01"}]})");
                // Sends the body in small pieces, so the first answer is still under way when the
                // second is complete.
                slow.dribbleIntervalMs = 8;
                return slow;
            }
            if (calls == 2) {
                return testsupport::jsonAnswer(200,
                    R"({"items": [{"id": "new", "employee_name": "جديد", "leave_kind": "timed", "start_date": "2026-05-02", "end_date": "2026-05-02"}]})");
            }
            return testsupport::jsonAnswer(500, R"({"detail": "تعذر الاتصال"})");
        });
        LeaveRequestsInboxController c;
        platform::detach(&c, c.load());
        // The second load may start only once the peer has the first request; otherwise the two
        // could arrive swapped and the slow answer would go to the newer load.
        QTRY_COMPARE(calls, 1);
        platform::detach(&c, c.load());
        QTRY_COMPARE_WITH_TIMEOUT(c.requests.peek().size(), 1, 10'000);
        QCOMPARE(c.requests.peek().first().id, u"new"_s);
        // The flag follows the newest load and falls although the older one has not finished.
        QVERIFY(!c.loading.peek());
        // The older answer arrives last and changes nothing.
        QVERIFY(testsupport::settleAfter([&peer] { return peer.answeredAll(); }));
        QCOMPARE(c.requests.peek().first().id, u"new"_s);
        QVERIFY(!c.loading.peek());
        // A failed load keeps the list, marked as not current with the failure's words.
        awaitTask(c.load());
        QCOMPARE(c.requests.peek().first().id, u"new"_s);
        // The failure is kept beside the old rows: the list is marked stale and carries the detail
        // text of the 500 answer.
        QVERIFY(c.listLoad.peek().isStale());
        QCOMPARE(c.listLoad.peek().failure, u"تعذر الاتصال"_s);
        // Stays unset while there are rows to keep. A first load that fails is covered by
        // inboxStatesReadInTheLanguage.
        QVERIFY(!c.error.peek());
    }

    // The picker from the keyboard: Tab from its search reaches the list, Down moves past "الكل" and Enter
    // chooses the marked person as a tap does.
    void pickerChoosesByTheKeyboard()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        // Used as a window of its own, without the navigator, so that real key events and focus
        // can be sent to it.
        LeaveEmployeePickerSheet sheet({});
        sheet.resize(420, 640);
        sheet.show();
        // Focus and keys need a window that is really on screen, so this comes before both.
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // Row 0 is the entry for everyone, so more than one row means that at least one person has
        // loaded.
        QTRY_VERIFY_WITH_TIMEOUT(sheet.list()->isVisible() && sheet.list()->model()->rowCount() > 1, 10'000);
        QSignalSpy chosen(&sheet, &LeaveEmployeePickerSheet::employeeChosen);
        sheet.searchField()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sheet.searchField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sheet.list());
        QTest::keyClick(sheet.list(), Qt::Key_Down);
        QCOMPARE(sheet.list()->currentIndex().row(), 1);
        const auto *people = qobject_cast<LeaveDirectoryModel *>(sheet.filter()->sourceModel());
        // The list shows the filtered order while entryAt counts in the source model, so the row
        // has to be mapped back first. The person is looked up before Enter is pressed, to have
        // something independent to compare with.
        const LeavePickedEmployee *second
            = people->entryAt(sheet.filter()->mapToSource(sheet.list()->currentIndex()).row());
        QVERIFY(second);
        QTest::keyClick(sheet.list(), Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).value<LeavePickedEmployee>(), *second);
    }

    // Varies which of the two optional rows are present; labels lists the expected rows from top
    // to bottom, the status before the paid row.
    void detailSheetRows_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<std::optional<bool>>("paid");
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("inbox: status, no paid row")
            << false << std::optional<bool>() << std::optional<QString>(u"قيد المراجعة"_s)
            << QStringList {u"نوع الإجازة"_s, u"الفترة"_s, u"الحالة"_s, u"ملاحظة على الإجازة"_s};
        QTest::newRow("leave period: paid row, no status")
            << false << std::optional<bool>(false) << std::optional<QString>()
            << QStringList {u"نوع الإجازة"_s, u"الفترة"_s, u"النوع"_s, u"ملاحظة على الإجازة"_s};
        // The status here is an optional that holds an empty string. It counts as present, so its
        // row is still expected.
        QTest::newRow("log, Kurdish: both")
            << true << std::optional<bool>(true) << std::optional<QString>(QString())
            << QStringList {u"جۆری مۆڵەت"_s, u"ماوە"_s, u"دۆخ"_s, u"جۆر"_s, u"تێبینی لەسەر مۆڵەت"_s};
    }

    // Builds the sheet straight from data without showing it, first with a note and a picture,
    // then with both blank.
    void detailSheetRows()
    {
        QFETCH(bool, kurdish);
        QFETCH(std::optional<bool>, paid);
        QFETCH(std::optional<QString>, status);
        QFETCH(QStringList, labels);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        // The padded values are deliberate: a blank job title must give no label, and the note
        // must lose its outer spaces.
        LeaveDetailViewData data {
            u"سارة"_s, u"  "_s, u"إجازة يومية"_s, u"2026-05-01"_s, u"  مراجعة  "_s, u"uploads/a.png"_s, paid, status};
        LeaveDetailSheet sheet(data);
        QStringList shown;
        for (const auto &[label, value] : sheet.rows())
            shown.append(label);
        QCOMPARE(shown, labels);
        QCOMPARE(sheet.rows().last().second, u"مراجعة"_s);
        QVERIFY(!sheet.findChild<QLabel *>(u"leaveDetailJobTitle"_s));
        // A relative path is loaded from the API server.
        QCOMPARE(sheet.attachmentUrl(), ApiConfig::baseUrl() + u"/uploads/a.png"_s);
        // Blank text counts as absent, for the attachment and the note alike.
        data.attachmentUrl = u"  "_s;
        data.note = u"   "_s;
        LeaveDetailSheet bare(data);
        QVERIFY(!bare.previewTile());
        // The sheet is never shown, so isVisible would be false whatever the box's state; isHidden
        // reads the box's own flag.
        QVERIFY(!bare.noAttachmentBox()->isHidden());
        // Just the note's row goes: 4 labels leave 3 rows, and the Kurdish case with 5 leaves 4.
        QCOMPARE(bare.rows().size(), labels.size() - 1);
    }

    void inboxStatesReadInTheLanguage_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QStringList>("texts"); // title, then the empty text, or the failure and the retry button
        QTest::newRow("nothing pending") << false << false
                                         << QStringList {u"طلبات الإجازات"_s, u"لا توجد طلبات معلّقة."_s};
        QTest::newRow("a failed load") << false << true
                                       << QStringList {u"طلبات الإجازات"_s, u"تعذر الاتصال"_s, u"إعادة المحاولة"_s};
        QTest::newRow("nothing pending in Kurdish")
            << true << false << QStringList {u"داواکارییەکانی مۆڵەت"_s, u"هیچ داواکارییەکی چاوەڕوان نییە."_s};
        QTest::newRow("a failed load in Kurdish: the server's text unchanged")
            << true << true << QStringList {u"داواکارییەکانی مۆڵەت"_s, u"تعذر الاتصال"_s, u"دووبارە هەوڵبدەرەوە"_s};
    }
    // Puts a fixed answer behind the inbox and reads what it shows with nothing to list, or with a
    // first load that failed.
    void inboxStatesReadInTheLanguage()
    {
        QFETCH(bool, kurdish);
        QFETCH(bool, failing);
        QFETCH(QStringList, texts);
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(failing ? testsupport::jsonAnswer(500, R"({"detail": "تعذر الاتصال"})")
                               : testsupport::jsonAnswer(200, R"({"items": []})"));
        testsupport::WayInFixture app(
            peer.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        auto *page = new LeaveRequestsInboxPage;
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        // Waits for a request as well, because loading alone could also be false before the load
        // has begun.
        QTRY_VERIFY_WITH_TIMEOUT(!peer.requests().isEmpty() && !page->controller().loading.peek(), 10'000);
        platform::View::flushPendingRebuilds();
        // Gathered in the order of the texts column, so a single comparison checks all of them and
        // their number.
        QStringList shown {page->findChild<MyText *>(u"appBarTitle"_s)->text()};
        if (failing) {
            shown.append(page->findChild<QLabel *>(u"inboxErrorText"_s)->text());
            shown.append(page->findChild<QPushButton *>(u"inboxRetry"_s)->text());
        } else {
            shown.append(page->findChild<QLabel *>(u"inboxEmptyText"_s)->text());
        }
        QCOMPARE(shown, texts);
    }

    // From the keyboard: Space ticks and unticks the current person, the ring stands on the row's card (one frame,
    // not a second one round it), and Enter confirms the ticked ones.
    void multiPickerTicksWithSpaceAndConfirmsWithEnter()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openWorkspace(app, "org_admin"));
        auto *grant = new ManagerGrantLeavePage;
        (void)app.navigator->pushPage([grant](const QVariant &) { return grant; });
        LeaveEmployeesMultiPickerSheet *multi = nullptr;
        // Connected before the picker is asked for. The flow creates the sheet inside
        // pickEmployees, and this signal hands the test a pointer to it; any other overlay gives
        // null.
        connect(app.navigator.get(), &platform::Navigator::overlayOpened, this,
            [&multi](QWidget *content) { multi = qobject_cast<LeaveEmployeesMultiPickerSheet *>(content); });
        // Detached and not awaited: the task ends only when the sheet closes, and it is the keys
        // sent below that close it.
        platform::detach(&grant->controller(), grant->controller().pickEmployees());
        QTRY_VERIFY(multi);
        QTRY_VERIFY_WITH_TIMEOUT(!multi->loader().loading.peek(), 10'000);
        QListView *list = multi->list();
        QVERIFY(list->model()->rowCount() > 2);
        QTRY_VERIFY(list->isVisible());
        list->setFocus(Qt::TabFocusReason);
        // The current row may be set a turn after the focus arrives, so it is polled before it is
        // read.
        QTRY_VERIFY(list->currentIndex().isValid());
        const int first = list->currentIndex().row();
        // Space ticks the first person, Down and Space tick the second, which makes 2; another
        // Space unticks the second, leaving 1. Enter must then confirm the first person alone.
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(multi->selection().selectedIds().size(), 2);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(multi->selection().selectedIds().size(), 1);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), first);
        const auto *keys = list->findChild<KeyboardRows *>();
        QVERIFY(keys);
        // A row's rectangle includes the gap below its card, so the expected frame is shorter by
        // that scaled gap; a frame round the whole row would fail here.
        QTRY_COMPARE(keys->markedRect(),
            list->visualRect(list->currentIndex()).adjusted(0, 0, 0, -platform::px(LeaveDirectoryDelegate::kGap)));
        testsupport::saveScreenshot(app.navigator->view(), u"leave_multi_picker_keyboard.png"_s);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!app.navigator->isBottomSheetOpen());
        QTRY_COMPARE(grant->controller().picked.peek().size(), 1);
        // The lambda writes to the local multi, so the connection must be gone before that
        // variable is.
        disconnect(app.navigator.get(), &platform::Navigator::overlayOpened, this, nullptr);
    }

    void screens_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("arabic") << false;
        QTest::newRow("kurdish") << true;
    }

    // Walks through the leave screens in one app and saves a picture of each. The steps build on
    // each other, since each sheet opens over the page left by the step before.
    void screens()
    {
        QFETCH(bool, kurdish);
        // A fresh stand-in: the other tests decide its requests.
        testsupport::DevServerFixture server;
        testsupport::WayInFixture app(
            server.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(_openWorkspace(app, "org_admin", &server));
        const QString name = nameOf(kurdish);

        // The grant page, then its multi-choice sheet over the stand-in directory.
        auto *grant = new ManagerGrantLeavePage;
        (void)app.navigator->pushPage([grant](const QVariant &) { return grant; });
        testsupport::saveScreenshot(app.navigator->view(), u"leave_grant_%1.png"_s.arg(name));
        LeaveEmployeesMultiPickerSheet *multi = nullptr;
        connect(app.navigator.get(), &platform::Navigator::overlayOpened, this,
            [&multi](QWidget *content) { multi = qobject_cast<LeaveEmployeesMultiPickerSheet *>(content); });
        platform::detach(&grant->controller(), grant->controller().pickEmployees());
        QTRY_VERIFY(multi);
        // The sheet takes 0.78 of a height of 720: 561.6, rounded to 562.
        QCOMPARE(multi->height(), qRound(720 * 0.78));
        // Confirming before the directory has loaded keeps the previous (empty) choice.
        QVERIFY(!multi->loader().loaded.peek());
        QCOMPARE(multi->result(), LeaveEmployeesPickResult {});
        QTRY_VERIFY_WITH_TIMEOUT(!multi->loader().loading.peek(), 10'000);
        QVERIFY(multi->list()->model()->rowCount() > 3);
        // visualRect is in the viewport's coordinates, so the clicks go to the viewport and not to
        // the list itself.
        for (int row : {0, 2})
            QTest::mouseClick(multi->list()->viewport(), Qt::LeftButton, {},
                multi->list()->visualRect(multi->list()->model()->index(row, 0)).center());
        QCOMPARE(multi->selection().selectedIds().size(), 2);
        testsupport::saveScreenshot(app.navigator->view(), u"leave_multi_picker_%1.png"_s.arg(name));
        multi->confirmButton()->click();
        // The choice reaches the controller only after the sheet has closed and its task has gone
        // on, hence the wait.
        QTRY_COMPARE(grant->controller().picked.peek().size(), 2);
        platform::View::flushPendingRebuilds();
        testsupport::saveScreenshot(app.navigator->view(), u"leave_grant_picked_%1.png"_s.arg(name));
        app.navigator->pop();

        // The inbox, the paid question and the detail sheet with its picture.
        (void)app.navigator->push(u"/branch/leave-requests"_s);
        auto *inbox = qobject_cast<LeaveRequestsInboxPage *>(app.page());
        QTRY_VERIFY_WITH_TIMEOUT(!inbox->controller().loading.peek(), 10'000);
        testsupport::saveScreenshot(app.navigator->view(), u"leave_inbox_%1.png"_s.arg(name));
        LeaveRequestRow asked;
        LeaveRequestRow pictured;
        // The last match wins for both. The asked row must satisfy the rule that calls for the
        // question, or approve would open no sheet to wait for.
        for (const LeaveRequestRow &row : inbox->controller().requests.peek()) {
            if (leaveApprovalAsksPaid(row) && row.leaveKind == u"daily")
                asked = row;
            if (row.attachmentUrl)
                pictured = row;
        }
        QVERIFY(!asked.id.isEmpty() && !pictured.id.isEmpty());
        QWidget *question = nullptr;
        // Drops every connection from this signal to the test object, so it has to stand before
        // the new connect, not after it.
        disconnect(app.navigator.get(), &platform::Navigator::overlayOpened, this, nullptr);
        connect(app.navigator.get(), &platform::Navigator::overlayOpened, this,
            [&question](QWidget *content) { question = content; });
        platform::detach(&inbox->controller(), inbox->controller().approve(asked));
        QTRY_VERIFY(qobject_cast<LeavePaidQuestionSheet *>(question));
        testsupport::saveScreenshot(app.navigator->view(), u"leave_paid_question_%1.png"_s.arg(name));
        // Cancelling leaves the request pending.
        qobject_cast<LeavePaidQuestionSheet *>(question)->cancelButton()->click();
        QTRY_VERIFY(!app.navigator->isBottomSheetOpen());
        // Cleared so that the next wait can't be met by, or read, the sheet that has just closed.
        question = nullptr;
        platform::detach(&inbox->controller(), inbox->controller().showDetail(pictured));
        QTRY_VERIFY(qobject_cast<LeaveDetailSheet *>(question));
        // Kept apart from question, because the connection is still live and a later overlay can
        // overwrite that variable.
        auto *detail = qobject_cast<LeaveDetailSheet *>(question);
        QVERIFY(detail->attachmentUrl().startsWith(server.baseUrl() + u"/uploads/"_s));
        // The picture loads in the background; a screenshot taken sooner could show the tile
        // without it.
        QTRY_COMPARE_WITH_TIMEOUT(detail->previewImage()->state(), CachedNetImage::State::Shown, 10'000);
        testsupport::saveScreenshot(app.navigator->view(), u"leave_detail_%1.png"_s.arg(name));
        // Full screen: a press beside the picture leaves it open; its close button returns to the sheet.
        QTest::mouseClick(detail->previewTile(), Qt::LeftButton);
        QTRY_VERIFY(app.navigator->topOverlayContent()
            && app.navigator->topOverlayContent()->objectName() == u"leave_attachment_fullscreen"_s);
        QWidget *full = app.navigator->topOverlayContent();
        testsupport::saveScreenshot(app.navigator->view(), u"leave_attachment_%1.png"_s.arg(name));
        QTest::mouseClick(app.navigator->view(), Qt::LeftButton, {}, QPoint(3, 700));
        QCOMPARE(app.navigator->topOverlayContent(), full);
        full->findChild<QAbstractButton *>(u"previewClose"_s)->click();
        // The sheet stayed open beneath the full-screen view and must be the same object once it
        // is on top again.
        QTRY_COMPARE(app.navigator->topOverlayContent(), detail);
    }

private:
    // Signs in, takes the first branch the role can see, makes its home the only page and waits
    // for its startup to end. Returns false when there is no branch or startup takes over 10
    // seconds, so callers wrap it in QVERIFY. A test with a server of its own must pass it, and it
    // must be the one the app was built for.
    bool _openWorkspace(
        testsupport::WayInFixture &app, const std::string &role, const testsupport::DevServerFixture *server = nullptr)
    {
        app.api.signInAs(server ? *server : *_server, role);
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        // first() must not be called on an empty list.
        if (all.items.isEmpty())
            return false;
        (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
        auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
        // Attached after the page is in place, so this relies on startupFinished coming in a later
        // turn of the event loop; a signal sent during replaceAll would be missed and the wait
        // would run out.
        QSignalSpy finished(controller, &BranchHomeController::startupFinished);
        return finished.wait(10'000);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestLeavePages)
#include "tst_leave_pages.moc"
