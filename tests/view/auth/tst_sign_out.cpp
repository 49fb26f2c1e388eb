#include "controller/auth/auth_logout.h"
#include "controller/branches/branches_controller.h"
#include "core/token_storage.h"
#include "widget/app_dialog.h"
#include "widget/my_text.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"
#include "widget/window_fixture.h"

#include "platform/key_value_store.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace corvantile;
using testsupport::WayInFixture;

namespace {

enum class Answer { SignOut, Cancel, PressOutside };

} // namespace

// Lets the enum travel through QVariant for the data table. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

// Asking before signing out, and what signing out forgets, keeps and closes.
class SignOutTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
private Q_SLOTS:
    void initTestCase() { startStandIn(); }

    void confirmIsTrueOnlyForSignOut_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("texts"); // message, cancel, sign out
        QTest::addColumn<bool>("result");
        const QStringList arabic {u"هل تريد تسجيل الخروج من الحساب؟"_s, u"إلغاء"_s, u"تسجيل الخروج"_s};
        const QStringList kurdish {u"دەتەوێت لە هەژمارەکەت بچیتە دەرەوە؟"_s, u"هەڵوەشاندنەوە"_s, u"چوونەدەرەوە"_s};
        QTest::newRow("sign out") << QLocale(QLocale::Arabic) << Answer::SignOut << arabic << true;
        QTest::newRow("cancel") << QLocale(QLocale::Arabic) << Answer::Cancel << arabic << false;
        QTest::newRow("a press outside") << QLocale(QLocale::Arabic) << Answer::PressOutside << arabic << false;
        QTest::newRow("sign out in Kurdish") << QLocale(QLocale::CentralKurdish) << Answer::SignOut << kurdish << true;
        QTest::newRow("cancel in Kurdish") << QLocale(QLocale::CentralKurdish) << Answer::Cancel << kurdish << false;
    }
    void confirmIsTrueOnlyForSignOut()
    {
        QFETCH(QLocale, locale);
        QFETCH(Answer, answer);
        QFETCH(QStringList, texts);
        QFETCH(bool, result);
        WayInFixture app(_server->baseUrl(), locale);
        (void)app.navigator->push(u"/branches"_s);
        // Stays empty until the question is answered, which tells a dialog still open from one
        // answered with false.
        std::optional<bool> confirmed;
        // The task starts at once and runs up to its co_await, so the dialog is already on top at
        // the next statement. The optional comes in as a parameter, not a capture: the closure
        // dies with this statement while the coroutine still needs the reference.
        auto asking
            = [](std::optional<bool> &into) -> QCoro::Task<> { into = co_await AuthLogout::confirm(); }(confirmed);
        QWidget *card = app.navigator->topOverlayContent();
        QVERIFY(card);
        QCOMPARE(card->property("kind").toString(), u"AppDialogKind.warning"_s);
        QVERIFY(!card->findChild<MyText *>(u"appDialogTitle"_s));
        QCOMPARE(card->findChild<MyText *>(u"appDialogMessage"_s)->text(), texts.at(0));
        auto *cancel = card->findChild<QPushButton *>(u"appDialogAction0"_s);
        auto *signOut = card->findChild<QPushButton *>(u"appDialogAction1"_s);
        QCOMPARE(cancel->text(), texts.at(1));
        QCOMPARE(signOut->text(), texts.at(2));
        switch (answer) {
        case Answer::SignOut:
            QTest::mouseClick(signOut, Qt::LeftButton);
            break;
        case Answer::Cancel:
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        case Answer::PressOutside:
            // The card's parent surrounds it, so a point 3 pixels from the parent's corner lands
            // beside the card and not on it.
            QTest::mouseClick(card->parentWidget(), Qt::LeftButton, {}, QPoint(3, 3));
            break;
        }
        QTRY_VERIFY(confirmed.has_value());
        QCOMPARE(*confirmed, result);
        QVERIFY(!app.navigator->isDialogOpen());
        // Asking changes nothing by itself.
        QVERIFY(TokenStorage::accessToken() == std::nullopt);
        QCOMPARE(app.navigator->currentRoute(), u"/branches"_s);
    }

    void signOutForgetsTheSessionClosesDialogsAndOpensSignIn()
    {
        // Kurdish is chosen so that the text of the sign-in page at the end shows whether the
        // language outlived the session.
        WayInFixture app(_server->baseUrl(), QLocale(QLocale::CentralKurdish));
        app.api.signInAs(*_server, "org_admin");
        auto &box = platform::KeyValueStore::defaultBox();
        box.putBool(u"hasSeenOnboarding"_s, true);
        box.putString(u"branches_data"_s, u"[]"_s);
        box.putString(u"last_branch_id"_s, u"b1"_s);
        box.putString(u"company_name"_s, u"شركة"_s);
        // Without these two the later check that the session keys are gone could pass for keys
        // that were never written.
        QVERIFY(box.contains(TokenStorage::kUserIdKey));
        QVERIFY(box.contains(TokenStorage::kOrgIdKey));
        (void)app.navigator->push(u"/branches"_s);
        (void)app.navigator->push(u"/faq"_s);
        auto *branches = platform::ControllerRegistry::instance().find<BranchesController>();
        QVERIFY(branches);
        // The list has written its own copy by the time the user signs out.
        QTRY_VERIFY(!branches->branches.peek().isEmpty());
        // Turns each key into "key=value" text: a stored string as it is, otherwise "true" for a
        // boolean that is set, otherwise "?". A string b1 under last_branch_id reads
        // "last_branch_id=b1".
        const QStringList before = [&] {
            QStringList kept;
            for (const QString &key :
                {u"app_locale"_s, u"hasSeenOnboarding"_s, u"branches_data"_s, u"last_branch_id"_s, u"company_name"_s})
                kept.append(
                    key + u"="_s + box.getString(key).value_or(box.getBool(key).value_or(false) ? u"true"_s : u"?"_s));
            return kept;
        }();
        (void)showAppDialog(AppDialogKind::info, u"أول"_s, QString());
        (void)showAppDialog(AppDialogKind::info, u"ثاني"_s, QString());
        QVERIFY(app.navigator->isDialogOpen());

        auto done = testsupport::watch(AuthLogout::signOut());
        QTRY_VERIFY(done->done);
        // The whole stack is compared, so neither of the two pages pushed earlier may remain below
        // the sign-in page.
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_s});
        QVERIFY(!app.navigator->isDialogOpen());
        QVERIFY(!app.navigator->topOverlayContent());
        for (const QString &key : {TokenStorage::kAccessTokenKey, TokenStorage::kUserRoleKey,
                 TokenStorage::kUserEmailKey, TokenStorage::kUserIdKey, TokenStorage::kOrgIdKey})
            QVERIFY2(!box.contains(key), qPrintable(key));
        QStringList after;
        for (const QString &key :
            {u"app_locale"_s, u"hasSeenOnboarding"_s, u"branches_data"_s, u"last_branch_id"_s, u"company_name"_s})
            after.append(
                key + u"="_s + box.getString(key).value_or(box.getBool(key).value_or(false) ? u"true"_s : u"?"_s));
        QCOMPARE(after, before);
        // Carries out the deletions still queued by deleteLater(), so the registry is asked after
        // the closed pages' objects are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<BranchesController>());
        QVERIFY(platform::ControllerRegistry::instance().isRegistered<LocaleController>());
        // The sign-in page is in the language chosen before.
        QCOMPARE(app.find<QPushButton>(u"signInButton"_s)->text(), u"چوونەژوورەوە"_s);
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(SignOutTest)
#include "tst_sign_out.moc"
