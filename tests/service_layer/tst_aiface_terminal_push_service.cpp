/*
 * Checks how an employee, with or without a face photo, is pushed to a branch's terminal by way of
 * the server. The number is checked first, then the branch's configuration is fetched, then a
 * queue request is posted whose answer decides the outcome; a stored photo is downloaded before
 * these requests. A scripted HTTP peer plays the server and records what arrives, so a test can
 * also prove that nothing was sent. The JPEG preparation is tested on generated pictures, and the
 * user messages in Arabic and Kurdish.
 */
#include "core/api_exception.h"
#include "service_layer/aiface_terminal_push_service.h"
#include "service_layer/face_jpeg.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/scripted_http_peer.h"
#include "support/text_language.h"

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

// Makes the result usable as a data column in messages_data(). The macro has to stand at global
// scope, and the name is qualified because the using directives come later.
Q_DECLARE_METATYPE(corvantile::AifacePushResult)

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

namespace {

// PNG is the default because it is lossless: the pixels reach the code under test exactly as they
// were generated.
QByteArray encoded(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A smooth picture that any quality keeps small.
QImage gradient(int width, int height)
{
    // Red runs from left to right and green from top to bottom. In a picture 1200 wide, the middle
    // column 600 gets red 600 * 255 / 1200 = 127, which photoThatFitsIsEncodedOnce() relies on.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return image;
}

// Colour noise: no quality gets it small.
QImage noise(int width, int height)
{
    // The fixed seed gives the same noise on each run, so the number of encoding attempts does not
    // vary by chance.
    QRandomGenerator random(7);
    // Format_RGB32 expects 0xFF in the top byte of a pixel, so the loop forces those bits on over
    // the random value.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000U);
    return image;
}

// Returns the body of the latest queue request. An empty result means that none was made, which
// serverOutcomes() uses as its proof that the push stopped earlier.
QByteArray queueBody(const ScriptedHttpPeer &api)
{
    // The index is signed so that the loop can end at -1; with no requests it starts there and the
    // body never runs.
    for (qsizetype i = api.requests().size() - 1; i >= 0; --i) {
        if (api.requests().at(i).target.endsWith("/queue-employee-push"))
            return api.requests().at(i).body;
    }
    return {};
}

} // namespace

class AifaceTerminalPushServiceTest final : public QObject
{
    Q_OBJECT

private:
    AifaceTerminalPushService _service;

    // The server's side: a configuration for every branch, and the queue's answer.
    static void answerAsServer(ScriptedHttpPeer &api, QByteArray queued = R"({"queued_commands": 2})")
    {
        // The answer is captured by value because the responder is called after this function has
        // returned, when the parameter is gone.
        api.setResponder([queued](const ScriptedHttpPeer::Request &request) {
            // The address and password are empty and the local interface is marked unavailable,
            // yet this still counts as a configuration: the push goes through the server's queue
            // and needs none of the three.
            if (request.target.endsWith("/aiface-sync-config"))
                return jsonAnswer(200, R"({"lan_ip": "", "api_password": "", "lan_http_api_available": false})");
            return jsonAnswer(200, queued);
        });
    }

private Q_SLOTS:
    void unusableEmployeeNumbersSendNothing_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("negative") << u"-3"_s;
        // The whole text must be a number; the leading 12 is not taken on its own.
        QTest::newRow("letters after digits") << u"12a"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << u"   "_s;
        // The prefix is accepted only with digits after it, as in the 0x1F row of
        // enrolmentNumbers_data().
        QTest::newRow("hex prefix alone") << u"0x"_s;
    }

    void unusableEmployeeNumbersSendNothing()
    {
        QFETCH(QString, number);
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        answerAsServer(api);
        // Branch and name are usable, and the server would accept the push, so the number alone
        // explains the skip.
        const AifacePushResult result = awaitTask(_service.pushEmployeeToDevice(u"b1"_s, number, u"علي"_s));
        QCOMPARE(result, AifacePushResult::skipped(AifacePushSkipReason::invalidEnrollId));
        // Not even the configuration is requested: the number is checked before the first call
        // goes out.
        QVERIFY(api.requests().isEmpty());
        QCOMPARE(AifaceTerminalPushService::resolveEnrollId(number), std::nullopt);
    }

