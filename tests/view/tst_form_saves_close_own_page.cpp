/*
 * Runs four settings and account forms through one scenario: a form is opened over a plain page,
 * its save is started, and another page is pushed while the answer is still held back. The
 * scripted peer answers the save after 300 ms, which makes room for that push. The test then waits
 * until the plain page is the only one left and checks that one save was sent. The data rows say
 * which route to open and which request counts as the save, and _startSave knows how to fill each
 * form.
 */
#include "controller/account/change_password_controller.h"
#include "controller/account/me_profile_controller.h"
#include "controller/settings/branch_attendance_settings_controller.h"
#include "controller/settings/procedure_rule_form_controller.h"
#include "controller/settings/reward_points_settings_controller.h"
#include "core/token_storage.h"
#include "routes.h"
#include "view/settings/branch_attendance_settings_page.h"
#include "view/settings/procedure_rule_form_page.h"
#include "view/settings/reward_points_settings_page.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include "support/await_task.h"
#include "support/scripted_http_peer.h"
#include "support/way_in_fixture.h"

#include <QTest>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ScriptedHttpPeer;

namespace {

// Chooses the branch in _startSave; a new form needs a value here, a data row and a case there.
enum class Form { ChangePassword, RewardPoints, ProcedureRule, AttendanceSettings };

// The answer to /auth/me, which the test waits for before it opens a form.
const QByteArray kProfile
    = R"({"user_id":"u1","email":"manager@example.com","role":"org_admin","organization_name":"شركة"})";

} // namespace

// Needed for a data column of this type, and placed here because the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Form)

// A form that saves closes its own page when the answer comes, even when the user opened another page over it
// meanwhile: the page under the form stays.
class TestFormSavesCloseOwnPage final : public QObject
{
    Q_OBJECT

private slots:
    void saveEndClosesTheFormNotThePageOnTop_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("route");
        // What the route is opened with; an invalid QVariant for the forms that need no argument.
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QByteArray>("saveMethod");
        QTest::addColumn<QByteArray>("savePath");
        QTest::addColumn<QByteArray>("saveAnswer");
        QTest::newRow("change of password")
            << Form::ChangePassword << routes::branchChangePassword << QVariant() << QByteArray("POST")
            << QByteArray("/auth/change-password") << QByteArray("{}");
        QTest::newRow("reward point price")
            << Form::RewardPoints << routes::branchRewardPointsSettings << QVariant() << QByteArray("PATCH")
            << QByteArray("/organizations/reward-points") << QByteArray(R"({"reward_point_iqd_value":1500})");
        // The branch and the kind come with the route, so _startSave fills in just the reason, the
        // minutes and the amount.
        QTest::newRow("new deduction rule")
            << Form::ProcedureRule << routes::branchProcedureRulesAdd
            << QVariant(QVariantMap {{u"branch_id"_s, u"b1"_s}, {u"kind"_s, u"arrival"_s}}) << QByteArray("POST")
            << QByteArray("/procedure-rules")
            << QByteArray(R"({"id":"r9","branch_id":"b1","kind":"arrival","title":"تأخير","delay_minutes":10,)"
                          R"("deduction_amount":5000,"is_enabled":true})");
        QTest::newRow("branch attendance settings")
            << Form::AttendanceSettings << routes::branchAttendanceSettings
            << QVariant(QVariantMap {{u"branch_id"_s, u"b1"_s}, {u"branch_name"_s, u"فرع الكرادة"_s}})
            << QByteArray("PATCH") << QByteArray("/branches/b1") << QByteArray(R"({"id":"b1","name":"فرع الكرادة"})");
    }

    void saveEndClosesTheFormNotThePageOnTop()
    {
        QFETCH(Form, form);
        QFETCH(QString, route);
        QFETCH(QVariant, argument);
        QFETCH(QByteArray, saveMethod);
        QFETCH(QByteArray, savePath);
        QFETCH(QByteArray, saveAnswer);
        // Looks at the method as well as the path, so that a GET of /branches/b1 is not taken for
        // the PATCH that saves it. A prefix is enough for the path, which lets a query follow.
        const auto isSave = [&](const ScriptedHttpPeer::Request &request) {
            return request.method == saveMethod && request.target.startsWith(savePath);
        };
        // Declared before the app and so destroyed after it: the peer is there for as long as the
        // app can send requests. The responder refers to the locals above, which live longer
        // still.
        ScriptedHttpPeer peer;
        peer.setResponder([&](const ScriptedHttpPeer::Request &request) {
            ScriptedHttpPeer::Answer answer;
            if (isSave(request)) {
                answer.body = saveAnswer;
                // Long enough for the test to see the request arrive and push a page before the
                // form gets its answer.
                answer.delayMs = 300;
            } else if (request.target.startsWith("/auth/me")) {
                answer.body = kProfile;
            }
            return answer;
        });
        testsupport::WayInFixture app(peer.baseUrl());
        testsupport::awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"manager@example.com"_s, u"org_admin"_s));
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
        // Kept to compare by identity at the end: the page that stays must be this very widget.
        QWidget *under = app.navigator->currentPage();
        auto &registry = platform::ControllerRegistry::instance();
        registry.lazyPut<MeProfileController>();
        // The profile has to be there before the form opens, so the form does not start without
        // it.
        QTRY_VERIFY(registry.find<MeProfileController>()->profile.peek().has_value());

        (void)app.navigator->push(route, argument);
        _startSave(form, app);
        // The next page may be pushed only once the save has reached the peer; pushed earlier, it
        // would not test an answer that arrives under another page.
        QTRY_VERIFY(std::any_of(peer.requests().cbegin(), peer.requests().cend(), isSave));
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });

        // At the time of the save the navigator holds three pages: this one, the form and the
        // blank page on top. Had the answer closed just the topmost page, the form would remain
        // and the wait would run out.
        QTRY_COMPARE(app.navigator->pages(), QList<QWidget *> {under});
        QCOMPARE(std::count_if(peer.requests().cbegin(), peer.requests().cend(), isSave), 1);
    }

