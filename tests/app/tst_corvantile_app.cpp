/*
 * Starts the whole client in a main window and checks its first page, language switching, opening
 * geometry and scaling. Each test gets a new window, a cleared controller registry and its own
 * manual time, while the store's file path and the view environment are shared by all of them. A
 * test calls start(), which stores or removes the language, starts the client and waits for the
 * window; it then looks at pages through the navigator and compares build counts to tell which
 * views were rebuilt.
 */
#include "controller/branches/branch_admin_profile_controller.h"
#include "controller/branches/branch_admins_controller.h"
#include "controller/settings/locale_controller.h"
#include "corvantile_app.h"
#include "l10n/app_l10n.h"
#include "main.h"
#include "view/branches/branch_admin_profile_page.h"
#include "widget/my_text.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/manual_timers.h"
#include "platform/navigator.h"
#include "platform/view.h"
#include "platform/view_environment.h"

#include <QFontInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The splash's build count when a widget of the window first paints.
class FirstPaintWatch final : public QObject
{
public:
    bool painted = false;
    int splashBuilds = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the splash has been seen at a paint, later paints must not overwrite its count.
        if (event->type() != QEvent::Paint || painted)
            return false;
        // Installed on the application, the filter also sees objects that are not widgets, for
        // which the cast gives null. A paint in a window without a splash leaves the watch
        // waiting.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (const auto *splash = widget ? widget->window()->findChild<platform::View *>(u"splashPage"_s) : nullptr) {
            painted = true;
            splashBuilds = splash->buildCount();
        }
        // False lets the event go on to its receiver.
        return false;
    }
};

} // namespace

