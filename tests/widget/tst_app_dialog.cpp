/*
 * Opens real dialogs over a test window and checks their look, their keyboard focus and the value
 * they hand back. The result of showAppDialog is wrapped by watch in an outcome, whose done flag
 * and value tell when and with what the dialog ended. The helpers take the card from the
 * navigator's top overlay and its buttons by object name, so they look into the uppermost dialog.
 * An action's button ends the dialog when its callback pops the navigator, while the default
 * button and a press on the barrier end it with an invalid value.
 */
#include "widget/app_dialog.h"
#include "widget/app_dialog_card.h"
#include "widget/my_text.h"

#include "widget/window_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

using corvantile::AppDialogAction;
using corvantile::AppDialogKind;
using testsupport::watch;

// The kind and its optional travel through the data tables as QVariant values, so both are made
// known to the meta type system.
Q_DECLARE_METATYPE(AppDialogKind)
Q_DECLARE_METATYPE(std::optional<AppDialogKind>)

namespace {

// The colour a button is painted with, away from its label and its rounded corners.
QColor fillOf(QWidget *button)
{
    // The sample point is a share of the image's size, so it holds at any button size or screen
    // scale. An image 100 wide and 40 high is read at column 8, row 20.
    const QImage image = button->grab().toImage();
    return image.pixelColor(qRound(image.width() * 0.08), image.height() / 2);
}

corvantile::AppDialogCard *cardOf(const testsupport::WindowFixture &window)
{
    // The cast gives null when the top overlay is something other than a dialog card.
    return qobject_cast<corvantile::AppDialogCard *>(window.navigator->topOverlayContent());
}

QPushButton *button(const testsupport::WindowFixture &window, const QString &name)
{
    // A missing card and a missing button both come back as null, which lets a test prove that a
    // button is absent.
    auto *card = cardOf(window);
    return card ? card->findChild<QPushButton *>(name) : nullptr;
}

} // namespace

