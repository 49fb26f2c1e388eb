#include "controller/settings/locale_controller.h"
#include "main.h"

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

const QStringList kFamilies {u"cairo"_s, u"Noto Kufi Arabic"_s};

// The bundled families and how many weights each had when a widget of the window first painted.
class FirstPaintWatch final : public QObject
{
public:
    bool painted = false;
    QList<int> styles;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted)
            return false;
        painted = true;
        for (const QString &family : kFamilies)
            styles.append(int(QFontDatabase::styles(family).size()));
        return false;
    }
};

} // namespace

// One program of its own: what it asserts about the font database holds only for a process that has registered no
// bundled face before the start.
class TestStartFonts final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    std::unique_ptr<QMainWindow> _window;
    // Holds the splash on screen.
    std::unique_ptr<platform::ManualTimers> _time;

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

    // Every weight of both languages' faces is there when the first frame is painted.
    void everyFaceIsRegisteredBeforeTheFirstFrame()
    {
        QVERIFY(!QFontDatabase::families().contains(kFamilies.constLast()));
        FirstPaintWatch watch;
        qApp->installEventFilter(&watch);
        _window = std::make_unique<QMainWindow>();
        corvantile::startApp(*_window);
        QTRY_VERIFY(watch.painted);
        qApp->removeEventFilter(&watch);
        QCOMPARE(watch.styles, QList<int>({5, 5}));
    }

    // A registration empties the font cache, so that every open page makes its fonts again: a switch to either
    // language registers nothing.
    void languageSwitchesRegisterNoFont()
    {
        QVERIFY(_window);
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

QTEST_MAIN(TestStartFonts)
#include "tst_start_fonts.moc"
