#include "controller/branch/branch_home_controller.h"
#include "controller/settings/locale_controller.h"
#include "controller/settings/procedure_rule_form_controller.h"
#include "controller/settings/procedure_rules_controller.h"
#include "controller/settings/settings_prompts.h"
#include "core/api_config.h"
#include "route_table.h"
#include "routes.h"
#include "view/settings/procedure_rule_card.h"
#include "view/settings/procedure_rule_form_page.h"
#include "view/settings/procedure_rule_reason_field.h"
#include "view/settings/procedure_rule_tab.h"
#include "view/settings/procedure_rules_page.h"
#include "view/view_prompts.h"
#include "widget/my_text.h"
#include "widget/toggle_switch.h"
#include "widget/window_fixture.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/snackbar_queue.h"
#include "platform/view_environment.h"

#include "crypto.h"
#include "database.h"
#include "support/app_session.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_env.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Answers the rule delete dialog and keeps what it asked.
class DeleteAnswers final : public SettingsPrompts
{
public:
    std::optional<bool> answer = true;
    QStringList asked;
    // Notes the question before answering and never waits, so the deletion goes on without an
    // event loop turn for the dialog. The strings are taken by value, which keeps them alive
    // inside the coroutine.
    QCoro::Task<std::optional<bool>> askRuleDeletion(QString title, QString message) override
    {
        asked.append(title + u" | "_s + message);
        co_return answer;
    }
};

// Tests fill this by position, so the field order matters and a new field belongs at the end.
// {"arrival", "و1", 20} gives 20 minutes and keeps the 5000 amount and the enabled state.
struct SeededRule
{
    std::string kind;
    std::string title;
    int minutes = 15;
    double amount = 5000;
    bool enabled = true;
};

} // namespace

class TestProcedureRulesPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recording is on because tests compare request bodies and also check that nothing was
        // sent. The one-second keep-alive stops idle connections from lingering.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.keepAliveTimeoutSeconds = 1;
            options.recordRequests = true;
        });
        devserver::Database db(_server->dbPath().toStdString());
        // The seeded database must hold a branch marked as main. Its organisation is reused for
        // every branch that _branchWith() adds.
        const auto main = db.queryOne("SELECT id, org_id FROM branches WHERE is_main = 1");
        _mainBranch = (*main)["id"].get<std::string>();
        _org = (*main)["org_id"].get<std::string>();
    }
    void cleanupTestCase()
    {
        // Connections are closed while the server still runs, and the base URL override is cleared
        // before the server goes.
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }
    void init()
    {
        _session = std::make_unique<testsupport::AppSession>(*_server);
        // Signing in comes before any page opens, since the pages load their rules from the
        // server.
        _session->signInAs("org_admin");
        _window = std::make_unique<testsupport::WindowFixture>(QSize(1280, 1000));
        _window->navigator->setRoutes(RouteTable::routes());
        // Keeps the prompts that were installed before, so cleanup() can put them back even after
        // a test has installed others.
        _previous = testsupport::installPrompts(&_answers);
        _answers.answer = true;
        _answers.asked.clear();
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        // Set for every test because two of them end in Kurdish, while the expected texts are
        // mostly Arabic.
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
        _snackbars.clear();
        // Keeps each snackbar as "title | message", because it may have left the screen by the
        // time a test looks. The signal can also arrive when the queue has become empty, and then
        // nothing is added.
        connect(&_window->navigator->snackbars(), &platform::SnackbarQueue::currentChanged, this, [this] {
            if (const auto shown = _window->navigator->snackbars().current())
                _snackbars.append(shown->title + u" | "_s + shown->message);
        });
        // Drops what signing in sent, so a test can demand an empty record.
        _server->clearRecordedRequests();
    }
    void cleanup()
    {
        testsupport::installPrompts(_previous);
        // The window goes before the session, so no page outlives the session it was opened under.
        _window.reset();
        _session.reset();
    }

    // ---- the rules page

    void noBranchAndNoWorkspaceIsAnErrorWithoutRequest()
    {
        // With neither an argument nor a branch controller there is no id to load. Retry must then
        // send nothing, and add must stay on this page instead of opening a form without a branch.
        ProcedureRulesPage *page = _open(QVariant());
        QCOMPARE(_label(page, u"errorText"_s), u"لم يُحدد الفرع. افتح الصفحة من لوحة الفرع."_s);
        _click(page, u"retryButton"_s);
        _click(page, u"addRuleButton"_s);
        QCOMPARE(_window->navigator->currentRoute(), routes::branchProcedureRules);
        QVERIFY(_server->recordedRequests().empty());
    }

    void emptyBranchIdFallsBackToTheWorkspace()
    {
        const std::string branch = _branchWith({{"arrival", "تأخير", 10, 2500}});
        BranchItem item;
        item.id = QString::fromStdString(branch);
        platform::ControllerRegistry::instance().put(std::make_unique<BranchHomeController>(item));
        // An empty id counts as a missing one, so the page takes the id from the registered branch
        // controller. The recorded query shows that this id also reached the server.
        ProcedureRulesPage *page = _open(QVariantMap {{u"branch_id"_s, QString()}});
        QCOMPARE(page->controller().branchId(), QString::fromStdString(branch));
        QCOMPARE(page->controller().arrivalRules.peek().size(), 1);
        QCOMPARE(_server->lastRequest("GET", "/procedure-rules")->query, "branch_id=" + branch);
    }

    void kindsSplitInServerOrder()
    {
        // The kinds are interleaved on purpose: each list must keep the relative order of its own
        // rules, and the "other" rule must land in neither.
        const std::string branch = _branchWith({{"departure", "د1", 10}, {"arrival", "و1", 20}, {"other", "x", 5},
            {"departure", "د2", 30}, {"arrival", "و2", 40}});
        ProcedureRulesPage *page = _open(_argument(branch));
        QCOMPARE(_titles(page->controller().departureRules.peek()), QStringList({u"د1"_s, u"د2"_s}));
        QCOMPARE(_titles(page->controller().arrivalRules.peek()), QStringList({u"و1"_s, u"و2"_s}));
        // Only the shown tab has cards, so two are built although four rules were kept.
        QCOMPARE(page->findChildren<ProcedureRuleCard *>().size(), 2);
        QCOMPARE(_cardLabels(page), QStringList({u"د1 (10 د)"_s, u"د2 (30 د)"_s}));
    }

    void addTakesTheShownTabsKind()
    {
        ProcedureRulesPage *page = _open(_argument(_mainBranch));
        _click(page, u"addRuleButton"_s);
        auto *form = qobject_cast<ProcedureRuleFormPage *>(_window->navigator->currentPage());
        QVERIFY(form);
        // No tab has been tapped yet, so this also pins departure as the tab shown first.
        QVERIFY(!form->controller().isArrival());
        _window->navigator->pop();
        // Closing the form may set off a reload, so the next tap waits until the list is settled.
        QTRY_VERIFY(!page->controller().rulesLoad.peek().isLoading());
        _tapTab(page, u"arrivalTab"_s);
        _click(page, u"addRuleButton"_s);
        form = qobject_cast<ProcedureRuleFormPage *>(_window->navigator->currentPage());
        QVERIFY(form && form->controller().isArrival());
        QCOMPARE(_label(form, u"kindText"_s), u"نوع القاعدة: الوصول"_s);
        _screenshot(u"procedure_rule_form_arrival_ar.png"_s);
        _window->navigator->pop();
    }

    void tabsFillOverTwoHundredMilliseconds()
    {
        ProcedureRulesPage *page = _open(_argument(_mainBranch));
        _screenshot(u"procedure_rules_departure_ar.png"_s);
        _tapTab(page, u"arrivalTab"_s);
        auto *arrival = page->findChild<ProcedureRuleTab *>(u"arrivalTab"_s);
        QVERIFY(arrival->isSelected());
        // The tab counts as selected at once, while its fill is still moving from 0.0 to 1.0. The
        // wait allows a full second so that a slow machine doesn't fail the test.
        QVERIFY(arrival->fill() < 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(arrival->fill(), 1.0, 1000);
        QCOMPARE(page->findChild<ProcedureRuleTab *>(u"departureTab"_s)->fill(), 0.0);
        // The disabled demo rule is greyed, listed with the others in the server's order.
        QCOMPARE(page->findChildren<ProcedureRuleCard *>().size(), 3);
        _screenshot(u"procedure_rules_arrival_ar.png"_s);
        platform::ViewEnvironment::instance().setLocale(LocaleController::kurdish());
        _screenshot(u"procedure_rules_arrival_ckb.png"_s);
    }

    void refusedSwitchFlipsBack()
    {
        const std::string branch = _branchWith({{"departure", "مغادرة", 15}});
        ProcedureRulesPage *page = _open(_argument(branch));
        const QString id = page->controller().departureRules.peek().first().id;
        // The row is removed behind the page's back, so the page still lists a rule that the
        // server no longer knows and the PATCH is refused.
        devserver::Database(_server->dbPath().toStdString())
            .execute("DELETE FROM procedure_rules WHERE id = ?", {id.toStdString()});
        ToggleSwitch *toggle = page->findChild<ToggleSwitch *>(u"ruleSwitch"_s);
        toggle->click();
        // The new state shows before the server has answered. Only the refusal puts the old one
        // back, together with the message.
        QVERIFY(!page->controller().departureRules.peek().first().isEnabled);
        QTRY_COMPARE(_snackbars.value(0), u"تنبيه | القاعدة غير موجودة"_s);
        QVERIFY(page->controller().departureRules.peek().first().isEnabled);
        // The body must hold the flag alone; sending the other fields as well could overwrite them
        // with what the page last loaded.
        QCOMPARE(
            QString::fromStdString(_server->lastRequestJson("PATCH", "/procedure-rules/" + id.toStdString()).dump()),
            uR"({"is_enabled":false})"_s);
    }

    void longPressThenTapEndsSelection()
    {
        ProcedureRulesPage *page = _open(_argument(_mainBranch));
        QVERIFY(page->findChild<QPushButton *>(u"addRuleButton"_s));
        // The signal is emitted directly, so the test doesn't depend on how long a press must
        // last. Without the flush the old add button would still be found.
        Q_EMIT page->findChildren<ProcedureRuleCard *>().first()->longPressed();
        platform::View::flushPendingRebuilds();
        QCOMPARE(_appBarTitle(page), u"1 محدد"_s);
        QVERIFY(!page->findChild<QPushButton *>(u"addRuleButton"_s));
        QVERIFY(!page->findChild<QPushButton *>(u"editRuleButton"_s));
        // In selection mode the switch stays in place but is disabled, whereas the add and edit
        // buttons are gone.
        QVERIFY(!page->findChild<ToggleSwitch *>(u"ruleSwitch"_s)->isEnabled());
        _screenshot(u"procedure_rules_selection_ar.png"_s);
        // The card is looked up again because the rebuild may have replaced it. It is the only
        // selected one, so tapping it empties the selection, and that ends the mode.
        Q_EMIT page->findChildren<ProcedureRuleCard *>().first()->tapped();
        platform::View::flushPendingRebuilds();
        QVERIFY(!page->controller().selectionMode.peek());
        QCOMPARE(_appBarTitle(page), u"قواعد الاجراءات"_s);
        QVERIFY(page->findChild<QPushButton *>(u"addRuleButton"_s));
        QVERIFY(page->findChild<QPushButton *>(u"editRuleButton"_s));
    }

    void backInSelectionModeLeavesItFirst()
    {
        ProcedureRulesPage *page = _open(_argument(_mainBranch));
        page->controller().onCardLongPress(page->controller().departureRules.peek().first().id);
        // The first pop is used up by leaving selection mode and reports false, with the route
        // unchanged. Only the second one leaves the page.
        QVERIFY(!_window->navigator->pop());
        QVERIFY(!page->controller().selectionMode.peek());
        QCOMPARE(_window->navigator->currentRoute(), routes::branchProcedureRules);
        QVERIFY(_window->navigator->pop());
        QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
    }

    void multiDeleteStopsAtTheFirstFailureAndKeepsOnlyListedIds()
    {
        const std::string branch
            = _branchWith({{"arrival", "أول", 10}, {"arrival", "ثاني", 20}, {"arrival", "ثالث", 30}});
        ProcedureRulesPage *page = _open(_argument(branch));
        _tapTab(page, u"arrivalTab"_s);
        // A copy, because the ids are still needed after the page's own list has shrunk.
        const QList<ProcedureRuleRow> rules = page->controller().arrivalRules.peek();
        // A long press on a further card adds it to the running selection, so three presses select
        // three rules.
        for (const ProcedureRuleRow &rule : rules)
            page->controller().onCardLongPress(rule.id);
        QCOMPARE(page->controller().selectedIds.peek().size(), 3);
        {
            devserver::Database db(_server->dbPath().toStdString());
            // The trigger makes the database refuse the second rule only: the first is deleted,
            // the second fails and the third must not be tried. The inner block closes this
            // connection before the page sends its requests.
            db.execute("CREATE TRIGGER keep_second BEFORE DELETE ON procedure_rules WHEN old.id = '"
                + rules.at(1).id.toStdString() + "' BEGIN SELECT RAISE(ABORT, 'locked'); END");
        }
        _server->clearRecordedRequests();
        _click(page, u"deleteSelectedButton"_s);
        QTRY_VERIFY(!_snackbars.isEmpty());
        // Must go before the retry, which has to delete this very rule, and before later tests
        // that share the database.
        devserver::Database(_server->dbPath().toStdString()).execute("DROP TRIGGER keep_second");
        QCOMPARE(_answers.asked.value(0), u"حذف القواعد | هل تريد حذف 3 قواعد؟ لا يمكن التراجع عن هذا الإجراء."_s);
        QVERIFY(_snackbars.first().startsWith(u"تنبيه | "_s));
        QCOMPARE(_titles(page->controller().arrivalRules.peek()), QStringList({u"ثاني"_s, u"ثالث"_s}));
        // The third rule would also still be listed if its deletion had been tried and refused;
        // the absence of a request shows that the run stopped.
        QVERIFY(!_server->lastRequest("DELETE", "/procedure-rules/" + rules.at(2).id.toStdString()));
        // The rule already gone left the selection, so a retry starts with the one that failed.
        QCOMPARE(page->controller().selectedIds.peek(), QStringList({rules.at(1).id, rules.at(2).id}));
        QCOMPARE(_appBarTitle(page), u"2 محدد"_s);
        _snackbars.clear();
        _click(page, u"deleteSelectedButton"_s);
        // The message counts the deletions of this run, so it says 2 although three rules were
        // selected at first.
        QTRY_COMPARE(_snackbars.value(0), u"تم | تم حذف 2 قواعد"_s);
        QVERIFY(page->controller().arrivalRules.peek().isEmpty());
        QVERIFY(!page->controller().selectionMode.peek());
        QCOMPARE(_label(page, u"emptyText"_s), u"لا توجد قواعد بعد.\nاضغط + لإضافة قاعدة."_s);
    }

    void singleDeleteAsksByTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::newRow("a title") << u"تأخير"_s << u"هل تريد حذف «تأخير»؟ لا يمكن التراجع عن هذا الإجراء."_s;
        // Three spaces must not be quoted as if they were a title, so the question falls back to
        // the wording without a name.
        QTest::newRow("a blank title") << u"   "_s << u"هل تريد حذف هذه القاعدة؟ لا يمكن التراجع عن هذا الإجراء."_s;
    }
    void singleDeleteAsksByTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, question);
        const std::string branch = _branchWith({{"departure", title.toStdString(), 15}});
        ProcedureRulesPage *page = _open(_argument(branch));
        _answers.answer = std::nullopt; // a press outside
        _click(page, u"deleteRuleButton"_s);
        QTRY_COMPARE(_answers.asked.size(), 1);
        QCOMPARE(_answers.asked.first(), u"حذف القاعدة | "_s + question);
        QCOMPARE(page->controller().departureRules.peek().size(), 1);
        QVERIFY(!_server->lastRequest(
            "DELETE", "/procedure-rules/" + page->controller().departureRules.peek().first().id.toStdString()));
        // The same button is pressed again on the same page, which shows that an unanswered dialog
        // doesn't block a later deletion.
        _answers.answer = true;
        _click(page, u"deleteRuleButton"_s);
        QTRY_COMPARE(_snackbars.value(0), u"تم | تم حذف القاعدة"_s);
        QVERIFY(page->controller().departureRules.peek().isEmpty());
    }

    void deleteDialogLooksRight()
    {
        // Replaces the recording prompts with the app's own, so an actual dialog appears;
        // cleanup() undoes this.
        installViewPrompts();
        ProcedureRulesPage *page = _open(_argument(_mainBranch));
        _click(page, u"deleteRuleButton"_s);
        QTRY_VERIFY(_window->navigator->topOverlayContent());
        _screenshot(u"procedure_rules_delete_dialog_ar.png"_s);
        // Closes the dialog with false as its answer. The demo rule has to survive, since other
        // tests count on the main branch's rules.
        QVERIFY(_window->navigator->pop(false));
        QTRY_VERIFY(!_window->navigator->topOverlayContent());
        QVERIFY(!_server->lastRequest(
            "DELETE", "/procedure-rules/" + page->controller().departureRules.peek().first().id.toStdString()));
    }

    // ---- the rule form

    void editSendsOnlyTheThreeValues()
    {
        // Seeded as disabled and with a fraction, to see what an edit does to values the user
        // doesn't touch.
        const std::string branch = _branchWith({{"arrival", "تأخير", 15, 2500.5, false}});
        ProcedureRulesPage *page = _open(_argument(branch));
        _tapTab(page, u"arrivalTab"_s);
        _click(page, u"editRuleButton"_s);
        auto *form = qobject_cast<ProcedureRuleFormPage *>(_window->navigator->currentPage());
        QVERIFY(form);
        QCOMPARE(form->controller().minutesText.peek(), u"15"_s);
        // The form shows whole amounts with grouped thousands: 2500.5 appears as 2,501, and the
        // request then carries 2501.0.
        QCOMPARE(form->controller().amountText.peek(), u"2,501"_s);
        QCOMPARE(_label(form, u"kindText"_s), u"نوع القاعدة: الوصول"_s);
        // The spaces around the text must be gone from both the request and the list.
        form->findChild<QPlainTextEdit *>(u"reasonEdit"_s)->setPlainText(u"  تأخر صباحي "_s);
        _click(form, u"saveRuleButton"_s);
        QTRY_COMPARE(_window->navigator->currentRoute(), routes::branchProcedureRules);
        // The list can be empty for a moment while it reloads after the form closes, so first() is
        // guarded.
        const QString id = page->controller().arrivalRules.peek().isEmpty()
            ? QString()
            : page->controller().arrivalRules.peek().first().id;
        QTRY_COMPARE(_titles(page->controller().arrivalRules.peek()), QStringList({u"تأخر صباحي"_s}));
        // The body leaves out kind, branch and is_enabled, which is why the rule is still disabled
        // afterwards.
        QCOMPARE(
            QString::fromStdString(_server->lastRequestJson("PATCH", "/procedure-rules/" + id.toStdString()).dump()),
            uR"({"title":"تأخر صباحي","delay_minutes":15,"deduction_amount":2501.0})"_s);
        QVERIFY(!page->controller().arrivalRules.peek().first().isEnabled);
        QVERIFY(_snackbars.contains(u"تم | تم حفظ التعديلات"_s));
    }

    void otherKindsCreateDepartureRules()
    {
        const std::string branch = _branchWith({});
        // Any kind other than arrival makes a departure rule; "late" is sent to the server as
        // "departure".
        auto *form = _openForm(QVariantMap {{u"branch_id"_s, QString::fromStdString(branch)}, {u"kind"_s, u"late"_s}});
        QCOMPARE(_label(form, u"kindText"_s), u"نوع القاعدة: المغادرة"_s);
        _screenshot(u"procedure_rule_form_departure_ar.png"_s);
        platform::ViewEnvironment::instance().setLocale(LocaleController::kurdish());
        _screenshot(u"procedure_rule_form_departure_ckb.png"_s);
        form->controller().reasonText.set(u"مغادرة"_s);
        // The values go straight to the controller, past the input filters, so saving itself has
        // to read Arabic-Indic digits and the Arabic comma: ٩٠ becomes 90 and ٢٥،٠٠٠ becomes
        // 25000.
        form->controller().minutesText.set(u"٩٠"_s);
        form->controller().amountText.set(u"٢٥،٠٠٠"_s);
        _click(form, u"saveRuleButton"_s);
        // The form was opened straight from home, so closing it after the save leads back there
        // and not to the rules page.
        QTRY_COMPARE(_window->navigator->currentRoute(), u"/home"_s);
        QCOMPARE(QString::fromStdString(_server->lastRequestJson("POST", "/procedure-rules").dump()),
            QString::fromStdString(R"({"branch_id":")" + branch
                + R"(","kind":"departure","title":"مغادرة","delay_minutes":90,"deduction_amount":25000.0,"is_enabled":true})"));
        QCOMPARE(_snackbars.value(0), u"تم | تم إنشاء القاعدة"_s);
    }

    void checksRunInOrder_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        const QString minutesMessage
            = u"إدخال غير صحيح | مدة الدقائق يجب أن تكون أرقامًا فقط بين 1 و 1440 (بدون حروف أو رموز). مثال: 5 أو 10 أو 15 أو 90"_s;
        const QString amountMessage
            = u"إدخال غير صحيح | المبلغ يجب أن يكون أرقامًا فقط (يمكن فصل الآلاف بفاصلة). مثال: 5000 أو 15000 أو 25,000"_s;
        // Every row passes the checks before its own and still breaks the later ones, so the
        // message proves the order. This first row also has a blank reason, zero minutes and no
        // amount, yet only the branch is reported.
        QTest::newRow("no branch, even in edit mode, comes first")
            << QString() << QString() << u"0"_s << QString() << u"تنبيه | معرّف الفرع غير متوفر"_s;
        QTest::newRow("then a blank reason") << u"b"_s << u"  "_s << u"0"_s << QString() << u"تنبيه | أدخل سبب الخصم"_s;
        // 1441 is one above the upper limit. The next row uses 1440, which is accepted and lets
        // the check reach the amount.
        QTest::newRow("then the minutes") << u"b"_s << u"سبب"_s << u"1441"_s << QString() << minutesMessage;
        // This amount has only digits and correctly placed commas, so it is refused for its size
        // and not for its characters.
        QTest::newRow("then the amount") << u"b"_s << u"سبب"_s << u"1440"_s << u"1,000,000,000"_s << amountMessage;
    }
    void checksRunInOrder()
    {
        QFETCH(QString, branch);
        QFETCH(QString, reason);
        QFETCH(QString, minutes);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        // A rule id alone is enough for edit mode, as the label of the save button confirms.
        auto *form = _openForm(QVariantMap {{u"branch_id"_s, branch}, {u"rule_id"_s, u"r1"_s}});
        QCOMPARE(_label(form, u"saveRuleButton"_s), u"حفظ التعديلات"_s);
        form->controller().reasonText.set(reason);
        form->controller().minutesText.set(minutes);
        form->controller().amountText.set(amount);
        _click(form, u"saveRuleButton"_s);
        QTRY_COMPARE(_snackbars.value(0), message);
        QVERIFY(_server->recordedRequests().empty());
        QCOMPARE(_window->navigator->currentRoute(), routes::branchProcedureRulesAdd);
    }

    void filtersDropOtherCharactersOnPaste()
    {
        auto *form = _openForm(QVariantMap {{u"branch_id"_s, u"b"_s}});
        auto *minutes = form->findChild<QLineEdit *>(u"minutesEdit"_s);
        // Cleared first so that text already in the field can't mix with the pasted characters.
        minutes->clear();
        // Letters, the hyphen and the space are dropped, and both digit families become plain
        // digits: 1, ٥, ۹ and 0 give 1590.
        minutes->insert(u"1a٥-۹ 0"_s);
        QCOMPARE(minutes->text(), u"1590"_s);
        auto *amount = form->findChild<QLineEdit *>(u"amountEdit"_s);
        // The point isn't read as a decimal mark. The digits 25, 000, 5 and 1 join to 2500051,
        // which is then grouped again as 2,500,051.
        amount->insert(u"25،000.5 د,1"_s);
        QCOMPARE(amount->text(), u"2,500,051"_s);
        QCOMPARE(form->controller().amountText.peek(), u"2,500,051"_s);
    }

    void reasonGrowsToFifteenLines()
    {
        auto *form = _openForm(QVariantMap {{u"branch_id"_s, u"b"_s}});
        auto *field = form->findChild<ProcedureRuleReasonField *>();
        QCOMPARE(field->shownLines(), 1);
        QStringList lines;
        // Forty lines are far above the limit, so the field must stop at 15 and scroll no further
        // growth into its height; one line brings it back to 1.
        for (int i = 0; i < 40; ++i)
            lines.append(u"سطر %1"_s.arg(i));
        field->editor()->setPlainText(lines.join(u'\n'));
        QCOMPARE(field->shownLines(), 15);
        field->editor()->setPlainText(u"سطر"_s);
        QCOMPARE(field->shownLines(), 1);
        const QString longLine = QString(u"كلمة "_s).repeated(200);
        // Counts wrapped lines and not just line breaks: the same unbroken text needs more lines
        // at 300 pixels than at 900.
        QVERIFY(ProcedureRuleReasonField::wrappedLineCount(longLine, 300)
            > ProcedureRuleReasonField::wrappedLineCount(longLine, 900));
        // An empty editor still takes one line, and clearing it must also empty the controller's
        // text.
        field->editor()->clear();
        QCOMPARE(field->shownLines(), 1);
        QCOMPARE(form->controller().reasonText.peek(), QString());
    }

