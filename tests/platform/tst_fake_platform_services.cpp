/*
 * Pins down how the fake platform services behave, so that other tests can rely on them. Each test
 * function builds its own FakePlatformServices, which fills the shared PluginRegistry while it
 * lives and empties it again on destruction. A test scripts answers through the fakes' setters,
 * then calls the service through the registry or on the fake itself. awaitTask runs the returned
 * task to its end and hands back the value or rethrows the error, so asynchronous failures are
 * caught here like ordinary exceptions.
 */
#include "platform/camera_error.h"
#include "platform/camera_session.h"
#include "platform/image_cache_service.h"
#include "platform/plugin_registry.h"
#include "platform/push_messaging_service.h"
#include "support/await_task.h"
#include "support/fake_platform_services.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using platform::PluginRegistry;

// The fakes other tests stand on: found through the registry, answering as documented.
class FakePlatformServicesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fakesAreFoundThroughTheRegistryAndLeaveWithTheirOwner()
    {
        // Declared outside the block so that the path is still known once the fakes are gone and
        // their folder can be looked for.
        QString cacheDirectory;
        {
            const testsupport::FakePlatformServices fakes;
            auto &registry = PluginRegistry::instance();
            // Compares addresses, so the registry must hand out the very object the test scripts,
            // not another instance. The cast gives both sides the same pointer type.
            QCOMPARE(registry.require<platform::FilePickerService>().get(),
                static_cast<platform::FilePickerService *>(fakes.fileDialogs.get()));
            QCOMPARE(registry.require<platform::LocationService>().get(),
                static_cast<platform::LocationService *>(fakes.location.get()));
            QVERIFY(!registry.require<platform::PushMessagingService>()->isAvailable());
            cacheDirectory = registry.require<platform::ImageCacheService>()->directory();
            QVERIFY(QDir(cacheDirectory).exists());
        }
        // An entry that outlived its owner would be found by the next test in the same process, so
        // the registry must be empty of these services here.
        QVERIFY(!PluginRegistry::instance().contains<platform::FilePickerService>());
        QVERIFY(!PluginRegistry::instance().contains<platform::CameraService>());
        QVERIFY(!QDir(cacheDirectory).exists());
    }

    void fileDialogsAnswerInTurnAndCancelWhenNothingIsQueued()
    {
        const testsupport::FakePlatformServices fakes;
        QTemporaryDir dir;
        // The save target lies in a temporary folder because the fake really writes the file. The
        // picked path is just an answer and need not exist.
        const QString target = dir.filePath(u"report.pdf"_s);
        fakes.fileDialogs->answerNextPick(u"/photos/face.jpg"_s);
        fakes.fileDialogs->answerNextSave(target);
        auto picker = PluginRegistry::instance().require<platform::FilePickerService>();
        auto saver = PluginRegistry::instance().require<platform::SaveDialogService>();

        // The queued answer is used up by this call, so the second pick finds nothing and returns
        // nullopt, the same as a user who cancels.
        QCOMPARE(testsupport::awaitTask(picker->pickFile({{u"صور"_s, {u"jpg"_s}}})),
            std::optional<QString>(u"/photos/face.jpg"_s));
        QCOMPARE(testsupport::awaitTask(picker->pickFile()), std::nullopt);
        // Cancelled requests are recorded too: one answered and one cancelled pick make 2.
        QCOMPARE(fakes.fileDialogs->pickRequests().size(), 2);
        QCOMPARE(fakes.fileDialogs->pickRequests().first().first().extensions, QStringList {u"jpg"_s});

        // The bytes go to the queued path. The suggested name is merely recorded with the request.
        QCOMPARE(testsupport::awaitTask(saver->saveFile("%PDF", u"report.pdf"_s)), std::optional<QString>(target));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("%PDF"));
        QCOMPARE(testsupport::awaitTask(saver->saveFile("x", u"again.pdf"_s)), std::nullopt);
        QCOMPARE(fakes.fileDialogs->saveRequests().size(), 2);
        QCOMPARE(fakes.fileDialogs->saveRequests().last().suggestedName, u"again.pdf"_s);
    }

    void locationFailsAsTheRealOneWould_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<platform::LocationPermission>("permission");
        QTest::addColumn<int>("expectedKind");
        // Permission is granted in this row, so the disabled service alone must cause the failure.
        QTest::newRow("service off") << false << platform::LocationPermission::Granted
                                     << int(platform::LocationError::Kind::ServiceDisabled);
        QTest::newRow("permission refused")
            << true << platform::LocationPermission::Denied << int(platform::LocationError::Kind::PermissionDenied);
        QTest::newRow("refused for ever") << true << platform::LocationPermission::DeniedForever
                                          << int(platform::LocationError::Kind::PermissionDenied);
        // No position is ever set in this test, so with nothing else in the way the reading ends
        // in Timeout.
        QTest::newRow("granted but no fix")
            << true << platform::LocationPermission::Granted << int(platform::LocationError::Kind::Timeout);
    }

    void locationFailsAsTheRealOneWould()
    {
        QFETCH(bool, enabled);
        QFETCH(platform::LocationPermission, permission);
        QFETCH(int, expectedKind);
        const testsupport::FakePlatformServices fakes;
        fakes.location->setServiceEnabled(enabled);
        fakes.location->setPermission(permission);
        try {
            (void)testsupport::awaitTask(fakes.location->currentPosition());
            QFAIL("the reading succeeded");
        } catch (const platform::LocationError &error) {
            QCOMPARE(int(error.kind()), expectedKind);
        }
    }

    void locationPermissionChangesWhenAskedAndFixesArrive()
    {
        const testsupport::FakePlatformServices fakes;
        fakes.location->setPermission(platform::LocationPermission::Denied);
        // The permission stays Denied until requestPermission runs. Reading the position before
        // that would fail with PermissionDenied, so the request comes first.
        fakes.location->setPermissionAfterRequest(platform::LocationPermission::Granted);
        fakes.location->setPosition(33.3128, 44.3615);
        QCOMPARE(testsupport::awaitTask(fakes.location->requestPermission()), platform::LocationPermission::Granted);
        QCOMPARE(fakes.location->permissionRequests(), 1);
        const platform::PositionFix fix = testsupport::awaitTask(fakes.location->currentPosition());
        QCOMPARE(fix.latitude, std::optional(33.3128));
        QCOMPARE(fix.longitude, std::optional(44.3615));
    }

    void cameraOpensCapturesAndFailsOnRequest()
    {
        const testsupport::FakePlatformServices fakes;
        QImage face(64, 48, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        fakes.camera->setPicture(face);
        auto session = testsupport::awaitTask(
            fakes.camera->open(testsupport::FakeCameraService::frontCamera(), platform::CameraResolution::High));
        QCOMPARE(fakes.camera->lastResolution(), platform::CameraResolution::High);
        QCOMPARE(testsupport::awaitTask(session->captureStill()), face);
        // Set after the session was opened, yet it must affect that session: an open session keeps
        // following the fake's settings.
        fakes.camera->setCaptureError(platform::CameraError::Kind::Failed);
        QVERIFY_THROWS_EXCEPTION(platform::CameraError, testsupport::awaitTask(session->captureStill()));

        fakes.camera->setHasCamera(false);
        try {
            (void)testsupport::awaitTask(
                fakes.camera->open(testsupport::FakeCameraService::frontCamera(), platform::CameraResolution::Medium));
            QFAIL("a camera opened on a computer without one");
        } catch (const platform::CameraError &error) {
            QCOMPARE(error.kind(), platform::CameraError::Kind::NoCamera);
        }
        // The refused attempt counts as well: one successful open and one without a camera make 2.
        QCOMPARE(fakes.camera->opens(), 2);
    }
};

QTEST_MAIN(FakePlatformServicesTest)
#include "tst_fake_platform_services.moc"
