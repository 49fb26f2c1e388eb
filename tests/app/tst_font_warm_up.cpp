#include "controller/settings/locale_controller.h"
#include "corvantile_app.h"
#include "main.h"
#include "utils/font_warm_up.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/manual_timers.h"
#include "platform/view_environment.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kKurdishFamily = u"Noto Kufi Arabic"_s;

// What the program had when a widget of the window first painted.
class FirstPaintWatch final : public QObject
{
public:
    bool painted = false;
    bool kurdishFaceRegistered = false;
    bool warmUpFinished = false;
    const corvantile::FontWarmUp *warmUp = nullptr;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted || !warmUp)
            return false;
        painted = true;
        kurdishFaceRegistered = QFontDatabase::families().contains(kKurdishFamily);
        warmUpFinished = warmUp->isFinished();
        return false;
    }
};

} // namespace

// One program of its own: what it asserts about the font database holds only for a process that has not yet
// registered the Kurdish face.
class FontWarmUpTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    std::unique_ptr<QMainWindow> _window;
    // Holds the splash on screen.
    std::unique_ptr<platform::ManualTimers> _time;

    const corvantile::FontWarmUp &warmUp() const
    {
        return _window->findChild<corvantile::CorvantileApp *>()->fontWarmUp();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s)).remove(u"app_locale"_s);
        platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic));
        _time = std::make_unique<platform::ManualTimers>();
    }
    void cleanupTestCase()
    {
        _window.reset();
        _time.reset();
        platform::ControllerRegistry::instance().clear();
    }

    // The first frame is drawn without the other language's face; it is ready, with every weight of both faces,
    // once the idle turns after that frame have run, and it does not run again on later paints.
    void runsOnceAfterTheFirstFrame()
    {
        QVERIFY(!QFontDatabase::families().contains(kKurdishFamily));
        FirstPaintWatch watch;
        qApp->installEventFilter(&watch);
        _window = std::make_unique<QMainWindow>();
        corvantile::startApp(*_window);
        watch.warmUp = &warmUp();
        QSignalSpy finished(&warmUp(), &corvantile::FontWarmUp::finished);
        QTRY_VERIFY(watch.painted);
        qApp->removeEventFilter(&watch);
        QVERIFY(!watch.kurdishFaceRegistered);
        QVERIFY(!watch.warmUpFinished);

        QTRY_VERIFY(warmUp().isFinished());
        QCOMPARE(finished.count(), 1);
        for (const QString &family : {kKurdishFamily, u"cairo"_s}) {
            QVERIFY2(QFontDatabase::families().contains(family, Qt::CaseInsensitive), qPrintable(family));
            QCOMPARE(QFontDatabase::styles(family).size(), 5);
        }

        _window->resize(_window->size() + QSize(40, 20));
        _window->update();
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

    // A registration empties the font cache, so that every open page makes its fonts again: after the warm-up a
    // switch to either language registers nothing.
    void languageSwitchesRegisterNoFont()
    {
        QTRY_VERIFY(warmUp().isFinished());
        QSignalSpy databaseChanged(qGuiApp, &QGuiApplication::fontDatabaseChanged);
        auto &language = corvantile::LocaleController::find();
        for (const QLocale &locale :
            {corvantile::LocaleController::kurdish(), corvantile::LocaleController::arabic()}) {
            QCoro::waitFor(language.setLocale(locale));
            QCoreApplication::processEvents();
            (void)_window->grab();
        }
        QCOMPARE(databaseChanged.count(), 0);
    }
};

QTEST_MAIN(FontWarmUpTest)
#include "tst_font_warm_up.moc"
