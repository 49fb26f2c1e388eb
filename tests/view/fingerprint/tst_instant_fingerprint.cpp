#include "controller/branch/branch_home_controller.h"
#include "controller/branch/employee_home_controller.h"
#include "controller/continue_to_branch_home.h"
#include "controller/fingerprint/instant_fingerprint_controller.h"
#include "controller/fingerprint/instant_fingerprint_log_controller.h"
#include "controller/fingerprint/instant_fingerprint_verify_controller.h"
#include "core/api_config.h"
#include "service_layer/branches_api_service.h"
#include "support/text_language.h"
#include "view/fingerprint/instant_fingerprint_duration_chip.h"
#include "view/fingerprint/instant_fingerprint_log_page.h"
#include "view/fingerprint/instant_fingerprint_page.h"
#include "view/fingerprint/instant_fingerprint_success_page.h"
#include "view/fingerprint/instant_fingerprint_verify_page.h"
#include "widget/face_camera_capture_flow.h"
#include "widget/my_text.h"
#include "widget/selectable_employee_list_model.h"

#include "platform/completion_ring.h"
#include "platform/design_size.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/skeleton_box.h"
#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include "database.h"
#include "platform/clock.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

QString textOf(QWidget *root, const QString &name)
{
    auto *text = root ? root->findChild<MyText *>(name) : nullptr;
    return text ? text->text() : u"<none>"_s;
}

// Method and path must match exactly, so "/instant-fingerprint" does not count calls to
// "/instant-fingerprint/log". The count covers what was recorded since the last
// clearRecordedRequests.
std::size_t countRequests(
    const testsupport::DevServerFixture &server, const std::string &method, const std::string &path)
{
    std::size_t count = 0;
    for (const devserver::RecordedRequest &request : server.recordedRequests()) {
        if (request.method == method && request.path == path)
            ++count;
    }
    return count;
}

// A log answer with one completed item whose job title is blank. Only the name, the completed
// count and the percentage vary; total 4 and missed 1 are fixed and do not follow them. The name
// goes into the JSON unescaped and before the numbers, so it must hold no quotes and no %2 or %3.
QByteArray logAnswer(const QString &name, int completed, int percent)
{
    return u"{\"items\":[{\"id\":\"r1\",\"employee_name\":\"%1\",\"job_title\":\"  \",\"status\":\"completed\","
           "\"duration_minutes\":5,\"created_at\":\"2025-03-05T07:04:00Z\"}],\"page\":1,\"limit\":50,\"total\":1,"
           "\"pages\":1,\"summary\":{\"total\":4,\"completed\":%2,\"missed\":1,\"pending\":0,\"completed_percent\":%3}}"_s
               .arg(name)
               .arg(completed)
               .arg(percent)
               .toUtf8();
}

} // namespace

