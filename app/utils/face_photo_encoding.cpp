/*
 * Encodes an image as JPEG in memory and then as base64 text. The coroutine form runs the same
 * function on the global thread pool and passes the text back through a promise.
 */
#include "utils/face_photo_encoding.h"

#include <QBuffer>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <qcoro/qcorofuture.h>

#include <memory>

namespace corvantile {

namespace {

constexpr int kJpegQuality = 90;

} // namespace

QString facePhotoBase64(const QImage &photo)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A failed save, as for a null image, gives an empty string.
    if (!photo.save(&buffer, "JPEG", kJpegQuality))
        return {};
    return QString::fromLatin1(jpeg.toBase64());
}

QCoro::Task<QString> encodeFacePhotoBase64(QImage photo)
{
    // Shared because QPromise is move-only, while the pool's callable may have to be copyable.
    auto promise = std::make_shared<QPromise<QString>>();
    QFuture<QString> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, photo = std::move(photo)] {
        promise->addResult(facePhotoBase64(photo));
        promise->finish();
    });
    co_return co_await future;
}

} // namespace corvantile
