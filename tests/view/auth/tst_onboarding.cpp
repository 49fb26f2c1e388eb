#include "controller/auth/onboarding_controller.h"
#include "view/auth/onboarding_page.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"

#include "support/dev_server_fixture.h"
#include "view/way_in_fixture.h"

#include "platform/key_value_store.h"

#include <QPushButton>
#include <QTest>

using namespace corvantile;
using testsupport::WayInFixture;

// The three slides: moving between them, skipping and finishing, in both languages.
class OnboardingTest final : public QObject
{
    Q_OBJECT

private:
    static void open(WayInFixture &app)
    {
        (void)app.navigator->push(u"/onboarding"_qs);
        QVERIFY(qobject_cast<OnboardingPage *>(app.page()));
        QTRY_VERIFY(app.find<QWidget>(u"onboardingNextButton"_qs)->isVisible());
    }
    static void click(WayInFixture &app, const QString &name)
    {
        auto *button = app.find<QPushButton>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static OnboardingController &slides() { return *platform::ControllerRegistry::instance().find<OnboardingController>(); }

private Q_SLOTS:
    void slidesMoveByButtonsAndTheLastOneFinishes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("skip");
        QTest::newRow("ar") << QLocale(QLocale::Arabic)
                            << QStringList {u"تتبع الحضور بكفاءة"_qs, u"إدارة المهام بفعالية"_qs, u"مكافآت وخصومات فورية"_qs}
                            << QStringList {u"التالي"_qs, u"التالي"_qs, u"إنشاء الحساب"_qs} << u"تخطي"_qs;
        QTest::newRow("ckb") << QLocale(QLocale::CentralKurdish)
                             << QStringList {u"چاودێریکردنی ئامادەبوون بە کاریگەرێتی"_qs,
                                    u"بەڕێوەبردنی ئەرکەکان بە شێوەیەکی کاریگەر"_qs, u"پاداشت و کەمکردنەوەی خێرا"_qs}
                             << QStringList {u"دواتر"_qs, u"دواتر"_qs, u"دروستکردنی هەژمار"_qs} << u"تێپەڕاندن"_qs;
    }
    void slidesMoveByButtonsAndTheLastOneFinishes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, buttons);
        QFETCH(QString, skip);
        WayInFixture app(u"http://127.0.0.1:9"_qs, locale);
        open(app);
        QCOMPARE(slides().currentPage.peek(), 0);
        // No back chevron on the first slide; its room stays, so the skip link does not move.
        QVERIFY(!app.find<QPushButton>(u"onboardingBackButton"_qs));
        const int skipX = app.find<QPushButton>(u"onboardingSkipButton"_qs)->mapTo(app.page(), QPoint()).x();
        QCOMPARE(app.find<QPushButton>(u"onboardingSkipButton"_qs)->text(), skip);
        // Skip at the left end, in a right-to-left row.
        QVERIFY(skipX < app.page()->width() / 2);
        testsupport::saveScreenshot(app.navigator->view(),
            u"onboarding_%1.png"_qs.arg(QString::fromLatin1(QTest::currentDataTag())));

        for (int index = 0; index < 3; ++index) {
            QCOMPARE(slides().currentPage.peek(), index);
            QCOMPARE(app.find<MyText>(u"onboardingTitle"_qs)->text(), titles.at(index));
            QCOMPARE(app.find<QPushButton>(u"onboardingNextButton"_qs)->text(), buttons.at(index));
            QVERIFY(app.find<AssetPicture>(u"onboardingPicture"_qs)->isLoaded());
            QCOMPARE(app.find<QWidget>(u"onboardingDotCurrent"_qs)->parentWidget()->findChildren<QWidget *>().size(), 3);
            if (index > 0) {
                QVERIFY(app.find<QPushButton>(u"onboardingBackButton"_qs));
                QTRY_VERIFY(app.find<QWidget>(u"onboardingSkipButton"_qs)->isVisible());
                QCOMPARE(app.find<QPushButton>(u"onboardingSkipButton"_qs)->mapTo(app.page(), QPoint()).x(), skipX);
            }
            if (index == 1) { // back and forth
                click(app, u"onboardingBackButton"_qs);
                QCOMPARE(slides().currentPage.peek(), 0);
                click(app, u"onboardingNextButton"_qs);
                QCOMPARE(slides().currentPage.peek(), 1);
            }
            QVERIFY(!platform::KeyValueStore::defaultBox().contains(u"hasSeenOnboarding"_qs));
            click(app, u"onboardingNextButton"_qs);
        }
        // The last slide's button goes to sign-in, not to the sign-up wizard.
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_qs});
        QCOMPARE(platform::KeyValueStore::defaultBox().getBool(u"hasSeenOnboarding"_qs), std::optional(true));
    }

    void skippingFromTheFirstSlideStoresTheFlag()
    {
        WayInFixture app(u"http://127.0.0.1:9"_qs);
        open(app);
        click(app, u"onboardingSkipButton"_qs);
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_qs});
        QCOMPARE(platform::KeyValueStore::defaultBox().getBool(u"hasSeenOnboarding"_qs), std::optional(true));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<OnboardingController>());
    }

    void theSlideSurvivesAResize()
    {
        WayInFixture app(u"http://127.0.0.1:9"_qs);
        open(app);
        click(app, u"onboardingNextButton"_qs);
        auto *controller = &slides();
        app.navigator->view()->resize(1000, 700);
        QTRY_VERIFY(app.find<QWidget>(u"onboardingNextButton"_qs));
        QCOMPARE(&slides(), controller);
        QCOMPARE(slides().currentPage.peek(), 1);
    }

    void aMissingPictureShowsThePlaceholder()
    {
        AssetPicture missing(u":/assets/onboarding/none.svg"_qs);
        missing.resize(200, 190);
        QVERIFY(!missing.isLoaded());
        const QImage image = missing.grab().toImage();
        // The crossed-out picture is drawn in the light primary colour in the middle.
        bool tinted = false;
        for (int x = 60; x < 140 && !tinted; ++x)
            for (int y = 55; y < 135 && !tinted; ++y)
                tinted = image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 220;
        QVERIFY(tinted);
    }
};

QTEST_MAIN(OnboardingTest)
#include "tst_onboarding.moc"