private:
    // Fills the form on top with valid values and starts its save.
    static void _startSave(Form form, const testsupport::WayInFixture &app)
    {
        switch (form) {
        case Form::ChangePassword: {
            auto *c = platform::ControllerRegistry::instance().find<ChangePasswordController>();
            QVERIFY(c);
            c->currentPassword.set(u"old-secret"_s);
            c->newPassword.set(u"new-secret"_s);
            c->confirmPassword.set(u"new-secret"_s);
            // Starts the save without waiting for it, here and in the other cases, so the caller
            // gets control back while the request is under way.
            platform::detach(c, c->submit());
            return;
        }
        case Form::RewardPoints: {
            auto *page = qobject_cast<RewardPointsSettingsPage *>(app.page());
            QVERIFY(page);
            RewardPointsSettingsController *c = &page->controller();
            // Lets the page finish loading first, so that the loaded value cannot land on top of
            // the 1500 typed below.
            QTRY_VERIFY(!c->loading.peek());
            c->valueText.set(u"1500"_s);
            platform::detach(c, c->save());
            return;
        }
        case Form::ProcedureRule: {
            auto *page = qobject_cast<ProcedureRuleFormPage *>(app.page());
            QVERIFY(page);
            ProcedureRuleFormController *c = &page->controller();
            // No wait for a load in this case, as the rule is new. The three fields match the
            // answer in the data row: 10 minutes and 5000.
            c->reasonText.set(u"تأخير"_s);
            c->minutesText.set(u"10"_s);
            c->amountText.set(u"5000"_s);
            platform::detach(c, c->submit());
            return;
        }
        case Form::AttendanceSettings: {
            auto *page = qobject_cast<BranchAttendanceSettingsPage *>(app.page());
            QVERIFY(page);
            BranchAttendanceSettingsController *c = &page->controller();
            // Nothing is typed into this form; it is saved as it stands once loading has ended.
            QTRY_VERIFY(!c->loading.peek());
            platform::detach(c, c->save());
            return;
        }
        }
    }
};

QTEST_MAIN(TestFormSavesCloseOwnPage)
#include "tst_form_saves_close_own_page.moc"
