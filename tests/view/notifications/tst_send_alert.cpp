#include "controller/branch/branch_home_controller.h"
#include "controller/notifications/send_alert_controller.h"
#include "service_layer/branches_api_service.h"
#include "view/notifications/send_alert_page.h"
#include "view/notifications/send_alert_success_page.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"

#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include "database.h"

#include "platform/design_size.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Counts the sends, one POST per recipient. The path must match exactly, so a POST to a path below
// it, such as a read mark, does not count.
std::size_t countPosts(const testsupport::DevServerFixture &server)
{
    std::size_t count = 0;
    for (const devserver::RecordedRequest &request : server.recordedRequests())
        count += request.method == "POST" && request.path == "/notifications" ? 1 : 0;
    return count;
}

// An employee made by hand, so that a case can give ids the server would not deliver, such as
// blanks or the text "null". Fields not set here keep their defaults.
EmployeeListRow person(const QString &id, const QString &userId, const QString &name)
{
    EmployeeListRow row;
    row.id = id;
    row.userId = userId;
    row.fullName = name;
    row.isActive = true;
    return row;
}

} // namespace

class SendAlertTest final : public testsupport::StandInTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // countPosts() and lastRequestJson() depend on this option; the recorded requests are the
        // evidence for what was sent.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }
    // Runs after each function and data row, when the test's own app fixture has already gone out
    // of scope, so no page is left that still uses the controllers.
    void cleanup()
    {
        testsupport::TestClock::reset();
        clearControllers();
    }

    void failureText_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("text");
        // The two rows sit on either side of the limit: six lines fit whole, while a seventh is
        // replaced by the dots and not shown in part.
        QTest::newRow("six lines, all shown")
            << 6 << u"تم الإرسال مع استثناءات:\nعدد من وصلهم التنبيه: 4 من 10\nl1\nl2\nl3\nl4\nl5\nl6"_s;
        QTest::newRow("seven lines, six and dots")
            << 7 << u"تم الإرسال مع استثناءات:\nعدد من وصلهم التنبيه: 4 من 10\nl1\nl2\nl3\nl4\nl5\nl6\n..."_s;
    }
    void failureText()
    {
        QFETCH(int, lines);
        QFETCH(QString, text);
        QStringList all;
        for (int i = 1; i <= lines; ++i)
            all.append(u"l%1"_s.arg(i));
        // The counts are printed as given and not worked out from the lines: with seven lines the
        // text still says 4 of 10.
        QCOMPARE(SendAlertController::failureText(all, 4, 10), text);
    }

    // Everyone of the branch is listed, inactive ones too; one send per recipient, and the confirmation only
    // once every chosen employee got it.
    void sendsToEachChosenEmployee()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openHome(app));
        SendAlertController *c = _openSend(app);
        // The page loads the employees by itself after it opens, so the picker has to be waited
        // for before anyone can be chosen.
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        const QList<SelectableEmployee> all = c->picker.employees.peek();
        // A condition on the demo data: without an inactive employee in the list, the case could
        // not show that inactive ones are listed too.
        QVERIFY2(std::any_of(all.cbegin(), all.cend(), [](const auto &e) { return !e.isActive; }),
            "the demo branch has an inactive employee");
        int chosen = 0;
        for (const SelectableEmployee &e : all) {
            // Only active employees with a user id are taken, since a single failed send would
            // keep the success page from opening.
            if (e.isActive && !e.userId.isEmpty() && chosen < 2) {
                c->picker.toggleEmployee(e.id);
                ++chosen;
            }
        }
        QCOMPARE(c->picker.selectedIds.peek().size(), 2);
        // The blanks at both ends are there on purpose: the request must carry the trimmed text,
        // while the controller keeps the message as it was entered.
        c->applyQuickTemplate(u"  اجتماع طارئ الآن "_s);
        _server->clearRecordedRequests();
        app.navigator->snackbars().clear();
        auto one = c->sendAlert();
        // A second call while the first is still sending. Two employees are chosen, so the two
        // requests counted below show that this call added none; with both calls sending there
        // would be four.
        auto two = c->sendAlert();
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<SendAlertSuccessPage *>(app.page()), 10'000);
        QCOMPARE(countPosts(*_server), std::size_t(2));
        const auto body = _server->lastRequestJson("POST", "/notifications");
        QCOMPARE(body["title"].get<std::string>(), std::string("تنبيه من الإدارة"));
        QCOMPARE(body["body"].get<std::string>(), std::string("اجتماع طارئ الآن"));
        // The snackbars were cleared before the send, so one showing now would belong to it.
        QVERIFY(!app.navigator->snackbars().isShowing());
        // Pushed without a name over the send page, which keeps its message and selection.
        QCOMPARE(app.navigator->pageRoutes(), (QStringList {u"/branch/home"_s, u"/branch/send-alert"_s, QString()}));
        QCOMPARE(c->messageController.peek(), u"  اجتماع طارئ الآن "_s);
        QVERIFY(!c->sending.peek());
        // Continuing closes the success page and the send page under it in one step, back to the
        // branch home.
        app.page()->findChild<QPushButton *>(u"continueButton"_s)->click();
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/branch/home"_s});
    }

    // The whole branch with a quick template: every employee with an active account gets it, the others are
    // named with the reason the stand-in gives, and no confirmation says everyone did.
    void wholeBranchSaysWhoDidNotGetIt()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openHome(app));
        SendAlertController *c = _openSend(app);
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        app.find<QCheckBox>(u"selectAllBox"_s)->click();
        QTest::mouseClick(app.page()->findChildren<QPushButton *>(u"templateChip"_s).at(5), Qt::LeftButton);
        devserver::Database db(_server->dbPath().toStdString());
        qsizetype reachable = 0;
        for (const SelectableEmployee &e : c->picker.employees.peek())
            reachable += db.queryOne("SELECT 1 FROM employees e JOIN users u ON u.id = e.user_id "
                                     "WHERE e.id = ? AND u.is_active = 1",
                               {e.id.toStdString()})
                             .has_value();
        const qsizetype everyone = c->picker.employees.peek().size();
        // Both bounds are needed: with nobody or everybody reachable, the send would not be the
        // partial one this case is about.
        QVERIFY(reachable > 0 && reachable < everyone);
        _server->clearRecordedRequests();
        app.navigator->snackbars().clear();
        awaitTask(c->sendAlert());
        // A request goes out for everyone, also for those without an account: with no user id the
        // employee id is sent, and it is the server that turns it down.
        QCOMPARE(qsizetype(countPosts(*_server)), everyone);
        QCOMPARE(app.navigator->currentRoute(), u"/branch/send-alert"_s);
        QVERIFY(app.navigator->snackbars().isShowing());
        const QStringList lines = app.navigator->snackbars().current()->message.split(u'\n');
        QCOMPARE(lines.value(0), u"تم الإرسال مع استثناءات:"_s);
        QCOMPARE(lines.value(1), u"عدد من وصلهم التنبيه: %1 من %2"_s.arg(reachable).arg(everyone));
        // Two heading lines, the shown failures and the line of dots. With six failures shown that
        // makes 9 lines, and it takes at least seven failed sends to get there.
        QCOMPARE(lines.size(), 2 + SendAlertController::kShownFailureLines + 1);
        // Starts after the two headings and stops before the dots, which have no reason to check.
        for (const QString &line : lines.mid(2, SendAlertController::kShownFailureLines))
            QVERIFY2(line.endsWith(u" (لا يملك الموظف حساباً لاستلام التنبيهات)"_s)
                    || line.endsWith(u" (حساب الموظف موقوف)"_s),
                qPrintable(line));
        testsupport::saveScreenshot(app.navigator->view(), u"send-alert-partial.png"_s);
    }

    // The recipient: the user id, else the employee id; neither gives a line and no request.
    void recipientFallback_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("employeeId");
        QTest::addColumn<QString>("sentTo");
        // A user id of blanks counts as missing, and the employee id is trimmed: " e-77 " is sent
        // as "e-77".
        QTest::newRow("empty user id") << u"  "_s << u" e-77 "_s << u"e-77"_s;
        // The word "null" as text is treated like an absent id, for the user id here and for the
        // employee id in the next row.
        QTest::newRow("the text null") << u"null"_s << u"e-78"_s << u"e-78"_s;
        QTest::newRow("both missing") << QString() << u"null"_s << QString();
    }
    void recipientFallback()
    {
        QFETCH(QString, userId);
        QFETCH(QString, employeeId);
        QFETCH(QString, sentTo);
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openHome(app));
        SendAlertController *c = _openSend(app);
        // The page's own load has to be over before the list is replaced, or its reply could put
        // the real employees back over the one made here.
        awaitTask(c->loadEmployees());
        c->picker.setEmployees({person(employeeId, userId, u"سارة"_s)});
        c->picker.toggleSelectAll(true);
        c->messageController.set(u"رسالة"_s);
        _server->clearRecordedRequests();
        app.navigator->snackbars().clear();
        awaitTask(c->sendAlert());
        // An empty `sentTo` stands for the row where no id is left; the failure is then settled
        // without asking the server.
        QCOMPARE(countPosts(*_server), std::size_t(sentTo.isEmpty() ? 0 : 1));
        if (!sentTo.isEmpty())
            QCOMPARE(QString::fromStdString(
                         _server->lastRequestJson("POST", "/notifications")["recipient_user_id"].get<std::string>()),
                sentTo);
        // Every send failed: the lines, and no success page.
        QVERIFY(app.navigator->snackbars().isShowing());
        // The made-up ids belong to nobody in the branches, so even a request that went out ends
        // in a failure line. The reason in brackets tells the two cases apart: the server's own
        // words, or the controller's for a missing id.
        QCOMPARE(app.navigator->snackbars().current()->message.contains(
                     sentTo.isEmpty() ? u"سارة (missing id)"_s : u"سارة (المستلم غير موجود ضمن فروعك)"_s),
            true);
        QCOMPARE(app.navigator->currentRoute(), u"/branch/send-alert"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("withEmployees");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("atTop");
        // Selection and message are both missing here, so the text shown tells which of the two is
        // checked first.
        QTest::newRow("nothing chosen, before the message")
            << true << false << QString() << u"يرجى تحديد الموظفين أولاً"_s << false;
        // A message of nothing but blanks counts as no message.
        QTest::newRow("no message") << true << true << u"   "_s << u"يرجى كتابة رسالة التنبيه"_s << false;
        // Select-all is on and the message is filled in, which leaves the empty branch as the only
        // reason to refuse.
        QTest::newRow("no employees, at the top")
            << false << true << u"مرحبا"_s << u"لا يوجد موظفون في هذا الفرع"_s << true;
    }
    void refusals()
    {
        QFETCH(bool, withEmployees);
        QFETCH(bool, selectAll);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(bool, atTop);
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        // Skipping the branch home is what makes the list empty: the send page opens without a
        // branch behind it. The sign-in above is needed for this row, as _openHome() would
        // otherwise do it.
        if (withEmployees)
            QVERIFY(_openHome(app));
        SendAlertController *c = _openSend(app);
        awaitTask(c->loadEmployees());
        QCOMPARE(c->picker.employees.peek().isEmpty(), !withEmployees);
        c->picker.toggleSelectAll(selectAll);
        // Select-all stays on even over an empty list, so the refusal in the last row cannot be
        // the one about choosing employees.
        QCOMPARE(c->picker.selectAll.peek(), selectAll);
        c->messageController.set(message);
        _server->clearRecordedRequests();
        app.navigator->snackbars().clear();
        awaitTask(c->sendAlert());
        QCOMPARE(countPosts(*_server), std::size_t(0));
        QVERIFY(app.navigator->snackbars().isShowing());
        const platform::Snackbar shownBar = *app.navigator->snackbars().current();
        QCOMPARE(shownBar.message, shown);
        // Title and duration are the same for the three refusals; only the text and the position
        // differ between the rows.
        QCOMPARE(shownBar.title, u"تنبيه"_s);
        QCOMPARE(shownBar.position == platform::Snackbar::Position::Top, atTop);
        QCOMPARE(shownBar.duration, std::chrono::milliseconds(3000));
    }

    // The page: the open list with active dots, the summary, the templates that go and come back.
    void pageFollowsTheController()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(_openHome(app));
        SendAlertController *c = _openSend(app);
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        // The summary is shown as the placeholder of the input field, so the checks read
        // placeholderText() and not text().
        QCOMPARE(
            app.find<AuthInputField>(u"employeeSummary"_s)->lineEdit()->placeholderText(), u"حدد الموظفين المعنيين"_s);
        QCOMPARE(app.page()->findChildren<QPushButton *>(u"templateChip"_s).size(), 7);
        testsupport::saveScreenshot(app.navigator->view(), u"send-alert-templates.png"_s);
        QTest::mouseClick(app.find<AuthInputField>(u"employeeSummary"_s)->lineEdit(), Qt::LeftButton);
        QVERIFY(c->picker.assigneesExpanded.peek());
        auto *list = app.find<QListView>(u"employeeList"_s);
        QVERIFY(list);
        QAbstractItemModelTester tester(list->model());
        QCOMPARE(list->model()->rowCount(), c->picker.employees.peek().size());
        // The limit is given in design units and has to go through px() to be comparable with a
        // height on the screen.
        QVERIFY(list->height() <= platform::px(SendAlertPage::kListMaxDesignHeight));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        QCOMPARE(c->picker.selectedIds.peek(), QStringList {c->picker.employees.peek().at(1).id});
        testsupport::saveScreenshot(app.navigator->view(), u"send-alert-list-open.png"_s);

        // A template fills the message and the chips stay, so that another can take its place; a message of
        // one's own hides them, an emptied one brings them back.
        const QStringList &templates = SendAlertController::quickTemplates();
        auto *field = app.find<QPlainTextEdit>(u"messageField"_s);
        // The second round taps a chip while the message is already a template, which shows that
        // the new text replaces the old one and is not added to it. The chips are looked up afresh
        // each time, so no pointer from before a tap is used.
        for (const int taken : {3, 5}) {
            QTest::mouseClick(app.page()->findChildren<QPushButton *>(u"templateChip"_s).at(taken), Qt::LeftButton);
            QCOMPARE(c->messageText.peek(), templates.at(taken));
            QCOMPARE(field->toPlainText(), templates.at(taken));
            const QList<QPushButton *> chips = app.page()->findChildren<QPushButton *>(u"templateChip"_s);
            QCOMPARE(chips.size(), 7);
            // A chip counts as taken when its text equals the message, so exactly the tapped
            // template is marked and the mark moves on in the second round.
            for (QPushButton *chip : chips)
                QCOMPARE(chip->property("taken").toBool(), chip->text() == templates.at(taken));
        }
        app.find<QToolButton>(u"closeListButton"_s)->click();
        QCOMPARE(app.find<AuthInputField>(u"employeeSummary"_s)->lineEdit()->placeholderText(), u"تم تحديد 1 موظفين"_s);
        testsupport::saveScreenshot(app.navigator->view(), u"send-alert-template-taken.png"_s);
        // Starting with a template is not enough: any addition makes it a message of one's own,
        // and the chips and their title go.
        field->setPlainText(templates.at(5) + u" في القاعة"_s);
        QVERIFY(app.page()->findChildren<QPushButton *>(u"templateChip"_s).isEmpty());
        QVERIFY(!app.find<MyText>(u"quickTemplatesTitle"_s));
        field->clear();
        QCOMPARE(c->messageText.peek(), QString());
        QCOMPARE(app.page()->findChildren<QPushButton *>(u"templateChip"_s).size(), 7);
        // Measured with the field empty; 600 letters must leave the height as it is, so a long
        // text scrolls inside the field and does not push the page down.
        const int fixedHeight = field->height();
        field->setPlainText(QString(600, u'م'));
        QCOMPARE(field->height(), fixedHeight);

        app.find<QCheckBox>(u"selectAllBox"_s)->click();
        QVERIFY(c->picker.selectAll.peek());
        QCOMPARE(app.find<MyText>(u"selectAllLabel"_s)->text(), u"تم التحديد"_s);
        QCOMPARE(
            app.find<AuthInputField>(u"employeeSummary"_s)->lineEdit()->placeholderText(), u"تم تحديد جميع الموظفين"_s);
        // The list was closed above, and with everyone chosen a click on the summary leaves it
        // closed, unlike the same click at the start of the case.
        QTest::mouseClick(app.find<AuthInputField>(u"employeeSummary"_s)->lineEdit(), Qt::LeftButton);
        QVERIFY(!c->picker.assigneesExpanded.peek());
        app.find<QCheckBox>(u"selectAllBox"_s)->click();
        // Taking select-all back clears the whole choice, including the employee picked singly
        // before it.
        QVERIFY(c->picker.selectedIds.peek().isEmpty());
    }

    // A rebuild (a language switch, a new scale) keeps the typed message with its cursor, the chosen employee and
    // the place the page was scrolled to.
    void rebuildKeepsWhatWasTypedChosenAndScrolled()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        // A low window makes the page taller than its view; without that there would be no scroll
        // position to keep. It is set before the pages open.
        app.navigator->view()->resize(900, 460);
        QVERIFY(_openHome(app));
        SendAlertController *c = _openSend(app);
        QTRY_VERIFY_WITH_TIMEOUT(!c->picker.employees.peek().isEmpty(), 10'000);
        c->picker.toggleEmployee(c->picker.employees.peek().first().id);
        // A ready-made message keeps the chips under it, so the page is long enough to scroll.
        const QString message = SendAlertController::quickTemplates().at(2);
        auto *field = app.find<QPlainTextEdit>(u"messageField"_s);
        field->setPlainText(message);
        QVERIFY(!app.page()->findChildren<QPushButton *>(u"templateChip"_s).isEmpty());
        QTextCursor cursor = field->textCursor();
        // textCursor() returns a copy, so the moved cursor has to be set back on the field.
        // Position 3 differs from 0, where a field freshly filled with setPlainText() would have
        // it.
        cursor.setPosition(3);
        field->setTextCursor(cursor);
        auto *scroll = app.find<QScrollArea>(u"sendAlertScroll"_s);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // The very end is the strictest place to keep: a scroll bar cuts off values above its
        // maximum, so a rebuilt page that came out shorter would end up lower than this.
        const int place = scroll->verticalScrollBar()->maximum();
        scroll->verticalScrollBar()->setValue(place);

        auto *page = qobject_cast<SendAlertPage *>(app.page());
        QVERIFY(page);
        page->rebuild();
        auto *rebuilt = app.find<QPlainTextEdit>(u"messageField"_s);
        // The old pointer is compared and no longer used after the rebuild. A different address
        // shows that the field really was made anew, so the text and cursor below were carried
        // over.
        QVERIFY(rebuilt && rebuilt != field);
        QCOMPARE(rebuilt->toPlainText(), message);
        QCOMPARE(rebuilt->textCursor().position(), 3);
        QCOMPARE(c->picker.selectedIds.peek().size(), 1);
        QCOMPARE(app.find<AuthInputField>(u"employeeSummary"_s)->lineEdit()->placeholderText(), u"تم تحديد 1 موظفين"_s);
        // Waited for, because the new scroll area cannot take the old value until its content is
        // laid out and its range has grown to it.
        QTRY_COMPARE(app.find<QScrollArea>(u"sendAlertScroll"_s)->verticalScrollBar()->value(), place);
    }

    // Opens the success page by its route with no branch home under it, the opposite of the case
    // above where continuing returns to the home.
    void successPageScreenshot()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        (void)app.navigator->push(u"/branch/send-alert/success"_s);
        QVERIFY(qobject_cast<SendAlertSuccessPage *>(app.page()));
        QCOMPARE(app.find<MyText>(u"successTitle"_s)->text(), u"تم إرسال التنبيه!"_s);
        testsupport::saveScreenshot(app.navigator->view(), u"send-alert-success.png"_s);
        // No workspace below: the branch list alone.
        app.find<QPushButton>(u"continueButton"_s)->click();
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/branches"_s});
    }