class InstantFingerprintTest final : public testsupport::StandInTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Recording is switched on for the whole run; countRequests and lastRequestJson read from
        // that record.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }
    // Qt Test calls this after every data row, also after a failed one. Without it the clock moved
    // by missedRequestIsCharged, or a controller still registered, would leak into the next row.
    void cleanup()
    {
        testsupport::TestClock::reset();
        clearControllers();
    }

    void deductionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("amount");
        QTest::newRow("thousands comma and blanks") << u" 2,500 "_s << 2500.0;
        QTest::newRow("zero sends none") << u"0"_s << 0.0;
        QTest::newRow("letters send none") << u"abc"_s << 0.0;
        QTest::newRow("empty sends none") << QString() << 0.0;
        QTest::newRow("decimal") << u"12.5"_s << 12.5;
    }
    void deductionText()
    {
        QFETCH(QString, text);
        QFETCH(double, amount);
        // value_or folds "no amount" and an amount of zero into the same 0.0, so this table cannot
        // tell them apart. Whether the amount is left out of the request is settled by the request
        // test below.
        QCOMPARE(InstantFingerprintController::parseDeduction(text).value_or(0.0), amount);
    }

    // The batch against the stand-in: what is sent, one batch for a double press, the success page in place of
    // the request page.
    void requestSendsOneBatchAndLandsOnTheSuccessPage_data()
    {
        QTest::addColumn<QString>("deduction");
        // An invalid QVariant means that the field must be absent from the body, which is not the
        // same as being sent as 0 or null.
        QTest::addColumn<QVariant>("sentAmount");
        QTest::newRow("2,500 with blanks is 2500") << u" 2,500 "_s << QVariant(2500.0);
        QTest::newRow("0 sends no amount") << u"0"_s << QVariant();
        QTest::newRow("empty sends no amount") << QString() << QVariant();
    }
    void requestSendsOneBatchAndLandsOnTheSuccessPage()
    {
        QFETCH(QString, deduction);
        QFETCH(QVariant, sentAmount);
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openHome(app));
        InstantFingerprintController *c = _openRequest(app, {});
        // The employees arrive after the page has opened, so the first id can be read only once
        // the list is filled.
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        for (const SelectableEmployee &e : c->picker.employees.peek())
            QVERIFY(e.isActive);
        const QString first = c->picker.employees.peek().first().id;
        c->picker.toggleEmployee(first);
        c->deductionController.set(deduction);
        c->setDurationMinutes(10);
        // Signing in, opening the workspace and loading the employees have been recorded too.
        // Clearing here leaves only what the submits cause.
        _server->clearRecordedRequests();
        // The two calls follow each other without a turn of the event loop, so the second one
        // meets the first still under way. The single POST counted below shows that it sends
        // nothing.
        auto one = c->submit();
        auto two = c->submit();
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<InstantFingerprintSuccessPage *>(app.page()), 10'000);
        QCOMPARE(countRequests(*_server, "POST", "/instant-fingerprint"), std::size_t(1));
        const auto body = _server->lastRequestJson("POST", "/instant-fingerprint");
        QCOMPARE(body["duration_minutes"].get<int>(), 10);
        // The chosen employee goes out as an array of one id with target_all false; ticking
        // somebody must not turn into a request to the whole branch.
        QVERIFY(body["employee_ids"] == nlohmann::ordered_json::array({first.toStdString()}));
        QCOMPARE(body["target_all"].get<bool>(), false);
        QCOMPARE(body.contains("fixed_deduction_amount"), sentAmount.isValid());
        if (sentAmount.isValid())
            QCOMPARE(body["fixed_deduction_amount"].get<double>(), sentAmount.toDouble());
        // The request page and its controller are gone; back cannot return to it.
        QCOMPARE(app.navigator->pageRoutes(), (QStringList {u"/branch/home"_s, QString()}));
        // The empty route name is the success page, which is pushed as a built page and not by
        // route. Two entries mean that it replaced the request page and does not lie on top of it.
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<InstantFingerprintController>());
        QVERIFY(textOf(app.page(), u"successBody"_s).contains(u"طُلبت البصمة من 1 موظفاً"_s));
        // From {home, success} the button takes off the success page and leaves the workspace
        // alone on the stack.
        app.page()->findChild<QPushButton *>(u"continueButton"_s)->click();
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/branch/home"_s});
    }

    // The log opened while a slow batch is sent: the success page takes the request page's place, so back from it
    // never reaches a filled request form that could send the batch again.
    void successTakesTheRequestPageEvenUnderTheLog()
    {
        // A server of its own, so that the delay does not slow the other tests. The 400 ms leave
        // time to open the log while the batch is still on its way.
        testsupport::DevServerFixture slow(true, [](devserver::ServerOptions &options) {
            options.delayedPath = "/instant-fingerprint";
            options.delayedPathMs = 400;
        });
        testsupport::WayInFixture app(slow.baseUrl());
        // The sign-in must go to the same server the app talks to, hence the overload that takes
        // the server.
        QVERIFY(_openHome(app, slow));
        InstantFingerprintController *c = _openRequest(app, {});
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        c->picker.toggleSelectAll(true);
        // Runs the view updates queued by the selection, so that the button looked up next belongs
        // to the page as it now stands.
        platform::View::flushPendingRebuilds();
        QTest::mouseClick(app.page()->findChild<QPushButton *>(u"submitButton"_s), Qt::LeftButton);
        // Guards the scenario: if the batch had already ended here, the log would open over a
        // finished request and the test would prove nothing.
        QVERIFY(c->submitting.peek());
        auto *logLink = app.page()->findChild<QWidget *>(u"logLinkButton"_s);
        QVERIFY(logLink);
        QTest::mouseClick(logLink, Qt::LeftButton, {}, logLink->rect().center());
        QCOMPARE(app.navigator->currentRoute(), u"/branch/instant-fingerprint/log"_s);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<InstantFingerprintSuccessPage *>(app.page()), 10'000);
        // Home and the unnamed success page are all that is left, so the log that lay on top has
        // gone together with the request page under it.
        QCOMPARE(app.navigator->pageRoutes(), (QStringList {u"/branch/home"_s, QString()}));
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<InstantFingerprintController>());
    }

    // The stand-in charges a missed request its fixed amount, else the employee's deduction per minute for the
    // whole window.
    void missedRequestIsCharged_data()
    {
        QTest::addColumn<std::optional<double>>("fixed");
        QTest::addColumn<double>("charged");
        QTest::newRow("fixed amount") << std::optional<double>(1000.0) << 1000.0;
        // 250 per minute, set below, times the window of 3 minutes gives 750. With a fixed amount
        // of 1000 neither the rate nor the window matters.
        QTest::newRow("per minute times the window") << std::optional<double>() << 750.0;
    }
    void missedRequestIsCharged()
    {
        QFETCH(std::optional<double>, fixed);
        QFETCH(double, charged);
        // Opens the database file the running server uses, because the test needs to set the rate
        // and read the deduction directly.
        devserver::Database db(_server->dbPath().toStdString());
        const std::string id = db.query("SELECT id FROM employees WHERE branch_id = ? AND is_active = 1 AND "
                                        "is_branch_admin_proxy = 0 ORDER BY full_name LIMIT 1",
                                     {_mainBranchId().toStdString()})[0]["id"]
                                   .get<std::string>();
        // Earlier rows and tests may have left requests and deductions for this employee. They are
        // removed so that exactly one deduction can be expected at the end.
        db.execute("DELETE FROM instant_fingerprint_requests WHERE employee_id = ?", {id});
        db.execute("DELETE FROM finance_deductions WHERE employee_id = ?", {id});
        db.execute("UPDATE employees SET deduction_per_minute = 250 WHERE id = ?", {id});
        testsupport::ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const InstantFingerprintApiService service;
        (void)awaitTask(service.createBatch(_mainBranchId(), 3, {QString::fromStdString(id)}, fixed, false));
        // Four minutes take the clock past the 3-minute window without waiting. The log is then
        // fetched for its effect on the server and its answer is dropped; the deduction is read
        // right after it.
        testsupport::TestClock::set(platform::Clock::nowUtc().addSecs(4 * 60));
        (void)awaitTask(service.fetchBranchLog(_mainBranchId(), u"missed"_s, u"2000-01-01"_s));
        const auto rows = db.query("SELECT amount FROM finance_deductions WHERE employee_id = ?", {id});
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0]["amount"].get<double>(), charged);
    }

    // Two reasons to refuse, each with its own message: nobody is chosen, or everybody is chosen
    // in a branch whose list is empty.
    void sendRefusalsNeedNoServer_data()
    {
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing chosen") << false << u"اختر موظفاً واحداً على الأقل أو «كل الموظفين»"_s;
        QTest::newRow("select-all without employees") << true << u"لا يوجد موظفون في هذا الفرع"_s;
    }
    void sendRefusalsNeedNoServer()
    {
        QFETCH(bool, selectAll);
        QFETCH(QString, message);
        // No branch workspace: nothing loads even with a branch id.
        testsupport::WayInFixture app(_server->baseUrl());
        // Only the sign-in is done and _openHome is left out on purpose; the empty employee list
        // that both refusals need comes from that.
        app.api.signInAs(*_server, "org_admin");
        _server->clearRecordedRequests();
        InstantFingerprintController *c = _openRequest(app, {{u"branch_id"_s, _mainBranchId()}});
        // A count of zero would mean little while a request could still be on its way, so the test
        // first makes sure that none is in flight.
        QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/employees"_s));
        QVERIFY(c->picker.employees.peek().isEmpty());
        QCOMPARE(countRequests(*_server, "GET", "/employees"), std::size_t(0));
        if (selectAll)
            c->picker.toggleSelectAll(true);
        // Removes messages shown so far, so that the one read below can only come from this
        // submit.
        app.navigator->snackbars().clear();
        awaitTask(c->submit());
        QCOMPARE(countRequests(*_server, "POST", "/instant-fingerprint"), std::size_t(0));
        QTRY_VERIFY(app.navigator->snackbars().isShowing());
        QCOMPARE(app.navigator->snackbars().current()->message, message);
        QCOMPARE(app.navigator->snackbars().current()->title, u"تنبيه"_s);
    }

    void preselectedEmployeeFromTheProfile()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openHome(app));
        const QList<EmployeeListRow> rows = awaitTask(EmployeesApiService().fetchAllEmployees(_mainBranchId())).items;
        // The picker lists active employees only, so the profile's employee has to be an active
        // one to be found there.
        const auto active
            = std::find_if(rows.cbegin(), rows.cend(), [](const EmployeeListRow &r) { return r.isActive; });
        QVERIFY(active != rows.cend());
        InstantFingerprintController *c
            = _openRequest(app, {{u"branch_id"_s, _mainBranchId()}, {u"employee_id"_s, active->id}});
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        // The whole list is compared: the employee from the argument is ticked and nobody else is,
        // and select-all stays off.
        QCOMPARE(c->picker.selectedIds.peek(), QStringList {active->id});
        QVERIFY(!c->picker.selectAll.peek());
    }

    // An employee list that could not be loaded is not shown as a branch without employees: the failure view's retry
    // asks again.
    void aFailedEmployeeListShowsTheFailureViewAndItsRetry()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openHome(app));
        // The address is changed only after the workspace has loaded, so the branch is known and
        // the employee list is the first thing to fail. No server is expected on that port, so the
        // connection is refused quickly.
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        InstantFingerprintController *c = _openRequest(app, {{u"branch_id"_s, _mainBranchId()}});
        QTRY_VERIFY_WITH_TIMEOUT(app.find<QWidget>(u"employeesLoadFailure"_s), 10'000);
        QCOMPARE(app.find<QWidget>(u"employeesLoadFailure"_s)->findChild<QLabel *>(u"errorText"_s)->text(),
            u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
        // The box for choosing employees must be missing as well; shown empty, it would look like
        // a branch without staff.
        QVERIFY(!app.find<QWidget>(u"employeeBox"_s));
        // The working address has to be back before the press, since the retry asks again at once.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        app.find<QWidget>(u"employeesLoadFailure"_s)->findChild<QPushButton *>(u"retryButton"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        platform::View::flushPendingRebuilds();
        QTRY_VERIFY(!app.find<QWidget>(u"employeesLoadFailure"_s));
        QVERIFY(app.find<QWidget>(u"employeeBox"_s));
    }

    // The page over the controller, with screenshots of the open list and of select-all in both languages.
    void requestPageShowsTheSelection_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    void requestPageShowsTheSelection()
    {
        QFETCH(bool, kurdish);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(_openHome(app));
        InstantFingerprintController *c = _openRequest(app, {{u"branch_id"_s, _mainBranchId()}});
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        auto *summary = app.find<QLineEdit>(u"employeeSummary"_s);
        QVERIFY(summary);
        // The prompt is expected in the same Arabic wording in the Kurdish row too, as are the
        // other summary texts in this test.
        QCOMPARE(summary->placeholderText(), u"حدد الموظفين المعنيين"_s);
        QTest::mouseClick(app.find<QWidget>(u"employeeBox"_s), Qt::LeftButton);
        QVERIFY(c->picker.assigneesExpanded.peek());
        auto *list = app.find<QListView>(u"employeeList"_s);
        QVERIFY(list);
        // Stays attached to the model while the search below filters it, and reports a failure if
        // the model breaks the rules of Qt's item models, for example by changing rows without
        // announcing it.
        QAbstractItemModelTester tester(list->model());
        const int all = list->model()->rowCount();
        QCOMPARE(all, c->picker.employees.peek().size());
        // The limit is given in design units and goes through platform::px, so the comparison
        // holds at other scales as well.
        QVERIFY(list->height() <= platform::px(InstantFingerprintPage::kListMaxDesignHeight));
        // A tap on the first tile ticks it; the search narrows the list and keeps the tick.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(c->picker.selectedIds.peek().size(), 1);
        const QString firstName = c->picker.employees.peek().first().fullName;
        // Blanks are typed around the first three letters. The controller keeps the query exactly
        // as typed, blanks included, so any trimming belongs to the matching and not to the stored
        // text.
        app.find<QLineEdit>(u"employeeSearch"_s)->insert(u" "_s + firstName.left(3) + u" "_s);
        QCOMPARE(c->picker.searchQuery.peek(), u" "_s + firstName.left(3) + u" "_s);
        QVERIFY(list->model()->rowCount() <= all);
        app.find<QLineEdit>(u"employeeSearch"_s)->clear();
        c->picker.searchController.set({});
        QTest::mouseClick(app.find<QWidget>(u"durationChip15"_s), Qt::LeftButton);
        QCOMPARE(c->durationMinutes.peek(), 15);
        auto *chip = app.find<InstantFingerprintDurationChip>(u"durationChip15"_s);
        // Right after the press the fill is still under 1 and reaches 1 a little later. Checking
        // both shows that the chip is animated, and the wait also lets the screenshot catch it
        // filled.
        QVERIFY(chip->fill() < 1.0);
        QTRY_COMPARE(chip->fill(), 1.0);
        testsupport::saveScreenshot(app.navigator->view(), u"instant-fingerprint-list-open-%1.png"_s.arg(lang));

        app.find<QCheckBox>(u"selectAllBox"_s)->click();
        QVERIFY(c->picker.selectAll.peek());
        // With everybody selected there is nothing to pick one by one, so the list leaves the page
        // and the summary changes its text. After a press on the box the list must still count as
        // closed.
        QVERIFY(!app.find<QListView>(u"employeeList"_s));
        QCOMPARE(app.find<QLineEdit>(u"employeeSummary"_s)->placeholderText(), u"تم تحديد جميع الموظفين"_s);
        QTest::mouseClick(app.find<QWidget>(u"employeeBox"_s), Qt::LeftButton);
        QVERIFY(!c->picker.assigneesExpanded.peek());
        testsupport::saveScreenshot(app.navigator->view(), u"instant-fingerprint-select-all-%1.png"_s.arg(lang));
        app.find<QCheckBox>(u"selectAllBox"_s)->click();
        // The employee ticked before select-all does not come back: switching it off leaves nobody
        // chosen, and the first prompt returns.
        QVERIFY(c->picker.selectedIds.peek().isEmpty());
        QCOMPARE(app.find<QLineEdit>(u"employeeSummary"_s)->placeholderText(), u"حدد الموظفين المعنيين"_s);
    }

    // A rebuild (a language switch, a new scale) keeps the chosen window and employee, the typed deduction and
    // the place the page was scrolled to.
    void rebuildKeepsTheRequestAsItWasFilled()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        // A low window makes the form taller than its viewport. Without that the scroll bar would
        // have no range and there would be no place to keep.
        app.navigator->view()->resize(900, 460);
        QVERIFY(_openHome(app));
        InstantFingerprintController *c = _openRequest(app, {{u"branch_id"_s, _mainBranchId()}});
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        QTest::mouseClick(app.find<QWidget>(u"durationChip15"_s), Qt::LeftButton);
        c->picker.toggleEmployee(c->picker.employees.peek().first().id);
        // Typed key by key, so that the field's own formatting runs: "2500" reads back as "2,500"
        // below, in the field and in the controller.
        QTest::keyClicks(app.find<QLineEdit>(u"deductionField"_s), u"2500"_s);
        auto *scroll = app.find<QScrollArea>(u"requestScroll"_s);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // The bottom is the farthest place from the top, where a page that had forgotten its
        // position would start.
        const int place = scroll->verticalScrollBar()->maximum();
        scroll->verticalScrollBar()->setValue(place);

        auto *page = qobject_cast<InstantFingerprintPage *>(app.page());
        QVERIFY(page);
        // The widgets are looked up again from here on, because a rebuild may replace them and
        // pointers taken before it, such as scroll, are not to be used.
        page->rebuild();
        QCOMPARE(app.find<QLineEdit>(u"deductionField"_s)->text(), u"2,500"_s);
        QCOMPARE(c->deductionController.peek(), u"2,500"_s);
        QVERIFY(app.find<InstantFingerprintDurationChip>(u"durationChip15"_s)->isChosen());
        QCOMPARE(c->picker.selectedIds.peek().size(), 1);
        // The place may be restored only once the new content has its height, so this check waits
        // where the ones above do not.
        QTRY_COMPARE(app.find<QScrollArea>(u"requestScroll"_s)->verticalScrollBar()->value(), place);
    }

    void continueLeadsBackToTheWorkspace_data()
    {
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QStringList>("after");
        const QString home = u"/branch/home"_s;
        QTest::newRow("from the workspace")
            << QStringList {u"/branches"_s, home, QString()} << QStringList {u"/branches"_s, home};
        // Everything above the workspace goes, not just the success page: {home, profile, success}
        // becomes {home}. With no workspace on the stack, the whole stack gives way to the branch
        // list.
        QTest::newRow("from a profile above it") << QStringList {home, u"/profile"_s, QString()} << QStringList {home};
        QTest::newRow("with no workspace") << QStringList {u"/profile"_s, QString()} << QStringList {u"/branches"_s};
    }
    void continueLeadsBackToTheWorkspace()
    {
        QFETCH(QStringList, stack);
        QFETCH(QStringList, after);
        platform::Navigator navigator;
        // Plain labels take the place of the real pages, so only the moves on the stack are tested
        // and no server is asked.
        const platform::PageBuilder page = [](const QVariant &) { return new QLabel(); };
        navigator.setRoutes(
            {{u"/branches"_s, page, nullptr}, {u"/branch/home"_s, page, nullptr}, {u"/profile"_s, page, nullptr}});
        for (const QString &name : stack) {
            // An empty name in the table stands for the success page, which has no route. The
            // stack is compared once before the call to make sure that it was built as the table
            // says.
            if (name.isEmpty())
                (void)navigator.pushPage([](const QVariant &) { return new InstantFingerprintSuccessPage(0, 0, 5); });
            else
                (void)navigator.push(name);
        }
        QCOMPARE(navigator.pageRoutes(), stack);
        continueToBranchHome(&navigator);
        QCOMPARE(navigator.pageRoutes(), after);
    }

    void successPageScreenshots_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    void successPageScreenshots()
    {
        QFETCH(bool, kurdish);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        (void)app.navigator->pushPage([](const QVariant &) { return new InstantFingerprintSuccessPage(12, 9, 10); });
        QCOMPARE(textOf(app.page(), u"successTitle"_s), u"تم إرسال البصمة الفورية"_s);
        testsupport::saveScreenshot(
            app.navigator->view(), u"instant-fingerprint-success-%1.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s));
    }

    // The numbers go into the sentence unchanged: zero gets no wording of its own, and the noun
    // after the number does not change with it.
    void successBodyShowsTheCountsAsTheyCome()
    {
        QCOMPARE(InstantFingerprintSuccessPage::bodyText(0, 0, 3),
            u"طُلبت البصمة من 0 موظفاً، ووصل إشعار لـ 0 منهم. المهلة 3 دقيقة."_s);
        QCOMPARE(InstantFingerprintSuccessPage::bodyText(5, 2, 30),
            u"طُلبت البصمة من 5 موظفاً، ووصل إشعار لـ 2 منهم. المهلة 30 دقيقة."_s);
    }

    // The percentage is first held within 0 to 100 and then picks the colour: green from 80, teal
    // from 50 to 79, amber below. So 130 becomes 100, a full ring in green, and -5 becomes 0, an
    // empty one in amber. With a total of 0 only the fraction is forced to 0; the number and the
    // colour still follow the percentage, as the row with 90 shows.
    void ring_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QColor>("colour");
        const QColor green(0x10, 0xB9, 0x81), teal(0x0F, 0x76, 0x6E), amber(0xF5, 0x9E, 0x0B);
        QTest::newRow("130 is a full green 100") << 4 << 130 << 100 << 1.0 << green;
        QTest::newRow("-5 is an empty amber 0") << 4 << -5 << 0 << 0.0 << amber;
        QTest::newRow("no requests leave the ring empty") << 0 << 90 << 90 << 0.0 << green;
        QTest::newRow("80 is green") << 5 << 80 << 80 << 0.8 << green;
        QTest::newRow("79 is teal") << 5 << 79 << 79 << 0.79 << teal;
        QTest::newRow("50 is teal") << 2 << 50 << 50 << 0.5 << teal;
        QTest::newRow("49 is amber") << 5 << 49 << 49 << 0.49 << amber;
    }
    void ring()
    {
        QFETCH(int, total);
        QFETCH(int, percent);
        QFETCH(int, shown);
        QFETCH(double, fraction);
        QFETCH(QColor, colour);
        InstantFingerprintLogSummary summary;
        summary.total = total;
        summary.completedPercent = percent;
        const auto look = InstantFingerprintLogController::ringLook(summary);
        QCOMPARE(look.percent, shown);
        QCOMPARE(look.fraction, fraction);
        QCOMPARE(look.colour, colour);
    }

    void statusStyle_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("accent");
        QTest::newRow("completed") << u"completed"_s << u"مسجّل"_s << QColor(0x10, 0xB9, 0x81);
        QTest::newRow("missed") << u"missed"_s << u"لم يسجّل"_s << QColor(0xEF, 0x44, 0x44);
        QTest::newRow("pending") << u"pending"_s << u"قيد الانتظار"_s << QColor(0xF5, 0x9E, 0x0B);
        QTest::newRow("empty is pending") << QString() << u"قيد الانتظار"_s << QColor(0xF5, 0x9E, 0x0B);
        // The match is case-sensitive: "Completed" is not "completed" and falls back to pending,
        // like an empty or unknown status.
        QTest::newRow("unknown is pending") << u"Completed"_s << u"قيد الانتظار"_s << QColor(0xF5, 0x9E, 0x0B);
    }
    void statusStyle()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(QColor, accent);
        for (const bool kurdish : {false, true}) {
            // The scope ends with each round, so the language is put back before the next one. The
            // label is expected to be the same in both.
            const testsupport::TextLanguageScope language(kurdish);
            const auto style = InstantFingerprintLogController::statusStyle(status);
            QCOMPARE(style.label, label);
            QCOMPARE(style.accent, accent);
        }
    }

    void dayLabelAndTime()
    {
        const CivilDate today {2025, 3, 9};
        QCOMPARE(InstantFingerprintLogController::dateLabel(today, today), u"اليوم"_s);
        // The first check ran in Arabic; from here to the end of the test the language is Kurdish.
        // Only today has a word for it, and other days are written day/month/year. The ymd form
        // puts the year first.
        const testsupport::TextLanguageScope kurdish(true);
        QCOMPARE(InstantFingerprintLogController::dateLabel(today, today), u"ئەمڕۆ"_s);
        QCOMPARE(InstantFingerprintLogController::dateLabel({2025, 3, 5}, today), u"05/03/2025"_s);
        QCOMPARE(InstantFingerprintLogController::ymd({2025, 3, 5}), u"2025-03-05"_s);
        // Baghdad is three hours ahead of UTC, whatever the machine's zone.
        QCOMPARE(InstantFingerprintLogController::timeHm(QDateTime(QDate(2025, 3, 5), QTime(22, 7), QTimeZone::utc())),
            u"01:07"_s);
    }

    // A branch id of blanks counts as missing. The page then shows its failure view with the
    // controller's own message and sends no request.
    void logWithoutBranchAsksNothing()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        _server->clearRecordedRequests();
        (void)app.navigator->push(u"/branch/instant-fingerprint/log"_s, QVariantMap {{u"branch_id"_s, u" "_s}});
        auto *page = qobject_cast<InstantFingerprintLogPage *>(app.page());
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<QWidget *>(u"instantLogLoadFailure"_s));
        QCOMPARE(page->findChild<QWidget *>(u"instantLogLoadFailure"_s)->findChild<QLabel *>(u"errorText"_s)->text(),
            u"branch_id missing"_s);
        QCOMPARE(countRequests(*_server, "GET", "/instant-fingerprint/log"), std::size_t(0));
        // No ring reads 0 % for a log that could not load.
        QCOMPARE(textOf(page, u"ringPercent"_s), u"<none>"_s);
    }

    // The demo day of the main branch, with screenshots of the skeleton and of the loaded log.
    void logLoadsTheDemoDay_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    void logLoadsTheDemoDay()
    {
        QFETCH(bool, kurdish);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(
            u"/branch/instant-fingerprint/log"_s, QVariantMap {{u"branch_id"_s, _mainBranchId()}});
        auto *page = qobject_cast<InstantFingerprintLogPage *>(app.page());
        QVERIFY(page);
        InstantFingerprintLogController *c = page->controller();
        // Nothing has gone through the event loop since the push, so the first load is still
        // running and the state before any answer can be checked.
        QVERIFY(c->loading.peek());
        // While loading, visibleItems returns four placeholders in place of the empty log, and the
        // page draws one skeleton tile for each of them.
        QCOMPARE(c->visibleItems().size(), 4);
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->findChildren<QWidget *>(u"logSkeletonTile"_s).size(), 4);
        QVERIFY(page->findChild<QWidget *>(u"summarySkeleton"_s));
        testsupport::saveScreenshot(app.navigator->view(), u"instant-fingerprint-log-skeleton-%1.png"_s.arg(lang));
        QTRY_VERIFY_WITH_TIMEOUT(!c->loading.peek(), 10'000);
        platform::View::flushPendingRebuilds();
        QVERIFY(!c->items.peek().isEmpty());
        // The screenshots and the filter below need a day that holds all three statuses, so an
        // empty group would make this test useless.
        QVERIFY(c->summary.peek().completed > 0 && c->summary.peek().missed > 0 && c->summary.peek().pending > 0);
        QCOMPARE(page->findChildren<QWidget *>(u"logTile"_s).size(), c->items.peek().size());
        QCOMPARE(textOf(page, u"dateLabel"_s), kurdish ? u"ئەمڕۆ"_s : u"اليوم"_s);
        QTest::qWait(200);
        testsupport::saveScreenshot(app.navigator->view(), u"instant-fingerprint-log-loaded-%1.png"_s.arg(lang));
        // The missed filter asks the server for missed requests only.
        page->findChild<QPushButton *>(u"filterSegment2"_s)->click();
        // A change of filter sets refreshing and not loading, the flag that brought up the
        // skeleton on the first load.
        QVERIFY(c->refreshing.peek());
        QTRY_VERIFY_WITH_TIMEOUT(!c->refreshing.peek(), 10'000);
        for (const InstantFingerprintLogItem &item : c->items.peek())
            QCOMPARE(item.status, u"missed"_s);
    }

    // A rebuild (a language switch, a new scale) during a pull keeps the pull running and its ring shown.
    void rebuildDuringAPullKeepsItRunning()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(
            u"/branch/instant-fingerprint/log"_s, QVariantMap {{u"branch_id"_s, _mainBranchId()}});
        auto *page = qobject_cast<InstantFingerprintLogPage *>(app.page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller()->loading.peek(), 10'000);
        // refresh returns true when it starts a pull and false while one is running. The second
        // call below relies on that to show that the rebuilt widget took over the running pull.
        QVERIFY(page->findChild<platform::PullToRefresh *>()->refresh());
        page->rebuild();
        // Looked up anew, since the rebuild may have replaced the widget that started the pull.
        auto *pull = page->findChild<platform::PullToRefresh *>();
        QVERIFY(pull->isRefreshing());
        QVERIFY(pull->indicator()->isVisibleTo(pull));
        QVERIFY(!pull->refresh());
        QTRY_VERIFY_WITH_TIMEOUT(!pull->isRefreshing(), 10'000);
        QVERIFY(!pull->indicator()->isVisibleTo(pull));
        // The ring and the controller have to finish together; a flag left on would mean that the
        // rebuilt page had lost the end of the load.
        QVERIFY(!page->controller()->refreshing.peek());
    }

    void failedFilterLoadKeepsTheSummary()
    {
        testsupport::ScriptedHttpPeer peer;
        // Only the first request succeeds. The filter load and the later reload both get a 500
        // whose detail text has to reach the controller as the failure.
        int asked = 0;
        peer.setResponder([&asked](const testsupport::ScriptedHttpPeer::Request &) {
            return ++asked == 1 ? testsupport::jsonAnswer(200, logAnswer(u"سارة"_s, 3, 75))
                                : testsupport::jsonAnswer(500, "{\"detail\":\"تعذر\"}");
        });
        testsupport::ApiTestEnvironment env(peer.baseUrl());
        InstantFingerprintLogController c(QVariantMap {{u"branch_id"_s, u"b1"_s}});
        awaitTask(c.load());
        QCOMPARE(c.summary.peek().completed, 3);
        QCOMPARE(c.items.peek().size(), 1);
        c.selectFilter(1);
        QTRY_VERIFY(!c.refreshing.peek());
        // Stale means that the last load failed while older data is still held. The summary and
        // the one item therefore remain from the first answer, although the request asked for
        // completed ones only.
        QVERIFY(c.logLoad.peek().isStale());
        QCOMPARE(c.logLoad.peek().failure, u"تعذر"_s);
        QCOMPARE(c.summary.peek().completed, 3);
        QCOMPARE(c.items.peek().size(), 1);
        QVERIFY(peer.lastRequest().target.contains("status=completed"));
        // A failed reload of the same day keeps what it shows too, never zeros.
        awaitTask(c.load());
        QVERIFY(c.logLoad.peek().isStale());
        QCOMPARE(c.summary.peek().completed, 3);
        QCOMPARE(c.items.peek().size(), 1);
    }

    void slowFirstLoadOvertakenByAFilterTap()
    {
        testsupport::ScriptedHttpPeer peer;
        // The answer for all statuses is sent in small pieces, so it ends after the one for
        // completed, which was asked for later. The two answers differ in name and count to show
        // which one was kept.
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            if (request.target.contains("status=all")) {
                auto answer = testsupport::jsonAnswer(200, logAnswer(u"الأول"_s, 1, 25));
                answer.dribbleIntervalMs = 2;
                return answer;
            }
            return testsupport::jsonAnswer(200, logAnswer(u"المسجّلون"_s, 4, 100));
        });
        testsupport::ApiTestEnvironment env(peer.baseUrl());
        // The argument is spelled branchId here and branch_id in the other tests; the controller
        // takes both.
        InstantFingerprintLogController c(QVariantMap {{u"branchId"_s, u"b1"_s}});
        auto first = c.load();
        // The tap has to come after the first request has reached the peer. Earlier, the two loads
        // might not overlap.
        QTRY_COMPARE(peer.requests().size(), 1);
        c.selectFilter(1);
        QTRY_COMPARE(peer.requests().size(), 2);
        // Waits until the overtaken load has ended, so its late answer has had every chance to
        // overwrite the newer one before the state is checked.
        awaitTask(std::move(first));
        QTRY_VERIFY(!c.loading.peek() && !c.refreshing.peek());
        QCOMPARE(c.statusFilter.peek(), 1);
        QCOMPARE(c.items.peek().first().employeeName, u"المسجّلون"_s);
        QCOMPARE(c.summary.peek().completed, 4);
    }

    // Red starts at 60 seconds and includes it, so 61 is still blue. Negative values are shown as
    // 0:00. Minutes are not padded but seconds are: 600 gives 10:00 and 61 gives 1:01.
    void remainingTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::newRow("61 is blue 1:01") << 61 << u"1:01"_s << false;
        QTest::newRow("60 is red 1:00") << 60 << u"1:00"_s << true;
        QTest::newRow("0 is red 0:00") << 0 << u"0:00"_s << true;
        QTest::newRow("-5 is red 0:00") << -5 << u"0:00"_s << true;
        QTest::newRow("600 is 10:00") << 600 << u"10:00"_s << false;
    }
    void remainingTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        QCOMPARE(InstantFingerprintVerifyPage::formatRemain(seconds), shown);
        QCOMPARE(InstantFingerprintVerifyPage::remainStyle(seconds).background,
            red ? QColor(0xFE, 0xF2, 0xF2) : QColor(0xEF, 0xF6, 0xFF));
    }

    // The employee's answer through the route: the header from the arguments, one verification per submit, and
    // the home's pending poll before the success state.
    void verifyPageAnswersTheOpenRequest_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QVariant>("remaining");
        QTest::addColumn<QString>("header");
        // 90.9 is cut to 90 seconds and not rounded to 91, which gives 1:30. The 42 seconds of the
        // other row lie within the red range.
        QTest::newRow("Arabic, a fraction truncated, blue") << false << QVariant(90.9) << u"المتبقي: 1:30"_s;
        QTest::newRow("Kurdish, red") << true << QVariant(42) << u"المتبقي: 0:42"_s;
    }
    void verifyPageAnswersTheOpenRequest()
    {
        QFETCH(bool, kurdish);
        QFETCH(QVariant, remaining);
        QFETCH(QString, header);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        // Has to run before the employee's home opens, because the home looks for a pending
        // request and the test takes its id from there.
        _ensureOpenRequestForTheEmployee();
        testsupport::FakePlatformServices fakes;
        // The fake camera gets its picture before the page exists, so the capture flow finds an
        // image as soon as it starts.
        QImage face(640, 480, QImage::Format_RGB32);
        face.fill(QColor(0x8D, 0x6E, 0x63));
        fakes.camera->setPicture(face);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.api.signInAs(*_server, "employee");
        (void)app.navigator->replaceAll(u"/employee/home"_s);
        auto *home = platform::ControllerRegistry::instance().find<EmployeeHomeController>();
        QVERIFY(home);
        QTRY_VERIFY_WITH_TIMEOUT(home->pendingInstantFingerprint.peek().has_value(), 10'000);
        // The id is copied, because the home's pending request changes once it has been answered
        // and the later checks still need the old one.
        const QString assignment = home->pendingInstantFingerprint.peek()->id;
        (void)app.navigator->push(u"/employee/instant-fingerprint-verify"_s,
            QVariantMap {{u"assignment_id"_s, assignment}, {u"remaining_seconds"_s, remaining}});
        auto *page = qobject_cast<InstantFingerprintVerifyPage *>(app.page());
        QVERIFY(page);
        QCOMPARE(textOf(page, u"remainText"_s), header);
        QTRY_COMPARE(page->flow()->phase.peek(), FaceCapturePhase::ready);
        testsupport::saveScreenshot(app.navigator->view(), u"instant-fingerprint-verify-%1.png"_s.arg(lang));
        // The Kurdish row is there for the header and the screenshot. It ends before anything is
        // sent, so its request stays open.
        if (kurdish)
            return;
        _server->clearRecordedRequests();
        std::size_t pollsAtSuccess = 0;
        // The polls are counted inside the signal, at the moment the flow turns to succeeded. A
        // count taken after the wait below could include a poll that came later and would not
        // prove the order.
        connect(&page->flow()->phase, &platform::ObservableBase::changed, page, [&] {
            if (page->flow()->phase.peek() == FaceCapturePhase::succeeded)
                pollsAtSuccess = countRequests(*_server, "GET", "/instant-fingerprint/my/pending");
        });
        platform::View::flushPendingRebuilds();
        auto *capture = page->findChild<QPushButton *>(u"faceCaptureButton"_s);
        QVERIFY(capture);
        QTest::mouseClick(capture, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(page->flow()->phase.peek(), FaceCapturePhase::succeeded, 10'000);
        QCOMPARE(countRequests(*_server, "POST", "/instant-fingerprint/" + assignment.toStdString() + "/verify"),
            std::size_t(1));
        QVERIFY(pollsAtSuccess >= 1);
        // Earlier rows may have left other open requests for the same employee.
        QTRY_VERIFY(
            !home->pendingInstantFingerprint.peek() || home->pendingInstantFingerprint.peek()->id != assignment);
        // The header still reads as it did on opening: it is made from the argument and does not
        // count down while the page is up.
        QCOMPARE(textOf(page, u"remainText"_s), header);
    }

private:
    // Earlier tests may have answered every seeded request of the demo employee: then one is asked for.
    void _ensureOpenRequestForTheEmployee() const
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string employee = http.signInAs("employee");
        // An empty JSON value means that nothing is pending. Otherwise the open request is used
        // and no second one is made.
        if (!http.get("/instant-fingerprint/my/pending", employee).json.empty())
            return;
        const std::string id = http.get("/auth/me", employee).json.value("employee_id", std::string());
        // The employee's id comes from the employee's own session, while the batch is posted as
        // org_admin. Ten minutes keep the request open for longer than the waits of the test.
        const nlohmann::ordered_json batch = {{"branch_id", http.demoBranchId()}, {"duration_minutes", 10},
            {"target_all", false}, {"employee_ids", {id}}};
        QCOMPARE(http.post("/instant-fingerprint", batch, http.signInAs("org_admin")).status, 200);
    }

    QString _mainBranchId() const
    {
        return QString::fromStdString(testsupport::DevServerHttp(*_server).demoBranchId());
    }

    // Opens the request page and returns its controller from the registry. The pointer is good
    // only as long as the page is: once the success page has taken its place the controller is
    // gone, so tests must not use it after that. Without _openHome before it, the employee list
    // stays empty.
    InstantFingerprintController *_openRequest(testsupport::WayInFixture &app, const QVariantMap &argument)
    {
        (void)app.navigator->push(u"/branch/instant-fingerprint"_s, argument);
        platform::View::flushPendingRebuilds();
        return platform::ControllerRegistry::instance().find<InstantFingerprintController>();
    }

    BranchHomeController *_openHome(testsupport::WayInFixture &app) { return _openHome(app, *_server); }
    // Signs in, finds the demo branch in the full list and opens its workspace with that branch as
    // the argument. The branch must be in the list, as the iterator is used unchecked. Returns
    // null when startup does not finish within ten seconds, which callers turn into a failure with
    // QVERIFY.
    BranchHomeController *_openHome(testsupport::WayInFixture &app, const testsupport::DevServerFixture &server)
    {
        app.api.signInAs(server, "org_admin");
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        const QString main = QString::fromStdString(testsupport::DevServerHttp(server).demoBranchId());
        const auto found
            = std::find_if(all.items.cbegin(), all.items.cend(), [&main](const BranchItem &b) { return b.id == main; });
        (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(*found));
        auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
        // The spy is attached in the same turn of the event loop as the navigation, before startup
        // can finish through its network answers. Set up after a wait, it could miss the signal
        // and run into the timeout.
        QSignalSpy finished(controller, &BranchHomeController::startupFinished);
        if (!finished.wait(10'000))
            return nullptr;
        return controller;
    }
};

// These tests create widgets, so they need the full application object and not the core one.
QTEST_MAIN(InstantFingerprintTest)
#include "tst_instant_fingerprint.moc"
