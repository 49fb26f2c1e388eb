#include "routes.h"
#include "utils/keyboard_focus.h"

#include "support/dev_server_fixture.h"
#include "support/tab_stops.h"
#include "support/way_in_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvantile;
using testsupport::DevServerFixture;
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
class OnboardingKeyboardTest final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServerFixture> _server;

private Q_SLOTS:
    void initTestCase() { _server = std::make_unique<DevServerFixture>(); }
    void cleanupTestCase() { _server.reset(); }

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
};

QTEST_MAIN(OnboardingKeyboardTest)
#include "tst_onboarding_keyboard.moc"