    void enrolmentNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("enrollId");
        // Leading zeros do not switch to octal: 0012 is 12, not 10.
        QTest::newRow("spaces and leading zeros") << u" 0012 "_s << qint64(12);
        QTest::newRow("plus sign") << u"+7"_s << qint64(7);
        // 0x1F is 1 * 16 + 15 = 31.
        QTest::newRow("hexadecimal") << u"0x1F"_s << qint64(31);
    }

    void enrolmentNumbers()
    {
        QFETCH(QString, number);
        QFETCH(qint64, enrollId);
        QCOMPARE(AifaceTerminalPushService::resolveEnrollId(number), std::optional<qint64>(enrollId));
    }

    void nameFallsBackToTheNumberAsPassedIn_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QByteArray>("body");
        // The number is sent untouched, spaces included, while the name that replaces a blank one
        // is trimmed. Its leading zeros stay, so the name is 0012 and not 12.
        QTest::newRow("blank name: trimmed number")
            << u" 0012 "_s << u"   "_s << QByteArray(R"({"employee_number":" 0012 ","full_name":"0012"})");
        QTest::newRow("name trimmed") << u"5"_s << u"  سارة  "_s
                                      << QByteArray(R"({"employee_number":"5","full_name":"سارة"})");
        // A one and forty zeros make 41 digits, far beyond the 19 that a signed 64-bit integer can
        // hold.
        const QString longNumber = u"1"_s + QString(40, u'0');
        QTest::newRow("long number cut at 32") << longNumber << QString()
                                               << (R"({"employee_number":")" + longNumber.toUtf8()
                                                      + R"(","full_name":")" + longNumber.left(32).toUtf8() + R"("})");
    }

    void nameFallsBackToTheNumberAsPassedIn()
    {
        QFETCH(QString, number);
        QFETCH(QString, displayName);
        QFETCH(QByteArray, body);
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        answerAsServer(api);
        const AifacePushResult result = awaitTask(_service.pushEmployeeToDevice(u"b1"_s, number, displayName));
        // A long number is no 64-bit integer: it never reaches the server.
        if (!AifaceTerminalPushService::resolveEnrollId(number)) {
            QCOMPARE(result.skipReason, std::optional(AifacePushSkipReason::invalidEnrollId));
            // With no request to look at, the fallback name is checked on its own: the first 32 of
            // the 41 characters remain.
            QCOMPARE(AifaceTerminalPushService::aliasFromEmployeeNumber(number), number.left(32));
            return;
        }
        QCOMPARE(result, AifacePushResult::queued(false));
        // The comparison is byte for byte, so key order and spacing count too, and an image key
        // would make it fail.
        QCOMPARE(queueBody(api), body);
    }

    void serverOutcomes_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QByteArray>("queued");
        QTest::addColumn<int>("configStatus");
        QTest::addColumn<QString>("outcome");
        // The configuration and the queue would both answer with success here, so only the blank
        // branch can cause the skip.
        QTest::newRow("blank branch: no configuration, nothing sent")
            << u" "_s << QByteArray(R"({"queued_commands": 2})") << 200 << u"noTerminalConfig"_s;
        QTest::newRow("configuration 404") << u"b1"_s << QByteArray("{}") << 404 << u"noTerminalConfig"_s;
        // An HTTP 200 is not enough: zero queued commands means that nothing will reach the
        // terminal, and the push is reported as a device error.
        QTest::newRow("nothing queued") << u"b1"_s << QByteArray(R"({"queued_commands": 0})") << 200
                                        << u"deviceError"_s;
        // One command already counts as queued; together with the row above this sets the limit
        // between 0 and 1.
        QTest::newRow("queued") << u"b1"_s << QByteArray(R"({"queued_commands": 1})") << 200 << u"queued"_s;
    }

    void serverOutcomes()
    {
        QFETCH(QString, branch);
        QFETCH(QByteArray, queued);
        QFETCH(int, configStatus);
        QFETCH(QString, outcome);
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        // The lambda refers to the fetched columns. They are declared before the peer and
        // destroyed after it, so the references stay valid for as long as it can answer.
        api.setResponder([&](const ScriptedHttpPeer::Request &request) {
            if (request.target.endsWith("/aiface-sync-config"))
                return jsonAnswer(configStatus, R"({"lan_ip": "10.0.0.5"})");
            return jsonAnswer(200, queued);
        });
        const AifacePushResult result = awaitTask(_service.pushEmployeeToDevice(branch, u"7"_s, u"علي"_s));
        // The rows name their outcome as text and this table turns it into a full result. A name
        // that is not in it would compare against a default-constructed result, so a new outcome
        // needs an entry here as well.
        const QHash<QString, AifacePushResult> expected {
            {u"noTerminalConfig"_s, AifacePushResult::skipped(AifacePushSkipReason::noTerminalConfig)},
            {u"deviceError"_s, AifacePushResult::skipped(AifacePushSkipReason::deviceError)},
            {u"queued"_s, AifacePushResult::queued(false)},
        };
        QCOMPARE(result, expected.value(outcome));
        // A blank branch ends before the configuration is asked for, whereas a 404 costs that one
        // request and ends before the queue.
        if (branch.trimmed().isEmpty())
            QVERIFY(api.requests().isEmpty());
        if (configStatus == 404)
            QVERIFY(queueBody(api).isEmpty());
    }

    // A 404 for the configuration is a normal skip, but a server error is not: the push fails with
    // a message that carries the HTTP status.
    void failedConfigurationFailsThePush()
    {
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        // Each request gets this same answer; the message shows that the configuration call is the
        // one that failed.
        api.setAnswer(jsonAnswer(500, "{}"));
        QCOMPARE(testsupport::failureOf(_service.pushEmployeeToDevice(u"b1"_s, u"7"_s, u"x"_s)),
            u"فشل جلب إعدادات جهاز البصمة (500)"_s);
    }

    void fittedSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("fitted");
        // The picture is scaled by the smaller of 480 / width and 640 / height. Here both are 0.4,
        // so the box is filled exactly.
        QTest::newRow("portrait photo") << QSize(1200, 1600) << QSize(480, 640);
        // A picture already inside the box is never enlarged, even though 480 / 400 would allow
        // it.
        QTest::newRow("small photo kept") << QSize(400, 300) << QSize(400, 300);
        // The width decides: 480 / 1000 = 0.48, and 500 * 0.48 = 240.
        QTest::newRow("wide photo") << QSize(1000, 500) << QSize(480, 240);
        QTest::newRow("camera photo") << QSize(3000, 4000) << QSize(480, 640);
        // The height becomes 3 * 480 / 1001 = 1.44 and is rounded to 1.
        QTest::newRow("rounded half away from zero") << QSize(1001, 3) << QSize(480, 1);
        // A width of zero would leave the scale without a meaning, so the full box is the answer.
        QTest::newRow("no size") << QSize(0, 10) << QSize(480, 640);
    }

    void fittedSizes()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, fitted);
        QCOMPARE(fitFaceWithin(source.width(), source.height()), fitted);
    }

    void photoThatFitsIsEncodedOnce()
    {
        QList<FaceJpegAttempt> attempts;
        // The optional list receives one entry for each encoding, with its quality, size and byte
        // count; that is how the tests see the steps behind the result.
        const std::optional<QByteArray> jpeg
            = prepareFaceJpegBytes(encoded(gradient(1200, 1600)), kFaceJpegMaxBytes, &attempts);
        QVERIFY(jpeg);
        QCOMPARE(attempts.size(), 1);
        // The search starts at the highest quality, 88, and stops at the first result within the
        // limit.
        QCOMPARE(attempts.at(0).quality, 88);
        QCOMPARE(attempts.at(0).size, QSize(480, 640));
        // Decoding the result checks the picture itself and not only the size that the attempt
        // reports.
        const QImage back = QImage::fromData(*jpeg);
        QCOMPARE(back.size(), QSize(480, 640));
        // Bilinear, not nearest: the gradient's middle keeps its shade.
        QVERIFY(qAbs(qRed(back.pixel(240, 320)) - 128) <= 4);
    }

    void noiseGetsTheLastReduction()
    {
        // Colour noise of 480 x 640 fits the terminal's limit at quality 56; a tighter limit fails all six.
        constexpr qsizetype limit = 60'000;
        QList<FaceJpegAttempt> attempts;
        const std::optional<QByteArray> jpeg = prepareFaceJpegBytes(encoded(noise(480, 640)), limit, &attempts);
        QCOMPARE(attempts.size(), 7);
        // Quality falls by 8 from 88 to 48 at full size. The seventh try uses a smaller picture
        // and goes back up to 65.
        const QList<int> qualities {88, 80, 72, 64, 56, 48, 65};
        for (int i = 0; i < attempts.size(); ++i)
            QCOMPARE(attempts.at(i).quality, qualities.at(i));
        // The first six must all be over the limit, since the search would have ended at one that
        // fits.
        for (int i = 0; i < 6; ++i)
            QVERIFY(attempts.at(i).bytes > limit);
        // Both sides shrink to three quarters: 480 to 360 and 640 to 480.
        QCOMPARE(attempts.last().size, QSize(360, 480));
        // The byte count of the last try depends on the JPEG encoder, so the test fixes only the
        // rule: there is a result exactly when that try fits.
        QCOMPARE(jpeg.has_value(), attempts.last().bytes <= limit);
    }

    void noReductionBelowItsFloor()
    {
        QList<FaceJpegAttempt> attempts;
        // 480 x 300 is under the 320 floor of the last reduction: six tries, then none.
        QCOMPARE(prepareFaceJpegBytes(encoded(noise(480, 300)), 1000, &attempts), std::nullopt);
        // When no try fits, the caller gets nothing rather than a JPEG over the limit.
        QCOMPARE(attempts.size(), 6);
    }

    void undecodableBytesGiveNone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("not an image");
        // Forty bytes keep the JPEG signature but not a whole picture, so recognising the format
        // is not enough to accept the data.
        QTest::newRow("cut JPEG") << encoded(gradient(64, 64), "JPEG").left(40);
        QTest::newRow("empty") << QByteArray();
    }

    void undecodableBytesGiveNone()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(prepareFaceJpegBytes(bytes), std::nullopt);
    }

    void storedFaceGoesWithThePush()
    {
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        const QByteArray photo = encoded(gradient(1200, 1600), "JPEG");
        // One responder plays three roles: the file store, the branch configuration and the queue.
        // The photo is captured by reference and was created before the push starts.
        api.setResponder([&](const ScriptedHttpPeer::Request &request) {
            // The push is given the path without a leading slash, so this exact match also proves
            // that a relative path is resolved against the server's address.
            if (request.target == "/uploads/face.jpg") {
                ScriptedHttpPeer::Answer answer;
                answer.headers = {{"Content-Type", "image/jpeg"}};
                answer.body = photo;
                return answer;
            }
            if (request.target.endsWith("/aiface-sync-config"))
                return jsonAnswer(200, R"({"lan_ip": ""})");
            return jsonAnswer(200, R"({"queued_commands": 2})");
        });
        const AifacePushResult result
            = awaitTask(_service.pushEmployeeWithStoredFace(u"b1"_s, u"12"_s, u"uploads/face.jpg"_s, u" علي "_s));
        // The flag true says that the image went along; the checks below confirm it from the
        // request itself.
        QCOMPARE(result, AifacePushResult::queued(true));
        // The photo must be the first request, ahead of the configuration.
        const ScriptedHttpPeer::Request download = api.requests().at(0);
        QCOMPARE(download.method, QByteArray("GET"));
        // The download is a plain GET and must carry no session credentials.
        QVERIFY(!download.hasHeader("Authorization") && !download.hasHeader("Cookie"));
        // The body is parsed rather than compared as text because the encoded image inside it
        // depends on the JPEG encoder.
        const auto body = nlohmann::ordered_json::parse(queueBody(api).toStdString());
        QCOMPARE(QString::fromStdString(body["full_name"]), u"علي"_s);
        const QImage sent = QImage::fromData(
            QByteArray::fromBase64(QByteArray::fromStdString(body["image_base64"].get<std::string>())));
        // The photo stored at 1200 x 1600 arrives at 480 x 640, so what is sent is the prepared
        // picture and not the downloaded file.
        QCOMPARE(sent.size(), QSize(480, 640));
    }

    // A photo that is missing, unreadable or too large costs only the image: the employee's data
    // is still queued, and no warning is written.
    void faceThatCannotBeUsedGivesAPushWithoutImage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<bool>("logged");
        QTest::newRow("404: no log line") << 404 << QByteArray("{}") << false;
        QTest::newRow("not an image") << 200 << QByteArray("<html>") << false;
        // 11 * 1024 * 1024 is 11,534,336 bytes, above ten megabytes by either way of counting.
        QTest::newRow("over 10 MB") << 200 << QByteArray(11 * 1024 * 1024, 'x') << false;
    }

    void faceThatCannotBeUsedGivesAPushWithoutImage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, photo);
        QFETCH(bool, logged);
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        api.setResponder([&](const ScriptedHttpPeer::Request &request) {
            if (request.target.startsWith("/uploads/"))
                return jsonAnswer(status, photo);
            if (request.target.endsWith("/aiface-sync-config"))
                return jsonAnswer(200, "{}");
            return jsonAnswer(200, R"({"queued_commands": 1})");
        });
        // This has to be set before the push, because it acts only on warnings that are written
        // afterwards.
        if (!logged)
            QTest::failOnWarning(QRegularExpression(u"aiface push"_s));
        const AifacePushResult result
            = awaitTask(_service.pushEmployeeWithStoredFace(u"b1"_s, u"12"_s, u"/uploads/face.jpg"_s, u"علي"_s));
        QCOMPARE(result, AifacePushResult::queued(false));
        // The key must be absent altogether; an empty image value would fail here as well.
        QVERIFY(!queueBody(api).contains("image_base64"));
    }

    void failedFirstAttemptIsLoggedAndRetriedWithoutImage()
    {
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        answerAsServer(api);
        // Nothing listens on port 1: the download fails.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^aiface push \\(fetch face\\) failed, try server: .+\n"_s));
        // A full URL is fetched as it stands instead of being resolved against the server. The
        // warning announced above must appear during this call, otherwise the test fails.
        const AifacePushResult result = awaitTask(
            _service.pushEmployeeWithStoredFace(u"b1"_s, u"12"_s, u"http://127.0.0.1:1/face.jpg"_s, u"علي"_s));
        // A failed connection ends like a missing photo, with the data queued and no image; the
        // difference is the warning.
        QCOMPARE(result, AifacePushResult::queued(false));
    }

    void againstTheStandIn()
    {
        testsupport::DevServerFixture server;
        ApiTestEnvironment env(server.baseUrl());
        // The development server needs a signed-in session, which the scripted peers above do
        // without.
        env.signInAs(server, "org_admin");
        const QString branch = QString::fromStdString(testsupport::DevServerHttp(server).demoBranchId(true));
        // The stand-in answers 404 for an upload it does not hold.
        QTest::failOnWarning(QRegularExpression(u"aiface push"_s));
        // The whole path runs against real routes here: the photo is not found, the branch has a
        // configuration, and the queue takes the push without an image.
        const AifacePushResult result = awaitTask(_service.pushEmployeeWithStoredFace(
            branch, u"12"_s, u"/uploads/employee_face-00000000-0000-0000-0000-000000000000.jpg"_s, u"علي"_s));
        QCOMPARE(result, AifacePushResult::queued(false));
    }

    void messages_data()
    {
        QTest::addColumn<AifacePushResult>("result");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("kurdish");
        QTest::newRow("face sent") << AifacePushResult::queued(true)
                                   << u"تم إرسال بيانات الموظف وصورة الوجه إلى جهاز البصمة"_s
                                   << u"زانیاری فەرمانبەر و وێنەی ڕوو نێردرا بۆ ئامێری پەنجە"_s;
        QTest::newRow("queued without face: no word of an image sent")
            << AifacePushResult::queued(false)
            << u"تم إرسال بيانات الموظف إلى الجهاز. لم تُرفع الصورة عن بُعد على هذا الجهاز."_s
            << u"زانیاری فەرمانبەر نێردرا. وێنە لە دوورەوە بۆ ئەم ئامێرە بار نەکرا."_s;
        // The members are given by position, so a change in their order would silently alter this
        // row. Unlike the queued(false) row above, its text does say that the picture was sent.
        QTest::newRow("queued on server only")
            << AifacePushResult {false, false, false, true, std::nullopt}
            << u"تم إرسال البيانات والصورة إلى السيرفر. سيتلقى جهاز البصمة الأوامر عند اتصاله بالإنترنت خلال دقائق."_s
            << u"زانیاری و وێنە نێردرا بۆ سێرڤەر. ئامێری پەنجە فەرمانەکان وەردەگرێت کاتێک بە ئینتەرنێت دەبەسترێتەوە."_s;
        QTest::newRow("invalid number") << AifacePushResult::skipped(AifacePushSkipReason::invalidEnrollId)
                                        << u"رقم الموظف يجب أن يكون رقماً ليتطابق مع الجهاز (enrollid)"_s
                                        << u"ژمارەی فەرمانبەر دەبێت ژمارە بێت بۆ گونجاندن لەگەڵ ئامێر (enrollid)"_s;
        QTest::newRow("no configuration") << AifacePushResult::skipped(AifacePushSkipReason::noTerminalConfig)
                                          << u"لم يُضبط جهاز البصمة لهذا الفرع (IP وكلمة المرور)"_s
                                          << u"ئامێری پەنجە بۆ ئەم لقە ڕێکخراو نییە (IP و وشەی نهێنی)"_s;
        QTest::newRow("device error")
            << AifacePushResult::skipped(AifacePushSkipReason::deviceError)
            << u"تعذر الاتصال بجهاز البصمة. تأكد أن الهاتف والجهاز على نفس WiFi، وأن عنوان IP الجهاز محدّث في إعدادات جهاز البصمة للفرع."_s
            << u"پەیوەندی بە ئامێری پەنجە نەکرا. دڵنیابە مۆبایل و ئامێر لە هەمان WiFi‑دان و ناونیشانی IP لە ڕێکخستنی ئامێردا نوێکراوەتەوە."_s;
    }

    void messages()
    {
        QFETCH(AifacePushResult, result);
        QFETCH(QString, arabic);
        QFETCH(QString, kurdish);
        // False selects Arabic and true Kurdish. The message is built inside the callback because
        // the language is in force only while that runs.
        QCOMPARE(testsupport::inLanguage(false, [&] { return aifacePushUserMessage(result); }), arabic);
        QCOMPARE(testsupport::inLanguage(true, [&] { return aifacePushUserMessage(result); }), kurdish);
    }
};

// No GUI application is needed: QImage encodes and decodes with a core application alone.
QTEST_GUILESS_MAIN(AifaceTerminalPushServiceTest)
#include "tst_aiface_terminal_push_service.moc"
