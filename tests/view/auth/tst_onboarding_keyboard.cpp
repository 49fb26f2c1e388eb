#include "routes.h"
#include "utils/keyboard_focus.h"
#include "view/auth/onboarding_page.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/tab_stops.h"
#include "support/way_in_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvantile;
using testsupport::WayInFixture;

namespace {

// As after a click: whatever keys the rows before pressed, the keyboard is not in use yet.
void clickAField(QWidget *window)
{
    QLineEdit field(window);
    field.show();
    QTest::mouseClick(&field, Qt::LeftButton);
}

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"(nothing)"_s;
}

} // namespace

// The first page a person sees, from the keyboard: where the focus starts is marked by the first Tab, and Tab goes
// on in reading order.
class OnboardingKeyboardTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
private Q_SLOTS:
    void initTestCase() { startStandIn(); }

    void theFirstTabMarksTheFirstFocusThenMovesOn_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic);
        QTest::newRow("Kurdish") << QLocale(QLocale::CentralKurdish);
    }
    void theFirstTabMarksTheFirstFocusThenMovesOn()
    {
        QFETCH(QLocale, locale);
        WayInFixture app(_server->baseUrl(), locale);
        clickAField(app.navigator->view());
        (void)app.navigator->replaceAll(routes::onboarding);
        QTRY_VERIFY(app.find<QWidget>(u"onboardingNextButton"_s));
        app.navigator->view()->activateWindow();
        QTRY_VERIFY(app.navigator->view()->isActiveWindow());
        QTRY_COMPARE(focusedName(), u"onboardingSkipButton"_s);
        QCOMPARE(KeyboardFocus::markedWidget(), nullptr);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedName(), u"onboardingSkipButton"_s);
        QCOMPARE(KeyboardFocus::markedWidget(), QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedName(), u"onboardingNextButton"_s);
        QCOMPARE(KeyboardFocus::markedWidget(), QApplication::focusWidget());
        testsupport::saveScreenshot(app.navigator->view(), u"onboarding_keyboard_%1.png"_s.arg(locale.name()));
    }

    void enterWalksTheSlidesWithTheMarkOnTheShownButton_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic);
        QTest::newRow("Kurdish") << QLocale(QLocale::CentralKurdish);
    }
    // Enter on each slide's button turns to the next; the focus and its mark stay on the button of the slide shown,
    // the last one's "إنشاء الحساب" included, whose Enter goes on to sign-in.
    void enterWalksTheSlidesWithTheMarkOnTheShownButton()
    {
        QFETCH(QLocale, locale);
        WayInFixture app(_server->baseUrl(), locale);
        clickAField(app.navigator->view());
        (void)app.navigator->replaceAll(routes::onboarding);
        QTRY_VERIFY(app.find<QWidget>(u"onboardingNextButton"_s));
        app.navigator->view()->activateWindow();
        QTRY_VERIFY(app.navigator->view()->isActiveWindow());
        QTRY_COMPARE(focusedName(), u"onboardingSkipButton"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QList<OnboardingPage::Slide> slides = OnboardingPage::slidesFrom();
        QWidget *window = app.navigator->view();
        for (qsizetype slide = 0; slide < slides.size(); ++slide) {
            auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
            QVERIFY(button);
            QCOMPARE(button->objectName(), u"onboardingNextButton"_s);
            QCOMPARE(button->text(), slides.at(slide).buttonLabel);
            QCOMPARE(KeyboardFocus::markedWidget(), button);
            // On the slide shown, inside the window.
            QTRY_VERIFY(window->rect().contains(QRect(button->mapTo(window, QPoint()), button->size())));
            const QPointer<QWidget> pressed = button;
            QTest::keyClick(button, Qt::Key_Return);
            // The next slide's own button, once the slide has turned.
            if (slide + 1 < slides.size())
                QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != pressed);
        }
        QTRY_COMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_s});
    }
};

QTEST_MAIN(OnboardingKeyboardTest)
#include "tst_onboarding_keyboard.moc"
