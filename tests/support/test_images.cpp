/*
 * Produces one-colour pictures as encoded bytes and counts the pixels in an area that lie near a
 * given colour.
 */
#include "support/test_images.h"

#include <QBuffer>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace testsupport {

std::string encodedImage(const char *format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kEncodedImageColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return bytes.toStdString();
}

int pixelsNear(const QImage &image, const QRect &box, const QColor &colour)
{
    // A box wholly outside the image becomes empty here, and the count stays 0.
    const QRect inside = box.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                + std::abs(pixel.blue() - colour.blue());
            // The channel differences are summed: 7 off in each channel gives 21 and counts, 8 off
            // gives 24 and does not.
            count += distance < 24 ? 1 : 0;
        }
    return count;
}

} // namespace testsupport
