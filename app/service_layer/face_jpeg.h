#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

#include <optional>

namespace corvantile {

// Limits of the face image that a terminal takes.
inline constexpr int kFaceJpegMaxWidth = 480;
inline constexpr int kFaceJpegMaxHeight = 640;
inline constexpr qsizetype kFaceJpegMaxBytes = 153'600;
// Larger source photos are not decoded (about 64 megapixels of 32-bit pixels).
inline constexpr int kFaceImageAllocationLimitMb = 256;

// One JPEG encoding made on the way, for those who need to know what it cost.
struct FaceJpegAttempt
{
    QSize size;
    int quality = 0;
    qsizetype bytes = 0;
};

// The size an image of w x h is fitted to: within 480 x 640 keeping its shape, never enlarged.
[[nodiscard]] QSize fitFaceWithin(int width, int height);

// The terminal's face JPEG for the bytes of an image file of any common format, or none when they do not decode
// or no encoding gets within maxBytes. Pure and thread-safe: callers run it off the UI thread.
[[nodiscard]] std::optional<QByteArray> prepareFaceJpegBytes(
    const QByteArray &imageBytes, qsizetype maxBytes = kFaceJpegMaxBytes, QList<FaceJpegAttempt> *attempts = nullptr);

} // namespace corvantile