// Qt Test calls init() before and cleanup() after each data row, so a table-driven test starts the
// client anew for every row.
class CorvantileAppTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    std::unique_ptr<QMainWindow> _window;
    // Holds the splash on screen: its wait never ends unless a test moves the time.
    std::unique_ptr<platform::ManualTimers> _time;

    platform::ControllerRegistry &registry() { return platform::ControllerRegistry::instance(); }
    // Valid only between open() and cleanup(), as the app is looked up among the window's
    // children.
    corvantile::CorvantileApp &app() const { return *_window->findChild<corvantile::CorvantileApp *>(); }
    platform::Navigator &navigator() const { return app().navigator(); }
    static QString backText(QWidget *page)
    {
        auto *back = page->findChild<QPushButton *>(u"backButton"_s);
        // A page without a back button gives an empty text, which equals none of the texts looked
        // for here.
        return back ? back->text() : QString();
    }
    // Whether the page shows the text, as a MyText or on its back button.
    static bool shows(QWidget *page, const QString &text)
    {
        // Compares whole texts, and finds hidden widgets as well as visible ones.
        for (const corvantile::MyText *shown : page->findChildren<corvantile::MyText *>()) {
            if (shown->text() == text)
                return true;
        }
        return backText(page) == text;
    }

    // Starts the client in its window without letting the event loop run.
    void open(const std::optional<QString> &storedLanguage)
    {
        auto &store = platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
        // No value stands for a first start, so the key an earlier test may have stored has to go.
        if (storedLanguage)
            store.putString(u"app_locale"_s, *storedLanguage);
        else
            store.remove(u"app_locale"_s);
        _window = std::make_unique<QMainWindow>();
        corvantile::startApp(*_window);
    }
    void start(const std::optional<QString> &storedLanguage)
    {
        open(storedLanguage);
        // Unlike open(), this runs the event loop until the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_dir.isValid()); }
    void init()
    {
        registry().clear();
        // The environment outlives each window, so a test that switched to Kurdish would otherwise
        // hand its locale to the next.
        platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic));
        // Has to exist before the client starts, because a Timer picks its time source when it is
        // started.
        _time = std::make_unique<platform::ManualTimers>();
    }
    void cleanup()
    {
        // The window goes before the manual time: a timer still scheduled cancels itself through
        // its ManualTimers when it is destroyed.
        _window.reset();
        _time.reset();
        registry().clear();
        // Carries out pending deleteLater() calls now, so that objects of this test do not live on
        // into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startsAtSplashRightToLeftInTheStoredLanguage_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tagline");
        QTest::addColumn<QString>("face");
        QTest::newRow("first start is Arabic")
            << std::optional<QString>() << u"ar"_s << u"إدارة، كفاءة، نجاح"_s << u"Cairo"_s;
        QTest::newRow("stored Kurdish") << std::optional<QString>(u"ckb"_s) << u"ckb"_s
                                        << u"بەڕێوەبەرایەتی، کاریگەرێتی، سەرکەوتن"_s << u"Noto Kufi Arabic"_s;
        // An unknown code in the store has to give the same result as no code at all.
        QTest::newRow("damaged value is Arabic")
            << std::optional<QString>(u"xx"_s) << u"ar"_s << u"إدارة، كفاءة، نجاح"_s << u"Cairo"_s;
    }

    void startsAtSplashRightToLeftInTheStoredLanguage()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, language);
        QFETCH(QString, tagline);
        QFETCH(QString, face);
        start(stored);
        QCOMPARE(_window->windowTitle(), u"كورفانتيل — المؤسسة"_s);
        QCOMPARE(navigator().pageRoutes(), QStringList({u"/splash"_s}));
        QCOMPARE(platform::ViewEnvironment::instance().locale().bcp47Name(), language);
        QCOMPARE(corvantile::LocaleController::find().languageCode(), language);
        // Both languages are written from right to left, so the direction is the same in each row.
        QCOMPARE(navigator().currentPage()->layoutDirection(), Qt::RightToLeft);
        auto *shown = navigator().currentPage()->findChild<corvantile::MyText *>(u"splashTagline"_s);
        QVERIFY(shown);
        QCOMPARE(shown->text(), tagline);
        // The language's face draws the page, the window's own font included.
        QCOMPARE(QFontInfo(shown->font()).family(), face);
        QCOMPARE(QFontInfo(navigator().currentPage()->font()).family(), face);
        QCOMPARE(registry().routeOf<corvantile::LocaleController>(), quint64(0));
    }

    void languageSwitchRebuildsTheShownPageAndTheOthersWhenTheyShow()
    {
        start(std::nullopt);
        // Each route with a Kurdish text that its page shows.
        const QList<std::pair<QString, QString>> opened {{u"/branches"_s, u"لقەکان"_s},
            {u"/branch/branch-admins/profile"_s, u"ملف مدير الفرع"_s}, {u"/branch/leaves"_s, u"مۆڵەتەکان"_s},
            {u"/signup/organization"_s, u"دروستکردنی هەژماری دامەزراوە"_s}};
        // Four pages go on top of the splash, so the page at index 1 belongs to the first entry
        // here, index 2 to the second, and so on.
        for (const auto &[route, text] : opened)
            (void)navigator().push(route);
        // Kept to show later that the switch leaves the same controller in place.
        auto *admins = registry().find<corvantile::BranchAdminsController>();
        // The admin's profile loads on its own (and fails without a server); the switch below lets the event
        // loop run while the choice is written, so that load ends first.
        corvantile::BranchAdminProfilePage *profile = nullptr;
        for (QWidget *page : navigator().pages()) {
            if (auto *shown = qobject_cast<corvantile::BranchAdminProfilePage *>(page))
                profile = shown;
        }
        QVERIFY(profile);
        QTRY_VERIFY(!profile->controller().isLoading.peek());
        // Runs the rebuilds that the finished load may have queued, so that the counts taken next
        // grow only through the switch.
        platform::View::flushPendingRebuilds();
        const QList<QWidget *> pages = navigator().pages();
        QList<int> builds;
        for (QWidget *page : pages)
            builds.append(qobject_cast<platform::View *>(page)->buildCount());

        QCoro::waitFor(corvantile::LocaleController::find().setLocale(corvantile::LocaleController::kurdish()));

        QVERIFY(corvantile::interfaceIsKurdish());
        QCOMPARE(navigator().pages(), pages);
        QCOMPARE(navigator().currentRoute(), u"/signup/organization"_s);
        QCOMPARE(registry().find<corvantile::BranchAdminsController>(), admins);
        QVERIFY(!admins->isClosed());
        QCOMPARE(platform::KeyValueStore::defaultBox().getString(u"app_locale"_s), std::optional<QString>(u"ckb"_s));
        const auto view = [&](qsizetype index) { return qobject_cast<platform::View *>(pages.at(index)); };
        // Leaves out the last page, the one on screen: of five pages, indexes 0 to 3 are hidden,
        // and a hidden view is only marked stale by the locale change.
        for (qsizetype index = 0; index + 1 < pages.size(); ++index) {
            QVERIFY2(view(index)->buildCount() == builds.at(index), qPrintable(QString::number(index)));
            QVERIFY(view(index)->isStale());
        }
        // Each page is in Kurdish once it shows again.
        for (qsizetype index = pages.size() - 1; index >= 1; --index) {
            QCOMPARE(navigator().currentPage(), pages.at(index));
            // One build more in each case: the top page was rebuilt during the switch, and each
            // lower one by its showEvent() when the page above it was popped.
            QCOMPARE(view(index)->buildCount(), builds.at(index) + 1);
            QVERIFY2(shows(pages.at(index), opened.at(index - 1).second), qPrintable(opened.at(index - 1).first));
            QVERIFY(navigator().pop());
        }
        // The splash has no entry in the list, so the loop ends at index 1 and its last pop brings
        // the splash back on screen.
        QCOMPARE(view(0)->buildCount(), builds.at(0) + 1);
        QCOMPARE(pages.at(0)->findChild<corvantile::MyText *>(u"splashTagline"_s)->text(),
            u"بەڕێوەبەرایەتی، کاریگەرێتی، سەرکەوتن"_s);

        // The table is made again in the new language and still opens routes.
        (void)navigator().push(u"/branch/add-task"_s);
        platform::View::flushPendingRebuilds();
        QVERIFY(shows(navigator().currentPage(), u"زیادکردنی ئەرک"_s));
    }

    // The offscreen screen is smaller than the design size.
    void opensWithinTheScreensAvailableArea()
    {
        start(std::nullopt);
        const QRect available = _window->screen()->availableGeometry();
        // Checks the premise: an area below the design size in either direction is what makes the
        // window open maximised.
        QVERIFY(available.width() < 1280 || available.height() < 720);
        QVERIFY2(available.contains(_window->frameGeometry()),
            qPrintable(
                u"%1 opens at %2"_s.arg(QDebug::toString(available), QDebug::toString(_window->frameGeometry()))));
        // Retried because the navigator's view may get its final size from a later layout pass.
        QTRY_COMPARE(navigator().view()->size(), _window->centralWidget()->size());
    }

    // An earlier window's size, whose scale is not the opening window's, must not make the splash build twice.
    void firstFrameShowsTheSplashBuiltOnce()
    {
        platform::ViewEnvironment::instance().setWindowSize(QSize(360, 640));
        FirstPaintWatch watch;
        // Installed before the start, or the first paint could pass unseen.
        qApp->installEventFilter(&watch);
        start(std::nullopt);
        // The window can count as exposed before a paint has reached the watch.
        QTRY_VERIFY(watch.painted);
        qApp->removeEventFilter(&watch);
        // A second build before this paint would mean that the splash was first built for the old
        // 360 by 640 scale.
        QCOMPARE(watch.splashBuilds, 1);
    }

    void windowSizeScalesTheViews_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("heightOf720");
        QTest::addColumn<double>("widthOf1280");
        // The height scale has a lower limit that the width does not share here: at 600 high, 720
        // design pixels become 700, not 600.
        QTest::newRow("1280 by 600 counts as 700 high") << QSize(1280, 600) << 700.0 << 1280.0;
        QTest::newRow("design size") << QSize(1280, 720) << 720.0 << 1280.0;
        // Both directions grow by 1.5: 1920 / 1280 and 1080 / 720.
        QTest::newRow("large window") << QSize(1920, 1080) << 1080.0 << 1920.0;
    }

    void windowSizeScalesTheViews()
    {
        QFETCH(QSize, size);
        QFETCH(double, heightOf720);
        QFETCH(double, widthOf1280);
        start(std::nullopt);
        (void)navigator().push(u"/branches"_s);
        auto *page = qobject_cast<platform::View *>(navigator().currentPage());
        const int builds = page->buildCount();
        // The navigator's area is the window's central area.
        _window->resize(size);
        QTRY_COMPARE(navigator().view()->size(), _window->centralWidget()->size());
        // A scale change only queues the rebuild of a shown view, so the posted events have to run
        // before the builds are counted.
        QCoreApplication::processEvents();
        const auto &scale = platform::ViewEnvironment::instance().scale();
        QCOMPARE(navigator().view()->size(), size);
        QCOMPARE(scale.h(720), heightOf720);
        QCOMPARE(scale.w(1280), widthOf1280);
        // Resizing rebuilds page content but must leave the navigation stack as it was.
        QCOMPARE(navigator().pageRoutes(), QStringList({u"/splash"_s, u"/branches"_s}));
        // No rebuild is demanded at the design size, since setWindowSize() signals nothing when
        // the size is the one it already holds.
        if (size != QSize(1280, 720))
            QVERIFY(page->buildCount() > builds);
    }
};

QTEST_MAIN(CorvantileAppTest)
#include "tst_corvantile_app.moc"
