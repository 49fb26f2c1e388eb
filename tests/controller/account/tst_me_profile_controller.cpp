#include "controller/account/me_profile_controller.h"
#include "core/api_config.h"
#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snackbar_queue.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

QByteArray meBody(const QString &email, const QString &role)
{
    return uR"({"id":"u-%1","email":"%1","role":"%2","organization_name":"Org","full_name":null})"_s.arg(email, role)
        .toUtf8();
}

} // namespace

class TestMeProfileController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.keepAliveTimeoutSeconds = 1; });
    }
    void cleanupTestCase()
    {
        // Connections are closed while the server still exists, and the base URL is dropped before
        // the server goes, so nothing is left pointing at a dead address.
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }
    void init()
    {
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _navigator = std::make_unique<platform::Navigator>();
        NetworkImageCache::instance().reset();
    }
    void cleanup()
    {
        // Controllers go first: they report through the navigator and load under the session, so
        // both must outlive them.
        platform::ControllerRegistry::instance().clear();
        _navigator.reset();
        _session.reset();
        NetworkImageCache::instance().reset();
    }

    void startingLoadsProfileThenSupportNumbers()
    {
        _session->signInAs("org_admin");
        MeProfileController &c = _started();
        // The event loop has not run since the fetch, so no answer can have arrived and the load
        // must still show as running.
        QVERIFY(c.isLoading.peek());
        QVERIFY(!c.profile.peek());
        QTRY_VERIFY(!c.isLoading.peek());
        QVERIFY(c.profile.peek());
        QCOMPARE(c.profile.peek()->email, u"manager@rafidain-demo.iq"_s);
        QCOMPARE(c.profile.peek()->role, u"org_admin"_s);
        QVERIFY(!c.error.peek());
        // One of the two numbers is enough here. By the time one is visible, the loading flag must
        // already be down.
        QTRY_VERIFY(c.supportPhone.peek() || c.supportWhatsapp.peek());
        QVERIFY(!c.isSupportContactLoading.peek());
    }

    // A failed reload keeps the shown profile (the pages mark it as not current); the next answer clears the message.
    void failedReloadKeepsTheProfileAndSetsTheMessage()
    {
        _session->signInAs("employee");
        MeProfileController &c = _started();
        QTRY_VERIFY(c.profile.peek());
        const QString email = c.profile.peek()->email;
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        awaitTask(c.load());
        QVERIFY(c.profile.peek());
        QCOMPARE(c.profile.peek()->email, email);
        QVERIFY(c.error.peek());
        QVERIFY(!c.error.peek()->isEmpty());
        // The message is meant for display, so it must not carry an exception prefix.
        QVERIFY(!c.error.peek()->startsWith(u"Exception: "_s));
        QVERIFY(!c.isLoading.peek());
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        awaitTask(c.load());
        QVERIFY(!c.error.peek());
        QCOMPARE(c.profile.peek()->email, email);
    }

    // With no earlier profile to keep, a failure leaves the profile empty and sets only the error.
    // The loading flag has to fall on this path too, or the wait below runs out.
    void failedFirstLoadLeavesNoProfile()
    {
        _session->signInAs("employee");
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
        MeProfileController &c = _started();
        QTRY_VERIFY(!c.isLoading.peek());
        QVERIFY(!c.profile.peek());
        QVERIFY(c.error.peek());
    }

    // The first answer is held back until after the second; the second request is the one that counts.
    void latestLoadWinsWhateverAnswersLast()
    {
        testsupport::ScriptedHttpPeer peer;
        int asked = 0;
        peer.setResponder([&asked](const testsupport::ScriptedHttpPeer::Request &) {
            testsupport::ScriptedHttpPeer::Answer answer;
            // The counter rises with each request, so only the first to arrive gets the old
            // profile as a slow answer; later ones get the new profile at once.
            if (asked++ == 0) {
                answer.body = meBody(u"old@x.iq"_s, u"employee"_s);
                answer.dribbleIntervalMs = 3;
            } else {
                answer.body = meBody(u"new@x.iq"_s, u"branch_admin"_s);
            }
            return answer;
        });
        _session->signInAs("employee");
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        auto &registry = platform::ControllerRegistry::instance();
        registry.put(std::make_unique<MeProfileController>());
        MeProfileController &c = *registry.find<MeProfileController>();
        // Fetching the controller above already sent a first load, so this explicit call is the
        // second, and its answer is the one that must stay.
        auto second = c.load();
        awaitTask(std::move(second));
        QCOMPARE(c.profile.peek()->email, u"new@x.iq"_s);
        // The held-back answer arrives now and must change nothing.
        QTRY_VERIFY_WITH_TIMEOUT(peer.requests().size() >= 2, 5000);
        QTest::qWait(50);
        QTRY_VERIFY_WITH_TIMEOUT(!c.isLoading.peek(), 5000);
        // Without waiting until the peer has finished every answer, the comparisons below could
        // pass merely because the old profile had not arrived yet.
        QVERIFY(testsupport::settleAfter([&peer] { return peer.answeredAll(); }));

        QCOMPARE(c.profile.peek()->email, u"new@x.iq"_s);
        QCOMPARE(c.profile.peek()->role, u"branch_admin"_s);
        QVERIFY(!c.error.peek());
    }

    void photoChangeForgetsTheOldAndTheNewAddress()
    {
        testsupport::FakePlatformServices fakes;
        NetworkImageCache::instance().reset();
        _session->signInAs("org_admin");
        MeProfileController &c = _started();
        QTRY_VERIFY(c.profile.peek());

        const QString first = _writePng(Qt::red);
        // The fake dialog's answer is queued before the call, because the pick happens inside it.
        fakes.fileDialogs->answerNextPick(first);
        awaitTask(c.pickAndUploadProfileImage());
        const QString oldUrl = resolvedUploadUrl(c.profile.peek()->profileImageUrl).value_or(QString());
        QVERIFY(!oldUrl.isEmpty());
        NetworkImageCache &images = NetworkImageCache::instance();
        // Loading the old picture puts it in memory and on disk. The later checks that it is gone
        // would prove nothing if it had never been cached.
        const QImage shown = awaitTask(images.load(oldUrl));
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(images.isInMemory(oldUrl));
        QVERIFY(images.isOnDisk(oldUrl));

        fakes.fileDialogs->answerNextPick(_writePng(Qt::blue));
        awaitTask(c.pickAndUploadProfileImage());
        const QString newUrl = resolvedUploadUrl(c.profile.peek()->profileImageUrl).value_or(QString());
        QVERIFY(!newUrl.isEmpty());
        QVERIFY(newUrl != oldUrl);
        QVERIFY(!images.isInMemory(oldUrl));
        QVERIFY(!images.isOnDisk(oldUrl));
        QVERIFY(!c.isUploadingPhoto.peek());
        QCOMPARE(_navigator->snackbars().current()->message, u"تم تحديث الصورة الشخصية"_s);
        // Downloads are compared by difference, since earlier loads already count. The first load
        // of the new address must add one, which shows that no stale copy was served.
        const int before = images.downloadCount();
        QCOMPARE(awaitTask(images.load(newUrl)).pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(images.downloadCount(), before + 1);
        // Shown again from the memory cache, no new download.
        (void)awaitTask(images.load(newUrl));
        QCOMPARE(images.downloadCount(), before + 1);
    }

    // Each row pairs a profile with the refusal it must cause: a role that may not change its
    // photo, and an employee whose profile names no employee id.
    void photoChangeRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("role without a photo")
            << meBody(u"a@x.iq"_s, u"app_admin"_s) << u"تغيير صورة الملف الشخصي غير متاح لهذا الدور"_s;
        QTest::newRow("employee without employee id")
            << meBody(u"e@x.iq"_s, u"employee"_s) << u"تعذر تحديد ملف الموظف المرتبط بهذا الحساب"_s;
    }
    void photoChangeRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        testsupport::FakePlatformServices fakes;
        testsupport::ScriptedHttpPeer peer;
        testsupport::ScriptedHttpPeer::Answer answer;
        answer.body = body;
        peer.setAnswer(answer);
        _session->signInAs("employee");
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        MeProfileController &c = _started();
        QTRY_VERIFY(c.profile.peek());
        // A file is queued although the dialog must stay closed. If the controller did ask, it
        // would get a real picture and carry on to the upload, which the request check below would
        // notice.
        fakes.fileDialogs->answerNextPick(_writePng(Qt::green));
        awaitTask(c.pickAndUploadProfileImage());
        QCOMPARE(_navigator->snackbars().current()->message, message);
        QVERIFY(fakes.fileDialogs->pickRequests().isEmpty());
        for (const auto &request : peer.requests())
            QVERIFY2(!request.target.contains("image"), request.target.constData());
    }

    void cancelledPickUploadsNothing()
    {
        testsupport::FakePlatformServices fakes;
        _session->signInAs("org_admin");
        MeProfileController &c = _started();
        QTRY_VERIFY(c.profile.peek());
        // A copy, not a reference, so that it still holds the old values if the controller
        // replaces its profile.
        const MeProfile before = *c.profile.peek();
        // An empty optional stands for a dialog closed without a choice. That is no error, so no
        // snackbar may appear either.
        fakes.fileDialogs->answerNextPick(std::nullopt);
        awaitTask(c.pickAndUploadProfileImage());
        QCOMPARE(*c.profile.peek(), before);
        QVERIFY(!_navigator->snackbars().isShowing());
    }

private:
    // The registry creates the controller on this first fetch and owns it, so the reference holds
    // only until cleanup clears the registry.
    MeProfileController &_started()
    {
        auto &registry = platform::ControllerRegistry::instance();
        registry.lazyPut<MeProfileController>();
        return *registry.find<MeProfileController>();
    }
    // The counter is raised before use, giving photo-1.png, photo-2.png and so on, so a second
    // pick never overwrites the first. One solid colour lets a single pixel tell the pictures
    // apart, and PNG keeps it exact.
    QString _writePng(Qt::GlobalColor color)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        const QString path = _dir.filePath(u"photo-%1.png"_s.arg(++_photos));
        image.save(path);
        return path;
    }

    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<platform::Navigator> _navigator;
    QTemporaryDir _dir;
    int _photos = 0;
};

QTEST_MAIN(TestMeProfileController)
#include "tst_me_profile_controller.moc"
