/*
 * Opens the onboarding page in a navigator and checks the controller's slide index, the pager, the
 * dots, the button texts and the stored flag against each other. The helpers open the page, press
 * buttons by object name and run the slide and dot animations to their end, so the tests need not
 * wait for them. The controller comes from the registry and exists only while the page does, so a
 * test reads it before leaving for sign-in. Finishing and skipping both end on the login route
 * with the seen flag stored. One last test draws a picture widget alone, without a page.
 */
#include "controller/auth/onboarding_controller.h"
#include "utils/app_colors.h"
#include "view/auth/onboarding_page.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_dots.h"
#include "widget/slide_pager.h"

#include "support/dev_server_fixture.h"
#include "support/way_in_fixture.h"

#include "platform/key_value_store.h"

#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

using namespace corvantile;
using testsupport::WayInFixture;

// The three slides: moving between them, skipping and finishing, in both languages.
class OnboardingTest final : public QObject
{
    Q_OBJECT

private:
    static void open(WayInFixture &app)
    {
        (void)app.navigator->push(u"/onboarding"_s);
        QVERIFY(qobject_cast<OnboardingPage *>(app.page()));
        QTRY_VERIFY(app.find<QWidget>(u"onboardingNextButton"_s)->isVisible());
    }
    // The name doubles as the failure message, and a missing button ends the helper before a null
    // pointer is clicked.
    static void click(WayInFixture &app, const QString &name)
    {
        auto *button = app.find<QPushButton>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static SlidePager *pager(WayInFixture &app) { return app.find<SlidePager>(u"onboardingPager"_s); }
    // The three slides have children with the same object names, so a check on one slide searches
    // below the widget returned here instead of the whole page.
    static QWidget *slide(WayInFixture &app, int index) { return pager(app)->page(index); }
    // The rebuild after a change of slide, with its slide and dot animations run to their end.
    static void settle(WayInFixture &app)
    {
        // The rebuild has to come first: the search below reaches only the animations that exist
        // by then.
        platform::View::flushPendingRebuilds();
        for (QVariantAnimation *animation : app.page()->findChildren<QVariantAnimation *>())
            animation->setCurrentTime(animation->duration());
    }
    // Dereferences the registry's answer at once, so it may be called only while the onboarding
    // page has its controller registered.
    static OnboardingController &slides()
    {
        return *platform::ControllerRegistry::instance().find<OnboardingController>();
    }

private Q_SLOTS:
    void slidesMoveByButtonsAndTheLastOneFinishes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("skip");
        // Entry n of each list belongs to slide n. The third button differs because it finishes
        // instead of moving on.
        QTest::newRow("ar") << QLocale(QLocale::Arabic)
                            << QStringList {u"تتبع الحضور بكفاءة"_s, u"إدارة المهام بفعالية"_s,
                                   u"مكافآت وخصومات فورية"_s}
                            << QStringList {u"التالي"_s, u"التالي"_s, u"إنشاء الحساب"_s} << u"تخطي"_s;
        QTest::newRow("ckb") << QLocale(QLocale::CentralKurdish)
                             << QStringList {u"چاودێریکردنی ئامادەبوون بە کاریگەرێتی"_s,
                                    u"بەڕێوەبردنی ئەرکەکان بە شێوەیەکی کاریگەر"_s, u"پاداشت و کەمکردنەوەی خێرا"_s}
                             << QStringList {u"دواتر"_s, u"دواتر"_s, u"دروستکردنی هەژمار"_s} << u"تێپەڕاندن"_s;
    }
    void slidesMoveByButtonsAndTheLastOneFinishes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, buttons);
        QFETCH(QString, skip);
        WayInFixture app(u"http://127.0.0.1:9"_s, locale);
        open(app);
        QCOMPARE(slides().currentPage.peek(), 0);
        // No back chevron on the first slide; its room stays, so the skip link does not move.
        QVERIFY(!app.find<QPushButton>(u"onboardingBackButton"_s));
        // Mapped to page coordinates, so the value can be compared with the page width here and
        // with the link's place on the later slides.
        const int skipX = app.find<QPushButton>(u"onboardingSkipButton"_s)->mapTo(app.page(), QPoint()).x();
        QCOMPARE(app.find<QPushButton>(u"onboardingSkipButton"_s)->text(), skip);
        // Skip at the left end, in a right-to-left row.
        QVERIFY(skipX < app.page()->width() / 2);
        testsupport::saveScreenshot(
            app.navigator->view(), u"onboarding_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));

        // Each pass checks one settled slide and then presses its button, which brings up the
        // slide for the next pass. The press in the third pass leaves the page.
        for (int index = 0; index < 3; ++index) {
            settle(app);
            QCOMPARE(slides().currentPage.peek(), index);
            QCOMPARE(pager(app)->position(), double(index));
            QWidget *shown = slide(app, index);
            QVERIFY(shown->isVisibleTo(pager(app)));
            for (int other = 0; other < 3; ++other)
                QCOMPARE(slide(app, other)->isVisibleTo(pager(app)), other == index);
            // An equal rectangle means that the slide has come to rest at the pager's origin and
            // fills it.
            QCOMPARE(shown->geometry(), pager(app)->rect());
            QCOMPARE(shown->findChild<MyText *>(u"onboardingTitle"_s)->text(), titles.at(index));
            QCOMPARE(shown->findChild<QPushButton *>(u"onboardingNextButton"_s)->text(), buttons.at(index));
            QVERIFY(shown->findChild<AssetPicture *>(u"onboardingPicture"_s)->isLoaded());
            auto *dots = shown->findChild<PageDots *>(u"onboardingDots"_s);
            QCOMPARE(dots->count(), 3);
            QCOMPARE(dots->current(), index);
            // The shown dot must be wider than its neighbour, counted round the end: on slide 2
            // the neighbour is (2 + 1) % 3 = 0. The other dots must have the light colour.
            for (int dot = 0; dot < 3; ++dot)
                QVERIFY(dot == index ? dots->dotWidth(dot) > dots->dotWidth((dot + 1) % 3)
                                     : dots->dotColor(dot) == AppColors::primaryLight());
            QCOMPARE(dots->dotColor(index), AppColors::primary());
            if (index > 0) {
                QVERIFY(app.find<QPushButton>(u"onboardingBackButton"_s));
                QTRY_VERIFY(app.find<QWidget>(u"onboardingSkipButton"_s)->isVisible());
                QCOMPARE(app.find<QPushButton>(u"onboardingSkipButton"_s)->mapTo(app.page(), QPoint()).x(), skipX);
            }
            // The detour goes from slide 1 to 0 and back to 1, so the loop's index is right again
            // for the press at the end of the pass.
            if (index == 1) { // back and forth
                click(app, u"onboardingBackButton"_s);
                QCOMPARE(slides().currentPage.peek(), 0);
                settle(app);
                QTest::mouseClick(slide(app, 0)->findChild<QPushButton *>(u"onboardingNextButton"_s), Qt::LeftButton);
                QCOMPARE(slides().currentPage.peek(), 1);
                settle(app);
            }
            // Checked before each of the three presses, so merely looking at slides must not store
            // the flag; only the last press may.
            QVERIFY(!platform::KeyValueStore::defaultBox().contains(u"hasSeenOnboarding"_s));
            QTest::mouseClick(slide(app, index)->findChild<QPushButton *>(u"onboardingNextButton"_s), Qt::LeftButton);
        }
        // The last slide's button goes to sign-in, not to the sign-up wizard.
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_s});
        // The optional tells a stored true from a missing key.
        QCOMPARE(platform::KeyValueStore::defaultBox().getBool(u"hasSeenOnboarding"_s), std::optional(true));
    }

    void aChangeOfSlideSlidesAndMovesTheDots_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("ar") << QLocale(QLocale::Arabic);
        QTest::newRow("ckb") << QLocale(QLocale::CentralKurdish);
    }
    void aChangeOfSlideSlidesAndMovesTheDots()
    {
        QFETCH(QLocale, locale);
        WayInFixture app(u"http://127.0.0.1:9"_s, locale);
        open(app);
        QVERIFY(!pager(app)->animation());
        click(app, u"onboardingNextButton"_s);
        platform::View::flushPendingRebuilds();
        QVariantAnimation *slideAnimation = pager(app)->animation();
        QVERIFY(slideAnimation);
        QCOMPARE(slideAnimation->duration(), 300);
        QCOMPARE(slideAnimation->easingCurve().type(), QEasingCurve::OutCubic);
        // The animated value is the slide index itself, so the first step runs from 0 to 1.
        QCOMPARE(slideAnimation->startValue().toDouble(), 0.0);
        QCOMPARE(slideAnimation->endValue().toDouble(), 1.0);
        auto *dots = slide(app, 1)->findChild<PageDots *>(u"onboardingDots"_s);
        QVERIFY(dots->animation());
        QCOMPARE(dots->animation()->duration(), 250);
        // Both animations are paused so that the clock cannot move them between the checks; from
        // here their times are set by hand.
        slideAnimation->pause();
        dots->animation()->pause();

        // Halfway in time: ease-out has covered most of the way; the next slide comes in from the left in
        // right-to-left, and both slides show.
        slideAnimation->setCurrentTime(150);
        dots->animation()->setCurrentTime(125);
        // OutCubic at half time gives 1 - 0.5^3 = 0.875, so the pager is well past the middle.
        QCOMPARE(pager(app)->position(), QEasingCurve(QEasingCurve::OutCubic).valueForProgress(0.5));
        QVERIFY(slide(app, 0)->isVisibleTo(pager(app)) && slide(app, 1)->isVisibleTo(pager(app)));
        QVERIFY(slide(app, 1)->x() < 0);
        QVERIFY(slide(app, 0)->x() > 0);
        QCOMPARE(slide(app, 0)->x() + slide(app, 0)->width() > pager(app)->width(), true);
        // Unlike the pager, the dots stand exactly in the middle at half time: the old and the new
        // dot are equally wide, and the colour is an even mix.
        QCOMPARE(dots->dotWidth(0), dots->dotWidth(1));
        QVERIFY(dots->dotWidth(0) > dots->dotWidth(2));
        QCOMPARE(dots->dotColor(1), AppColors::mix(AppColors::primaryLight(), AppColors::primary(), 0.5));
        testsupport::saveScreenshot(
            app.navigator->view(), u"onboarding_sliding_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));

        slideAnimation->setCurrentTime(300);
        dots->animation()->setCurrentTime(250);
        QCOMPARE(pager(app)->position(), 1.0);
        QCOMPARE(slide(app, 1)->x(), 0);
        QVERIFY(!slide(app, 0)->isVisibleTo(pager(app)));
        QCOMPARE(dots->dotColor(1), AppColors::primary());
        QCOMPARE(dots->dotColor(0), AppColors::primaryLight());
        // The wide dot is 28/8 of a narrow one, so 8 would give 28. The multiplication runs first;
        // 28 / 8 alone would be 3 in whole numbers.
        QCOMPARE(dots->dotWidth(1), dots->dotWidth(2) * 28 / 8);
        testsupport::saveScreenshot(
            app.navigator->view(), u"onboarding_slide2_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));

        // A rebuild in the middle of a slide goes on from where the slide stood.
        click(app, u"onboardingBackButton"_s);
        platform::View::flushPendingRebuilds();
        pager(app)->animation()->pause();
        // With the duration and curve checked above, 60 of 300 ms covers 1 - 0.8^3 = 0.488 of the
        // way, which puts the pager near 0.512 on its way from 1 to 0.
        pager(app)->animation()->setCurrentTime(60);
        const double midway = pager(app)->position();
        QVERIFY(midway > 0.0 && midway < 1.0);
        auto *page = qobject_cast<platform::View *>(app.page());
        // Taken before the resize, so a higher count afterwards proves that the page was really
        // built again.
        const int builds = page->buildCount();
        app.navigator->view()->resize(app.navigator->view()->width() - 40, app.navigator->view()->height());
        QTRY_VERIFY(page->buildCount() > builds);
        QVERIFY(pager(app)->animation());
        // The new animation must start at the interrupted position, not at 1, and still head for
        // slide 0; otherwise the slides would jump.
        QCOMPARE(pager(app)->animation()->startValue().toDouble(), midway);
        QCOMPARE(pager(app)->animation()->endValue().toDouble(), 0.0);
    }

    void skippingFromTheFirstSlideStoresTheFlag()
    {
        WayInFixture app(u"http://127.0.0.1:9"_s);
        open(app);
        click(app, u"onboardingSkipButton"_s);
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_s});
        QCOMPARE(platform::KeyValueStore::defaultBox().getBool(u"hasSeenOnboarding"_s), std::optional(true));
        // Objects given to deleteLater go only when such events are delivered, so they are sent
        // here before the registry is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<OnboardingController>());
    }

    void theSlideSurvivesAResize()
    {
        WayInFixture app(u"http://127.0.0.1:9"_s);
        open(app);
        click(app, u"onboardingNextButton"_s);
        // The address is kept because an index of 1 alone would not show that the same controller
        // is still in use after the resize.
        auto *controller = &slides();
        app.navigator->view()->resize(1000, 700);
        QTRY_VERIFY(app.find<QWidget>(u"onboardingNextButton"_s));
        QCOMPARE(&slides(), controller);
        QCOMPARE(slides().currentPage.peek(), 1);
    }

    void aMissingPictureShowsThePlaceholder()
    {
        AssetPicture missing(u":/assets/onboarding/none.svg"_s);
        missing.resize(200, 190);
        QVERIFY(!missing.isLoaded());
        const QImage image = missing.grab().toImage();
        // The crossed-out picture is drawn in the light primary colour in the middle.
        bool tinted = false;
        // The searched block of 80 by 80 pixels lies around the centre (100, 95) of the 200 by 190
        // widget. A white pixel fails on red and a black one on blue, so only a tinted pixel ends
        // the search.
        for (int x = 60; x < 140 && !tinted; ++x)
            for (int y = 55; y < 135 && !tinted; ++y)
                tinted = image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 220;
        QVERIFY(tinted);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(OnboardingTest)
#include "tst_onboarding.moc"