private:
    // Writes a new branch and its rules straight into the server's database, past the checks of
    // its API, and returns the branch id. Every call makes a new id, so tests can't disturb each
    // other's rules.
    std::string _branchWith(const QList<SeededRule> &rules)
    {
        devserver::Database db(_server->dbPath().toStdString());
        const std::string branch = devserver::crypto::newId();
        const std::string now = _server->clock().isoNow();
        // A kind the stand-in would refuse still reaches the list as an older server could send it.
        db.execute("PRAGMA ignore_check_constraints = ON");
        db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                   "VALUES (?, ?, ?, 33.3, 44.4, 150, ?)",
            {branch, _org, "فرع القواعد", now});
        // The enabled flag is stored as 1 or 0, since SQLite has no boolean type of its own.
        for (const SeededRule &rule : rules) {
            db.execute("INSERT INTO procedure_rules (id, org_id, branch_id, kind, title, delay_minutes, "
                       "deduction_amount, is_enabled, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {devserver::crypto::newId(), _org, branch, rule.kind, rule.title, rule.minutes, rule.amount,
                    rule.enabled ? 1 : 0, now});
        }
        return branch;
    }

    static QVariant _argument(const std::string &branch)
    {
        return QVariantMap {{u"branch_id"_s, QString::fromStdString(branch)}};
    }

    // Opens the rules page and returns once its first load has ended, so callers can read the
    // lists at once.
    ProcedureRulesPage *_open(const QVariant &argument)
    {
        // The pushed task is detached because the test has to carry on while the page is open.
        platform::detach(nullptr, _window->navigator->push(routes::branchProcedureRules, argument));
        auto *page = qobject_cast<ProcedureRulesPage *>(_window->navigator->currentPage());
        // The QtTest macros leave with a plain return, which a function with a result can't do, so
        // they sit in a lambda that returns nothing.
        [&] {
            QVERIFY(page);
            QTRY_VERIFY(!page->controller().rulesLoad.peek().isLoading());
        }();
        platform::View::flushPendingRebuilds();
        return page;
    }

    ProcedureRuleFormPage *_openForm(const QVariant &argument)
    {
        platform::detach(nullptr, _window->navigator->push(routes::branchProcedureRulesAdd, argument));
        auto *form = qobject_cast<ProcedureRuleFormPage *>(_window->navigator->currentPage());
        [&] { QVERIFY(form); }();
        platform::View::flushPendingRebuilds();
        // Drops what was recorded up to here, so that a test sees only the requests its own
        // actions cause.
        _server->clearRecordedRequests();
        return form;
    }

    static QStringList _titles(const QList<ProcedureRuleRow> &rows)
    {
        QStringList titles;
        for (const ProcedureRuleRow &row : rows)
            titles.append(row.title);
        return titles;
    }

    static QStringList _cardLabels(QWidget *page)
    {
        QStringList labels;
        for (QLabel *label : page->findChildren<QLabel *>(u"ruleLabel"_s))
            labels.append(label->text());
        return labels;
    }

    // Looks only inside the rules page's own bar, which must exist; a missing title reads as empty
    // text.
    static QString _appBarTitle(QWidget *page)
    {
        platform::View::flushPendingRebuilds();
        auto *title = page->findChild<QWidget *>(u"rulesAppBar"_s)->findChild<MyText *>(u"appBarTitle"_s);
        return title ? title->text() : QString();
    }

    // Looks for a label first and then for a button of that name. If neither exists, the returned
    // marker makes the comparison fail with the widget's name in the output.
    static QString _label(QWidget *page, const QString &name)
    {
        platform::View::flushPendingRebuilds();
        if (auto *label = page->findChild<QLabel *>(name))
            return label->text();
        if (auto *button = page->findChild<QAbstractButton *>(name))
            return button->text();
        return u"<missing %1>"_s.arg(name);
    }

    // The first flush brings in a button that the last change created, the second makes the result
    // of the click visible to the next lookup. Qt ignores click() on a disabled button.
    static void _click(QWidget *page, const QString &name)
    {
        platform::View::flushPendingRebuilds();
        auto *button = page->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
        platform::View::flushPendingRebuilds();
    }

    static void _tapTab(QWidget *page, const QString &name)
    {
        platform::View::flushPendingRebuilds();
        auto *tab = page->findChild<ProcedureRuleTab *>(name);
        QVERIFY2(tab, qPrintable(name));
        // Emitting the signal avoids any dependence on where the tab lies on screen.
        Q_EMIT tab->tapped();
        platform::View::flushPendingRebuilds();
    }

    void _screenshot(const QString &name)
    {
        // 250 ms outlasts the 200 ms tab animation, and the shorter wait after the flush leaves
        // time to lay out and paint. The picture is only saved, not compared, so the test fails
        // just when saving fails.
        QTest::qWait(250);
        platform::View::flushPendingRebuilds();
        QTest::qWait(50);
        QVERIFY(_window->navigator->view()->grab().save(QDir(testsupport::artifactsDir()).filePath(name)));
    }

    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;
    DeleteAnswers _answers;
    testsupport::PromptSet _previous;
    // Tests clear this midway to look at the next message alone. value(0) on an empty list gives
    // an empty string, which lets the polling checks wait for the first entry.
    QStringList _snackbars;
    // Read once in initTestCase() and valid for the whole run, because the server keeps its
    // database between tests.
    std::string _mainBranch;
    std::string _org;
};

QTEST_MAIN(TestProcedureRulesPage)
#include "tst_procedure_rules_page.moc"
