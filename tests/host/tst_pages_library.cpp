#include "corvantile_app.h"
#include "host_start.h"
#include "main_host_window.h"
#include "routes.h"

#include "platform/manual_timers.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Whether the pages' library is mapped into this process.
bool pagesLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libClientPages.so");
}

// Whether the pages' library was mapped when the first widget painted.
class FirstPaintWatch final : public QObject
{
public:
    bool painted = false;
    bool pagesAtPaint = false;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            pagesAtPaint = pagesLoaded();
        }
        return false;
    }
};

} // namespace

// The host links the widgets and the splash only; the pages' library comes after the first frame. Its own program,
// since a library once loaded stays.
class PagesLibraryTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pagesLoadOnTheTurnAfterTheFirstFrame()
    {
        const platform::ManualTimers time; // holds the splash
        prepareHostApplication();
        FirstPaintWatch watch;
        qApp->installEventFilter(&watch);
        MainHostWindow window;
        startHost(window);
        QVERIFY(!pagesLoaded());
        QTRY_VERIFY(watch.painted);
        qApp->removeEventFilter(&watch);
        QVERIFY(!watch.pagesAtPaint);

        QTRY_VERIFY(pagesLoaded());
        const auto *app = window.findChild<corvantile::CorvantileApp *>();
        QVERIFY(app->hasPages());
        QVERIFY(app->navigator().hasRoute(corvantile::routes::login));
        QCOMPARE(app->navigator().pageRoutes(), QStringList({corvantile::routes::splash}));
        platform::PluginRegistry::instance().clear();
    }
};

QTEST_MAIN(PagesLibraryTest)
#include "tst_pages_library.moc"
