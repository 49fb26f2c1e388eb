/*
 * Sends an employee's number, name and optional face photo to the server, which queues them for
 * the branch terminal. The stored-face entry point downloads the photo and hands it to the device
 * push, which checks its input, reads the configuration, prepares the image on a pool thread and
 * queues the push. A missing configuration, an unusable number or a push that was not queued comes
 * back as a skipped result, while exceptions are passed on to the caller.
 */
#include "service_layer/aiface_terminal_push_service.h"

#include "core/display_message.h"
#include "core/resolved_upload_url.h"
#include "platform/network_kit.h"
#include "service_layer/face_jpeg.h"

#include <QFuture>
#include <QLoggingCategory>
#include <QPromise>
#include <QThreadPool>

#include <qcoro/qcorofuture.h>

#include <memory>
#include <stdexcept>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcAifacePush, "corvantile.aiface.push")

constexpr qsizetype kAliasMaxLength = 32;

enum class Download { ok, notOk, tooLarge };

struct FaceDownload
{
    Download outcome = Download::notOk;
    QByteArray body;
};

// A plain GET on a session of its own: no token, no cookies, no cache on disk (a face photo is biometric data).
QCoro::Task<FaceDownload> downloadFace(QUrl url)
{
    using Failure = platform::HttpAnswer::Failure;
    const std::unique_ptr<platform::HttpSession> network = platform::makeHttpSession();
    platform::HttpRequest request;
    request.url = std::move(url);
    request.cookies = false;
    request.cache = platform::HttpRequest::Cache::networkOnly;
    request.limit = AifaceTerminalPushService::kFaceDownloadLimit;
    request.maxAnswerBytes = AifaceTerminalPushService::kFaceDownloadMaxBytes;
    platform::HttpAnswer reply = co_await network->send(std::move(request));
    if (reply.failure == Failure::cancelled)
        throw std::runtime_error("face download cancelled");
    // An oversized photo is an outcome and not an exception, so the caller goes on without the
    // photo and logs no warning.
    if (reply.failure == Failure::tooLarge)
        co_return FaceDownload {Download::tooLarge, {}};
    if (reply.failure == Failure::timedOut)
        throw std::runtime_error("face download timed out after 45 s");
    if (reply.status >= 200 && reply.status <= 299 && reply.failure == Failure::none)
        co_return FaceDownload {Download::ok, std::move(reply.body)};
    // Status 0 stands for a request that got no HTTP answer. An answer outside 200 to 299, such as
    // 404, becomes notOk below.
    if (reply.status == 0)
        throw std::runtime_error(reply.failureText.toStdString());
    co_return FaceDownload {Download::notOk, {}};
}

// Decoding, resizing and encoding take far longer than a frame for a camera photo.
QCoro::Task<std::optional<QByteArray>> prepareOffThread(QByteArray bytes)
{
    // The pool task shares ownership of the promise, so the promise stays valid for the worker
    // even if this coroutine is destroyed while the photo is still being prepared.
    auto promise = std::make_shared<QPromise<std::optional<QByteArray>>>();
    QFuture<std::optional<QByteArray>> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, bytes = std::move(bytes)] {
        promise->addResult(prepareFaceJpegBytes(bytes));
        promise->finish();
    });
    co_return co_await future;
}

} // namespace

std::optional<qint64> AifaceTerminalPushService::resolveEnrollId(const QString &employeeNumber)
{
    const QString text = employeeNumber.trimmed();
    bool ok = false;
    qint64 value = 0;
    const bool negative = text.startsWith(u'-');
    const QString digits = text.startsWith(u'+') || negative ? text.mid(1) : text;
    // Hexadecimal is accepted after an optional plus sign: "+0x1F" gives 31. A bare "0x" is too
    // short for this branch and then fails as a decimal number.
    if (digits.startsWith(u"0x"_s, Qt::CaseInsensitive) && digits.size() > 2)
        value = digits.mid(2).toLongLong(&ok, 16);
    else if (!digits.isEmpty() && digits.front().isDigit())
        value = digits.toLongLong(&ok, 10);
    // A number too large for 64 bits leaves ok false. So "007" gives 7, while "0", "-5" and "12a"
    // give none.
    if (!ok || negative || value < 1)
        return std::nullopt;
    return value;
}

QString AifaceTerminalPushService::aliasFromEmployeeNumber(const QString &employeeNumber)
{
    return employeeNumber.trimmed().left(kAliasMaxLength);
}

QCoro::Task<AifacePushResult> AifaceTerminalPushService::pushEmployeeWithStoredFace(
    QString branchId, QString employeeNumber, QString faceImagePath, QString displayName) const
{
    const QString name = displayName.trimmed();
    const std::optional<QString> url = resolvedUploadUrl(faceImagePath);
    if (url && !url->isEmpty()) {
        // C++ does not allow co_await inside a catch handler, so the handler only stores the
        // exception and the second attempt runs after it.
        std::exception_ptr failure;
        const char *step = "download";
        try {
            const FaceDownload face = co_await downloadFace(QUrl(*url));
            if (face.outcome == Download::ok) {
                // Changed before the push so that the warning tells a failed push from a failed
                // download.
                step = "push with image";
                // A skipped result from this push is returned as it is; only an exception leads on
                // to the attempt without the photo.
                co_return co_await pushEmployeeToDevice(branchId, employeeNumber, name, face.body);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            qCWarning(lcAifacePush).noquote()
                << "aiface push (fetch face) failed, try server:" << displayMessage(failure)
                << "\n    at pushEmployeeWithStoredFace," << step;
    }
    co_return co_await pushEmployeeToDevice(branchId, employeeNumber, name);
}

QCoro::Task<AifacePushResult> AifaceTerminalPushService::pushEmployeeToDevice(
    QString branchId, QString employeeNumber, QString displayName, std::optional<QByteArray> imageBytes) const
{
    if (branchId.trimmed().isEmpty())
        co_return AifacePushResult::skipped(AifacePushSkipReason::noTerminalConfig);
    // The number is only checked here; the server receives the text as it was given, not the
    // parsed value.
    if (!resolveEnrollId(employeeNumber))
        co_return AifacePushResult::skipped(AifacePushSkipReason::invalidEnrollId);
    const std::optional<AifaceSyncConfig> config = co_await _fingerprint.fetchAifaceSyncConfig(branchId);
    const QString trimmedName = displayName.trimmed();
    // A blank name is replaced by the first 32 characters of the trimmed employee number.
    const QString name = trimmedName.isEmpty() ? aliasFromEmployeeNumber(employeeNumber) : trimmedName;
    std::optional<QByteArray> jpeg;
    if (imageBytes && !imageBytes->isEmpty())
        jpeg = co_await prepareOffThread(*imageBytes);
    if (!config)
        co_return AifacePushResult::skipped(AifacePushSkipReason::noTerminalConfig);
    std::optional<QString> base64;
    if (jpeg)
        base64 = QString::fromLatin1(jpeg->toBase64());
    const bool queued = co_await _fingerprint.queueEmployeePushToTerminal(branchId, employeeNumber, name, base64);
    if (!queued)
        co_return AifacePushResult::skipped(AifacePushSkipReason::deviceError);
    // The face flag follows the prepared image, not the bytes passed in, so a photo that could not
    // be prepared is reported as not sent.
    co_return AifacePushResult::queued(jpeg.has_value());
}

} // namespace corvantile
