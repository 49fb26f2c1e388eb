// A client whose network library is missing: every request fails as an unreachable server would, and nothing crashes.
#include "core/api_exception.h"
#include "core/corvantile_api_client.h"
#include "core/network_image_cache.h"
#include "platform/lazy_secret_store.h"
#include "platform/network_kit.h"
#include "service_layer/aiface_lan_probe.h"
#include "support/await_task.h"
#include "utils/reverse_geocoding.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// Qt Test runs initTestCase() before the other slots, and the library name set there holds for the
// whole process, so each later slot depends on it.
class TestNetworkLibraryMissing final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::setNetworkLibraryFileName(u"libNoSuchNetworkKit.so"_s);
        // Registered ahead of the call that logs, since Qt Test fails the function if an expected
        // message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"network library could not be loaded"_s));
        QVERIFY(!platform::networkKit());
        QVERIFY(platform::networkKitFailure().contains(u"libNoSuchNetworkKit.so"_s));
        QVERIFY(!platform::makeHttpSession());
    }

    void apiRequestsFailAsAnUnreachableServer_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::newRow("json request") << false;
        QTest::newRow("file upload") << true;
    }

    void apiRequestsFailAsAnUnreachableServer()
    {
        QFETCH(bool, upload);
        // Only ApiTransportError is caught, so another exception type escapes and fails the test
        // as well.
        try {
            if (upload)
                (void)awaitTask(CorvantileApiClient::postMultipart(u"/uploads"_s, QStringLiteral(__FILE__)));
            else
                (void)awaitTask(CorvantileApiClient::get(u"/branches"_s, true));
            QFAIL("the request succeeded without a network library");
        } catch (const ApiTransportError &error) {
            QCOMPARE(error.message(), networkMissingMessage());
        }
        // Nothing is compared here: the call passes by returning although no connection could ever
        // be opened.
        CorvantileApiClient::closeIdleConnections();
    }

    void picturesAndPlacesAreNotThere()
    {
        // A picture load reports failure by throwing, whereas the two place lookups below answer
        // nullopt.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, awaitTask(NetworkImageCache::instance().load(u"http://127.0.0.1:9/a.png"_s)));
        QCOMPARE(NetworkImageCache::instance().downloadCount(), 0);
        QCOMPARE(awaitTask(fetchAddressForLatLngFrom(u"http://127.0.0.1:9"_s, 33.3, 44.4, std::chrono::seconds(1))),
            std::nullopt);
        QCOMPARE(
            awaitTask(searchPlacesFrom(u"http://127.0.0.1:9"_s, u"بغداد"_s, std::chrono::seconds(1))), std::nullopt);
    }

    void terminalProbeSaysWhy()
    {
        QString reason;
        // Both the URL builder, through its out-parameter, and the finished probe, through its
        // result, must give the same reason text.
        QCOMPARE(aifaceLanProbeUrl(u"192.168.1.20:8080"_s, &reason), std::nullopt);
        QCOMPARE(reason, u"the network library cannot be loaded"_s);
        const AifaceLanProbeResult probed = awaitTask(probeAifaceLan(u"secret"_s, u"192.168.1.20"_s));
        QVERIFY(!probed.ok);
        QCOMPARE(probed.reason, std::optional(u"the network library cannot be loaded"_s));
    }

    void secretStoreAnswersFailed()
    {
        platform::LazySecretStore store(u"corvantile-test"_s);
        // The read completes with a Failed answer instead of throwing, and its detail names the
        // missing library file. A failed attempt must leave isLoaded() false.
        const platform::SecretStoreService::Answer answer = awaitTask(store.read(u"key"_s));
        QCOMPARE(answer.status, platform::SecretStoreService::Status::Failed);
        QVERIFY(answer.detail.contains(u"libNoSuchNetworkKit.so"_s));
        QVERIFY(!store.isLoaded());
    }
};

// Gives the awaited tasks a QCoreApplication without needing a display.
QTEST_GUILESS_MAIN(TestNetworkLibraryMissing)
#include "tst_network_library_missing.moc"