private:
    // Opens the send page on top of whatever is there and returns its controller. Call _openHome()
    // first when the case needs employees, since the branch comes from there.
    SendAlertController *_openSend(testsupport::WayInFixture &app)
    {
        (void)app.navigator->push(u"/branch/send-alert"_s);
        // Rebuilds still waiting are run now, so that callers can look up widgets right away
        // without an event loop turn.
        platform::View::flushPendingRebuilds();
        return platform::ControllerRegistry::instance().find<SendAlertController>();
    }

    // Signs in, fetches the branches, picks the demo branch by its id and makes its home the only
    // page. Returns null if the startup has not finished within 10 seconds, which is why callers
    // wrap it in QVERIFY.
    BranchHomeController *_openHome(testsupport::WayInFixture &app)
    {
        app.api.signInAs(*_server, "org_admin");
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        const QString main = QString::fromStdString(testsupport::DevServerHttp(*_server).demoBranchId());
        const auto found
            = std::find_if(all.items.cbegin(), all.items.cend(), [&main](const BranchItem &b) { return b.id == main; });
        (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(*found));
        auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
        // The spy needs the controller, so it can only be made after the page is opened. No event
        // loop may run in between: wait() reacts to a signal that comes while it waits and would
        // miss an earlier one.
        QSignalSpy finished(controller, &BranchHomeController::startupFinished);
        if (!finished.wait(10'000))
            return nullptr;
        return controller;
    }
};

// As the class with Q_OBJECT is declared in this source file, its moc output is included below it.
QTEST_MAIN(SendAlertTest)
#include "tst_send_alert.moc"