// The tests that open dialogs build their own window, so no overlay is carried from one to the
// next. The action callbacks hold that window by reference, which is why it is declared before the
// actions.
class AppDialogTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultButtonIsPrimaryForEveryKindAndGivesNoValue_data()
    {
        // Each kind appears once, with titled and untitled layouts mixed among them. A null title
        // and a title of three blanks must both lead to the untitled layout.
        QTest::addColumn<AppDialogKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("info with a title") << AppDialogKind::info << u"معلومة"_s;
        QTest::newRow("warning without a title") << AppDialogKind::warning << QString();
        QTest::newRow("success with a title") << AppDialogKind::success << u"تم"_s;
        QTest::newRow("danger with a title of blanks") << AppDialogKind::danger << u"   "_s;
    }
    void defaultButtonIsPrimaryForEveryKindAndGivesNoValue()
    {
        QFETCH(AppDialogKind, kind);
        QFETCH(QString, title);
        testsupport::WindowFixture window;
        // The dialog is already open when the call returns, so the card is looked up at once,
        // without waiting.
        auto outcome = watch(corvantile::showAppDialog(kind, u"تمت العملية"_s, title));
        QVERIFY(window.navigator->isDialogOpen());
        auto *card = cardOf(window);
        QVERIFY(card);
        QCOMPARE(card->property("kind").toString(), corvantile::appDialogKindName(kind));
        // Repeats the rule expected of the dialog: a title counts after trimming. With three
        // blanks titled is false, so there must be no title label, a centred message and a 56
        // pixel icon box.
        const bool titled = !title.trimmed().isEmpty();
        QCOMPARE(card->hasTitle(), titled);
        QCOMPARE(card->findChild<corvantile::MyText *>(u"appDialogTitle"_s) != nullptr, titled);
        auto *message = card->findChild<corvantile::MyText *>(u"appDialogMessage"_s);
        QVERIFY(message);
        QCOMPARE(message->alignment(), titled ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment(Qt::AlignHCenter));
        auto *icon = card->findChild<corvantile::AppIcon *>(u"appDialogIcon"_s);
        QVERIFY(icon);
        // The icon takes its colour from the kind, unlike the default button below, whose fill
        // must stay the same blue even in a danger dialog.
        QCOMPARE(icon->color(), corvantile::appDialogKindForeground(kind));
        // The untitled layout has the larger icon box.
        QCOMPARE(card->findChild<QWidget *>(u"appDialogIconBox"_s)->width(), titled ? 46 : 56);

        QPushButton *ok = button(window, u"appDialogOkButton"_s);
        QVERIFY(ok);
        QCOMPARE(ok->text(), u"حسناً"_s);
        QCOMPARE(fillOf(ok), QColor(0x21, 0x85, 0xD5));
        // Checked before the click as well, so that the completion seen afterwards can only come
        // from the button.
        QVERIFY(!outcome->done);
        ok->click();
        QVERIFY(outcome->done);
        QVERIFY(!outcome->value.isValid());
        QVERIFY(!window.navigator->isDialogOpen());
    }

    void actionsCloseOnlyThroughTheirCallbacks()
    {
        testsupport::WindowFixture window;
        int cancelPresses = 0;
        // An action is its label, its callback, whether it is the primary button and an optional
        // kind of its own. The second callback here counts and leaves the navigator alone.
        QList<AppDialogAction> actions {
            {u"نعم"_s, [&window] { window.navigator->pop(true); }, true, {}},
            {u"لاحقاً"_s, [&cancelPresses] { ++cancelPresses; }, false, {}},
        };
        auto outcome
            = watch(corvantile::showAppDialog(AppDialogKind::warning, u"هل تريد المتابعة؟"_s, u"تأكيد"_s, actions));
        // Actions given by the caller take the place of the default button.
        QVERIFY(!button(window, u"appDialogOkButton"_s));

        // The button that does not pop goes first: the count reaches 1 while the dialog stays open
        // and its outcome pending. In the other order there would be no dialog left to press it
        // in.
        button(window, u"appDialogAction1"_s)->click();
        QCOMPARE(cancelPresses, 1);
        QVERIFY(window.navigator->isDialogOpen());
        QVERIFY(!outcome->done);

        button(window, u"appDialogAction0"_s)->click();
        QVERIFY(outcome->done);
        QCOMPARE(outcome->value, QVariant(true));
        QVERIFY(!window.navigator->isDialogOpen());
    }

    void enterAsItOpensAnswersWithTheDefault_data()
    {
        QTest::addColumn<AppDialogKind>("kind");
        // An empty optional leaves the primary button without a kind of its own, so the dialog's
        // kind decides. The third row shows that a danger kind on the button alone is enough to
        // move the default.
        QTest::addColumn<std::optional<AppDialogKind>>("primaryKind");
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("a question: its primary button")
            << AppDialogKind::warning << std::optional<AppDialogKind>() << QVariant(true);
        QTest::newRow("a danger dialog: the keeping button")
            << AppDialogKind::danger << std::optional<AppDialogKind>() << QVariant(false);
        QTest::newRow("a primary button in danger colours: the keeping button")
            << AppDialogKind::warning << std::optional<AppDialogKind>(AppDialogKind::danger) << QVariant(false);
    }
    void enterAsItOpensAnswersWithTheDefault()
    {
        QFETCH(AppDialogKind, kind);
        QFETCH(std::optional<AppDialogKind>, primaryKind);
        QFETCH(QVariant, answer);
        testsupport::WindowFixture window;
        // Focus exists only in an active window. Without the wait QApplication::focusWidget()
        // could be null and the key press would have no target.
        window.navigator->view()->activateWindow();
        QTRY_VERIFY(window.navigator->view()->isActiveWindow());
        // The two buttons pop opposite values, so the answer alone tells which of them had the
        // focus. For a danger dialog it must be false, from the button that is not primary.
        QList<AppDialogAction> actions {
            {u"إلغاء"_s, [&window] { window.navigator->pop(false); }, false, {}},
            {u"متابعة"_s, [&window] { window.navigator->pop(true); }, true, primaryKind},
        };
        auto outcome = watch(corvantile::showAppDialog(kind, u"هل تريد المتابعة؟"_s, QString(), actions));
        QVERIFY(window.navigator->isDialogOpen());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The focused default button is pressed as a click shows, a moment long.
        QTRY_VERIFY(outcome->done);
        QCOMPARE(outcome->value, answer);
    }

    void enterAsItOpensClosesTheSingleButtonDialog()
    {
        testsupport::WindowFixture window;
        window.navigator->view()->activateWindow();
        QTRY_VERIFY(window.navigator->view()->isActiveWindow());
        auto outcome = watch(corvantile::showAppDialog(AppDialogKind::success, u"تم الحفظ"_s, u"تم"_s));
        // Key_Enter is the keypad's key, while the test above sends Key_Return; both have to press
        // the default button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QTRY_VERIFY(outcome->done);
        QVERIFY(!window.navigator->isDialogOpen());
    }

    void pressOutsideTheCardGivesNoValue_data()
    {
        QTest::addColumn<bool>("withActions");
        QTest::newRow("default button") << false;
        QTest::newRow("with actions") << true;
    }
    void pressOutsideTheCardGivesNoValue()
    {
        QFETCH(bool, withActions);
        testsupport::WindowFixture window;
        QList<AppDialogAction> actions;
        // With an action present its callback would give true, so an invalid value proves that the
        // press outside ran no callback.
        if (withActions)
            actions.append({u"حذف"_s, [&window] { window.navigator->pop(true); }, true, {}});
        auto outcome = watch(corvantile::showAppDialog(AppDialogKind::danger, u"حذف الفرع؟"_s, u"حذف"_s, actions));
        QWidget *barrier = window.barrier();
        QVERIFY(barrier);
        // The point lies in the barrier's top left corner, away from the card.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(outcome->done);
        QVERIFY(!outcome->value.isValid());
        QVERIFY(!window.navigator->isDialogOpen());
    }

    void firstActionStandsRightAndAllShareTheWidth()
    {
        testsupport::WindowFixture window;
        QList<AppDialogAction> actions;
        // The labels differ much in length, so buttons sized by their own text would fail the
        // width checks. The callbacks are empty, which means that pressing these buttons could not
        // close the dialog.
        for (const QString &label : {u"أول"_s, u"الثاني الأطول"_s, u"ث"_s})
            actions.append({label, {}, false, {}});
        auto outcome = watch(corvantile::showAppDialog(AppDialogKind::info, u"اختر"_s, QString(), actions));
        QPushButton *first = button(window, u"appDialogAction0"_s);
        QPushButton *second = button(window, u"appDialogAction1"_s);
        QPushButton *third = button(window, u"appDialogAction2"_s);
        QVERIFY(first && second && third);
        QCOMPARE(first->text(), u"أول"_s);
        // Right to left order: the first action has the largest x and the third the smallest.
        QVERIFY(first->x() > second->x());
        QVERIFY(second->x() > third->x());
        // One pixel is allowed, as a width that does not divide by three leaves a remainder to
        // share out.
        QVERIFY(qAbs(first->width() - second->width()) <= 1);
        QVERIFY(qAbs(second->width() - third->width()) <= 1);
        // Popping without a value closes the dialog from outside and still completes its outcome.
        window.navigator->pop();
        QVERIFY(outcome->done);
    }

    void actionKindColoursOnlyItsButton()
    {
        testsupport::WindowFixture window;
        QList<AppDialogAction> actions {
            {u"حذف"_s, [&window] { window.navigator->pop(true); }, true, AppDialogKind::danger},
            {u"إلغاء"_s, [&window] { window.navigator->pop(false); }, false, {}},
        };
        auto outcome
            = watch(corvantile::showAppDialog(AppDialogKind::warning, u"سيتم حذف السجل"_s, u"تحذير"_s, actions));
        auto *card = cardOf(window);
        // The danger kind belongs to the first action alone, so the icon must keep the warning
        // colour.
        QCOMPARE(card->findChild<corvantile::AppIcon *>(u"appDialogIcon"_s)->color(), QColor(0xE6, 0x51, 0x00));
        QCOMPARE(fillOf(button(window, u"appDialogAction0"_s)), QColor(0xB9, 0x1C, 0x1C));
        // The outlined one keeps the dialog's kind: warning's light background.
        QCOMPARE(fillOf(button(window, u"appDialogAction1"_s)), QColor(0xFF, 0xF3, 0xE0));
        button(window, u"appDialogAction1"_s)->click();
        QCOMPARE(outcome->value, QVariant(false));
    }

    void stackedDialogsCompleteWithTheirOwnResults()
    {
        testsupport::WindowFixture window;
        // The lower dialog pops the number 1 and the upper one gives no value, so results handed
        // to the wrong caller would show.
        auto lower = watch(corvantile::showAppDialog(AppDialogKind::info, u"الأول"_s, QString(),
            {{u"موافق"_s, [&window] { window.navigator->pop(1); }, true, {}}}));
        auto upper = watch(corvantile::showAppDialog(AppDialogKind::success, u"الثاني"_s, QString()));
        // The button helper searches the top card, which is the upper dialog now. After it closes,
        // the same helper reaches the lower dialog's action.
        button(window, u"appDialogOkButton"_s)->click();
        QVERIFY(upper->done);
        QVERIFY(!upper->value.isValid());
        QVERIFY(!lower->done);
        button(window, u"appDialogAction0"_s)->click();
        QVERIFY(lower->done);
        QCOMPARE(lower->value, QVariant(1));
    }

    void mobileEnrolmentNoticeIsAnArabicInfoDialog()
    {
        testsupport::WindowFixture window;
        auto outcome = watch(corvantile::showMobileBiometricEnrollmentDialog());
        auto *card = cardOf(window);
        QVERIFY(card);
        QCOMPARE(card->kind(), AppDialogKind::info);
        QCOMPARE(card->findChild<corvantile::MyText *>(u"appDialogTitle"_s)->text(), u"تسجيل بصمة الحضور"_s);
        // Only the opening of the message is fixed here; the text after it may change without
        // failing the test.
        QVERIFY(card->findChild<corvantile::MyText *>(u"appDialogMessage"_s)
                    ->text()
                    .startsWith(u"تسجيل بصمة حضور الموظفين وتسجيل بصمة حضور مدير الفرع"_s));
        // At most 420 wide on a wide window, and the one default button.
        QCOMPARE(card->width(), 420);
        button(window, u"appDialogOkButton"_s)->click();
        QVERIFY(outcome->done);
    }

    void kindNames()
    {
        // The dialog test compares the card's property with what this function returns, so the
        // spelling itself is pinned here.
        QCOMPARE(corvantile::appDialogKindName(AppDialogKind::info), u"AppDialogKind.info"_s);
        QCOMPARE(corvantile::appDialogKindName(AppDialogKind::danger), u"AppDialogKind.danger"_s);
    }
};

// The macro supplies main with an application object. The moc output is included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(AppDialogTest)
#include "tst_app_dialog.moc"
