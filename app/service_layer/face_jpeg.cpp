/*
 * Shrinks a face picture to fixed maximum dimensions and encodes it as a JPEG within a byte limit.
 * The picture is decoded, converted to RGB32 and resampled once, then encoded at falling qualities
 * until a result fits. If none does, one smaller version is tried before giving up. An optional
 * list records each encoding attempt.
 */
#include "service_layer/face_jpeg.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace corvantile {

namespace {

// Tried in this order, so the first result that fits has the highest listed quality.
constexpr std::array kQualities = {88, 80, 72, 64, 56, 48};
constexpr double kLastReduction = 0.75;
constexpr int kLastQuality = 65;
constexpr int kLastMinWidth = 240;
constexpr int kLastMinHeight = 320;

int roundedWithin(double value, int low, int high)
{
    return std::clamp(static_cast<int>(std::lround(value)), low, high);
}

// Bilinear resampling with pixel centres aligned; the source is RGB32.
QImage bilinear(const QImage &source, QSize target)
{
    if (source.size() == target)
        return source;
    QImage out(target, QImage::Format_RGB32);
    const int sw = source.width();
    const int sh = source.height();
    const int tw = target.width();
    // Column taps and weights (8-bit fixed point), shared by every row.
    std::vector<int> x0(tw);
    std::vector<int> x1(tw);
    std::vector<int> wx(tw);
    const double xScale = double(sw) / tw;
    for (int x = 0; x < tw; ++x) {
        // Maps the target pixel centre back to the source. Going from 4 to 2 columns, x = 0 gives
        // 0.5 * 2 - 0.5 = 0.5: columns 0 and 1, weight 128 each. The clamp keeps edge pixels
        // inside the image.
        const double sx = std::clamp((x + 0.5) * xScale - 0.5, 0.0, double(sw - 1));
        x0[x] = int(sx);
        x1[x] = std::min(x0[x] + 1, sw - 1);
        wx[x] = qRound((sx - x0[x]) * 256);
    }
    const double yScale = double(sh) / target.height();
    for (int y = 0; y < target.height(); ++y) {
        const double sy = std::clamp((y + 0.5) * yScale - 0.5, 0.0, double(sh - 1));
        const int y0 = int(sy);
        const int wy = qRound((sy - y0) * 256);
        const auto *row0 = reinterpret_cast<const QRgb *>(source.constScanLine(y0));
        const auto *row1 = reinterpret_cast<const QRgb *>(source.constScanLine(std::min(y0 + 1, sh - 1)));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < tw; ++x) {
            const QRgb a = row0[x0[x]];
            const QRgb b = row0[x1[x]];
            const QRgb c = row1[x0[x]];
            const QRgb d = row1[x1[x]];
            const int fx = wx[x];
            const auto mix = [fx, wy](int p, int q, int r, int s) {
                const int top = p * (256 - fx) + q * fx;
                const int bottom = r * (256 - fx) + s * fx;
                // The weights of both directions multiply to 65536, hence the shift by 16; adding
                // 32768 rounds to nearest.
                return (top * (256 - wy) + bottom * wy + 32768) >> 16;
            };
            line[x] = qRgb(mix(qRed(a), qRed(b), qRed(c), qRed(d)), mix(qGreen(a), qGreen(b), qGreen(c), qGreen(d)),
                mix(qBlue(a), qBlue(b), qBlue(c), qBlue(d)));
        }
    }
    return out;
}

QByteArray encodeJpeg(const QImage &image, int quality, QList<FaceJpegAttempt> *attempts)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // Failure is reported as an empty array, which callers must check: 0 bytes would pass any size
    // limit.
    if (!writer.write(image))
        bytes.clear();
    if (attempts)
        attempts->append({image.size(), quality, bytes.size()});
    return bytes;
}

} // namespace

QSize fitFaceWithin(int width, int height)
{
    if (width < 1 || height < 1)
        return {kFaceJpegMaxWidth, kFaceJpegMaxHeight};
    // The tighter side sets the scale for both, keeping the proportions; smaller pictures are not
    // enlarged.
    const double scale = std::min(double(kFaceJpegMaxWidth) / width, double(kFaceJpegMaxHeight) / height);
    if (scale >= 1)
        return {width, height};
    return {roundedWithin(width * scale, 1, kFaceJpegMaxWidth), roundedWithin(height * scale, 1, kFaceJpegMaxHeight)};
}

std::optional<QByteArray> prepareFaceJpegBytes(
    const QByteArray &imageBytes, qsizetype maxBytes, QList<FaceJpegAttempt> *attempts)
{
    QByteArray copy = imageBytes;
    QBuffer input(&copy);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    reader.setDecideFormatFromContent(true);
    // This Qt setting is static and applies to the whole process; an image needing more memory
    // fails to read.
    reader.setAllocationLimit(kFaceImageAllocationLimitMb);
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull())
        return std::nullopt;
    // bilinear reads scan lines as QRgb, so it needs 32-bit pixels.
    if (decoded.format() != QImage::Format_RGB32)
        decoded = decoded.convertToFormat(QImage::Format_RGB32);

    const QImage fitted = bilinear(decoded, fitFaceWithin(decoded.width(), decoded.height()));
    // Drops this reference to the full-size pixels before encoding; fitted keeps its own.
    decoded = QImage();
    for (const int quality : kQualities) {
        QByteArray jpeg = encodeJpeg(fitted, quality, attempts);
        if (!jpeg.isEmpty() && jpeg.size() <= maxBytes)
            return jpeg;
    }
    // Also guarantees that the lower bounds below do not exceed the upper ones, as std::clamp
    // requires.
    if (fitted.width() < kLastMinWidth || fitted.height() < kLastMinHeight)
        return std::nullopt;
    // A 300 x 400 picture would shrink to 225 x 300, but the minimums raise it to 240 x 320.
    const QSize reduced(roundedWithin(fitted.width() * kLastReduction, kLastMinWidth, fitted.width()),
        roundedWithin(fitted.height() * kLastReduction, kLastMinHeight, fitted.height()));
    QByteArray jpeg = encodeJpeg(bilinear(fitted, reduced), kLastQuality, attempts);
    if (!jpeg.isEmpty() && jpeg.size() <= maxBytes)
        return jpeg;
    return std::nullopt;
}

} // namespace corvantile
