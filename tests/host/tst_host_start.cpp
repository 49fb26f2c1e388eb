/*
 * Checks how the host program starts: which plugins register and in what order, what a throwing
 * registration leaves behind, which window opens, and when the device libraries are loaded. The
 * first two tests fill registries of their own. The last two go through prepareHostApplication()
 * and startHost(), which use the registry shared by the process, so they clear it when they end.
 * Warnings are gathered by a message handler that is swapped in for the length of a scope.
 */
#include "host_start.h"
#include "main_host_window.h"
#include "register_native_services.h"

#include "platform/camera_service.h"
#include "platform/file_picker_service.h"
#include "platform/image_cache_service.h"
#include "platform/location_service.h"
#include "platform/plugin_registry.h"
#include "platform/push_messaging_service.h"
#include "platform/save_dialog_service.h"
#include "platform/secret_store_service.h"
#include "platform/url_launcher_service.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The expected order, and also the table that the failing rows index: 3 is LocationPlugin and 7 is
// SecretStorePlugin. A plugin added in the middle shifts those rows, so their numbers and expected
// lines have to move with it.
const QStringList pluginOrder = {
    u"FilePickerPlugin"_s,
    u"PushCorePlugin"_s,
    u"PushMessagingPlugin"_s,
    u"LocationPlugin"_s,
    u"ImageCacheDatabasePlugin"_s,
    u"UrlLauncherPlugin"_s,
    u"CameraPlugin"_s,
    u"SecretStorePlugin"_s,
};

// Warnings logged while it lives.
class LogCapture final
{
public:
    LogCapture()
    {
        // The list is static and still holds what an earlier capture gathered, so it is emptied
        // first.
        lines().clear();
        // Qt takes a plain function pointer here, so the lambda cannot capture this object; that
        // is why the lines are kept in a static list. Messages of other types are dropped, not
        // passed on to the previous handler.
        _previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtWarningMsg)
                lines().append(message);
        });
    }
    ~LogCapture() { qInstallMessageHandler(_previous); }
    // A copy would put the previous handler back a second time, possibly while the original is
    // still capturing.
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    QtMessageHandler _previous = nullptr;
};

// The shared libraries mapped into this process whose file names contain the word.
bool libraryLoaded(const QString &word)
{
    // Linux lists the files mapped into a process here. If the list cannot be opened the answer is
    // false, the same as for a library that is not loaded.
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && QString::fromUtf8(maps.readAll()).contains(word);
}

bool allServicesFound(const platform::PluginRegistry &registry)
{
    // Asks by service type and not by plugin name, so it does not matter which plugin supplies a
    // service.
    return registry.contains<platform::FilePickerService>() && registry.contains<platform::SaveDialogService>()
        && registry.contains<platform::PushMessagingService>() && registry.contains<platform::LocationService>()
        && registry.contains<platform::ImageCacheService>() && registry.contains<platform::UrlLauncherService>()
        && registry.contains<platform::CameraService>() && registry.contains<platform::SecretStoreService>();
}

} // namespace

class HostStartTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sends Qt's standard paths to test folders, so the image cache and similar data stay out of
    // the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The list is checked first without running anything, then run on a fresh registry. The last
    // check casts both services to void pointers, which gives the address of the whole object, so
    // two different interfaces of one object compare equal.
    void pluginsRegisterInTheirOrder()
    {
        QStringList names;
        for (const NativeServiceRegistration &registration : nativeServiceRegistrations())
            names.append(registration.pluginName);
        QCOMPARE(names, pluginOrder);

        platform::PluginRegistry registry;
        QCOMPARE(registerNativeServices(registry, nativeServiceRegistrations()), pluginOrder);
        QVERIFY(allServicesFound(registry));
        // Push messaging is registered although it cannot work here: callers find a service that
        // says so and gives the reason, not an empty entry.
        QVERIFY(!registry.find<platform::PushMessagingService>()->isAvailable());
        QCOMPARE(registry.find<platform::PushMessagingService>()->unavailableReason(),
            u"push messaging is not available on this platform"_s);
        QVERIFY(QDir(registry.find<platform::ImageCacheService>()->directory()).exists());
        // The file picker and the save dialog come from the one plugin.
        QCOMPARE(dynamic_cast<void *>(registry.find<platform::FilePickerService>().get()),
            dynamic_cast<void *>(registry.find<platform::SaveDialogService>().get()));
    }

    void failingRegistrationIsLoggedByNameAndTheNextStillRuns_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<bool>("standardError");
        QTest::addColumn<QString>("expectedLine");
        QTest::newRow("first fails") << 0 << true << u"registering FilePickerPlugin failed: boom"_s;
        QTest::newRow("middle fails") << 3 << true << u"registering LocationPlugin failed: boom"_s;
        QTest::newRow("last fails") << 7 << true << u"registering SecretStorePlugin failed: boom"_s;
        // The thrown value is an int and has no message of its own, so the expected line ends
        // after "failed".
        QTest::newRow("throws a non-standard value") << 4 << false << u"registering ImageCacheDatabasePlugin failed"_s;
    }

    void failingRegistrationIsLoggedByNameAndTheNextStillRuns()
    {
        QFETCH(int, failing);
        QFETCH(bool, standardError);
        QFETCH(QString, expectedLine);

        QStringList ran;
        std::vector<NativeServiceRegistration> registrations;
        for (int index = 0; index < pluginOrder.size(); ++index) {
            const QString name = pluginOrder[index];
            // The registrations run after this loop, so the name and index are copied into each of
            // them; the list of names that ran is shared by reference and has to outlive them.
            registrations.push_back({name, [&ran, name, index, failing, standardError](platform::PluginRegistry &) {
                                         ran.append(name);
                                         if (index != failing)
                                             return;
                                         if (standardError)
                                             throw std::runtime_error("boom");
                                         throw 42;
                                     }});
        }

        platform::PluginRegistry registry;
        const LogCapture log;
        const QStringList registered = registerNativeServices(registry, registrations);
        // Every plugin ran, the failing one included, but the result leaves that one out. With
        // index 3, eight names ran and seven are returned, without LocationPlugin.
        QCOMPARE(ran, pluginOrder);
        QStringList expected = pluginOrder;
        expected.removeAt(failing);
        QCOMPARE(registered, expected);
        // Compares the whole list, so a second warning from a registration that went well would
        // fail too.
        QCOMPARE(LogCapture::lines(), QStringList {expectedLine});
    }

    void showsRightToLeftWindowAndQuitsWhenItCloses()
    {
        prepareHostApplication();
        QCOMPARE(QApplication::applicationName(), u"corvantile"_s);
        MainHostWindow window;
        startHost(window);
        QVERIFY(allServicesFound(platform::PluginRegistry::instance()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"كورفانتيل — المؤسسة"_s);
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);

        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        // The close waits for the event loop, so it takes place inside exec(). If closing the
        // window did not end the program, exec() would not return and the test would hang here.
        QTimer::singleShot(0, &window, &QWidget::close);
        QApplication::exec();
        QCOMPARE(quitting.count(), 1);
        // Takes out what startHost() registered, so that the next test starts from an empty
        // registry.
        platform::PluginRegistry::instance().clear();
    }

    // Qt Multimedia and Qt Positioning, and what they pull in, load when a camera or a position is first asked for.
    void cameraAndPositionLibrariesLoadOnFirstUseNotAtStart()
    {
        prepareHostApplication();
        MainHostWindow window;
        startHost(window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A library stays mapped once it is loaded, so the checks below hold only as long as no
        // earlier test in this program asks for a camera or a position.
        const QStringList deviceLibraries {u"libQtDevices"_s, u"libQt6Multimedia"_s, u"libQt6Positioning"_s};
        for (const QString &library : deviceLibraries)
            QVERIFY2(!libraryLoaded(library), qPrintable(library));

        const auto &registry = platform::PluginRegistry::instance();
        // The list of cameras is thrown away; making the call is what has to bring the multimedia
        // library in.
        static_cast<void>(registry.find<platform::CameraService>()->cameras());
        QCOMPARE(registry.find<platform::LocationService>()->permission(), platform::LocationPermission::Granted);
        for (const QString &library : deviceLibraries)
            QVERIFY2(libraryLoaded(library), qPrintable(library));
        platform::PluginRegistry::instance().clear();
    }
};

QTEST_MAIN(HostStartTest)
#include "tst_host_start.moc"
