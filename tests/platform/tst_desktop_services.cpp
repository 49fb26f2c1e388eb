/*
 * Covers three services that touch the desktop: the link launcher, the camera on a computer
 * without one, and the image cache on disk. Links are caught by a handler inside the test, and the
 * pictures come from a scripted local peer that counts its requests.
 */
#include "devices/qt_camera_service.h"
#include "platform/camera_error.h"
#include "platform/camera_session.h"
#include "platform/desktop_url_launcher.h"
#include "platform/disk_image_cache.h"
#include "platform/network_kit.h"
#include "support/await_task.h"
#include "support/scripted_http_peer.h"

#include <QCameraDevice>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

unsigned modeOf(const QString &path)
{
    struct stat info = {};
    // A failed stat returns a value that the mask below can never produce, so it cannot pass for a
    // real permission such as 0700.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 07777;
    return info.st_mode & 0777U;
}

} // namespace

class DesktopServicesTest final : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // Called by name through QDesktopServices, so it has to be a slot and match the string in
    // initTestCase. Being a public slot also keeps Qt Test from treating it as a test.
    void handleTelephoneLink(const QUrl &url) { _handled.append(url); }

private:
    QList<QUrl> _handled;

private Q_SLOTS:
    void initTestCase() { QDesktopServices::setUrlHandler(u"tel"_s, this, "handleTelephoneLink"); }
    // The handler points at this object, so it is taken out before the object goes away.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"tel"_s); }
    void init() { _handled.clear(); }

    void urlLauncherHandsLinksToTheSystem_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("telephone link") << QUrl(u"tel:+9647701234567"_s) << true;
        QTest::newRow("invalid link") << QUrl(u"http://exa mple.com"_s, QUrl::StrictMode) << false;
        QTest::newRow("empty link") << QUrl() << false;
    }

    void urlLauncherHandsLinksToTheSystem()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, opened);
        platform::DesktopUrlLauncher launcher;
        QCOMPARE(launcher.openUrl(url), opened);
        // The handler receives tel links only, so in the two refused rows the return value carries
        // the check.
        QCOMPARE(_handled, opened ? QList<QUrl> {url} : QList<QUrl> {});
    }

    void withoutACameraOpeningSaysSo()
    {
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("this computer has a camera");
        platform::QtCameraService camera;
        QVERIFY(!camera.hasCamera());
        QVERIFY(camera.cameras().isEmpty());
        // The refusal arrives as an exception from the awaited task; getting past the call means a
        // camera was opened.
        try {
            (void)testsupport::awaitTask(camera.open(platform::CameraDevice {}, platform::CameraResolution::High));
            QFAIL("a camera opened on a computer without one");
        } catch (const platform::CameraError &error) {
            QCOMPARE(error.kind(), platform::CameraError::Kind::NoCamera);
        }
    }

    void imageCacheFolderIsOwnerOnly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"cache/images"_s);
        // With a umask of 0 the process strips no permission bits, so 0700 has to come from the
        // cache itself. The umask applies to the whole process and is therefore restored right
        // after the folder is made.
        const mode_t previous = ::umask(0);
        const platform::DiskImageCache created(folder);
        ::umask(previous);
        QCOMPARE(modeOf(folder), 0700U);
        // A folder an older build left open to others is narrowed when the cache opens it.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        const platform::DiskImageCache reopened(folder);
        QCOMPARE(modeOf(folder), 0700U);
    }

    void imageCacheKeepsPicturesAcrossSessions()
    {
        QTemporaryDir dir;
        const platform::DiskImageCache service(dir.filePath(u"images"_s));
        QCOMPARE(service.directory(), dir.filePath(u"images"_s));
        testsupport::ScriptedHttpPeer peer;
        const QByteArray picture("\xff\xd8\xff\xe0 not really a jpeg", 22);
        testsupport::ScriptedHttpPeer::Answer answer;
        // The max-age of an hour keeps the answer fresh, so the second session may use it without
        // asking the peer again.
        answer.headers = {{"Content-Type", "image/jpeg"}, {"Cache-Control", "max-age=3600"}};
        answer.body = picture;
        peer.setAnswer(answer);
        platform::HttpSession::Options options;
        options.cacheDirectory = service.directory();
        options.cacheBytes = service.maximumBytes();
        platform::HttpRequest request;
        request.url = QUrl(peer.baseUrl() + u"/uploads/faces/e1.jpg"_s);
        request.cache = platform::HttpRequest::Cache::preferCache;
        {
            // The inner scope ends the first session before the second opens the same folder,
            // which leaves the disk as the only link between them.
            const std::unique_ptr<platform::HttpSession> first = platform::makeHttpSession(options);
            QVERIFY(first);
            const platform::HttpAnswer fetched = testsupport::awaitTask(first->send(request));
            QCOMPARE(fetched.body, picture);
            QVERIFY(!fetched.fromCache);
        }
        const std::unique_ptr<platform::HttpSession> second = platform::makeHttpSession(options);
        const platform::HttpAnswer again = testsupport::awaitTask(second->send(request));
        QVERIFY(again.fromCache);
        QCOMPARE(again.body, picture);
        QVERIFY(second->isCached(request.url));
        // The peer saw one request for two fetches, which confirms that the second answer did not
        // come over the network.
        QCOMPARE(peer.requests().size(), 1);
    }
};

QTEST_MAIN(DesktopServicesTest)
#include "tst_desktop_services.moc"
