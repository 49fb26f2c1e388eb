#pragma once

#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// A face photo as the server takes it: JPEG, then standard base64 without line breaks. Everything stays in
// memory; nothing is written to a file.
[[nodiscard]] QString facePhotoBase64(const QImage &photo);
// The same on a worker thread, so that the UI thread keeps drawing.
[[nodiscard]] QCoro::Task<QString> encodeFacePhotoBase64(QImage photo);

} // namespace corvantile
