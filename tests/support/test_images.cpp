#include "support/test_images.h"

#include <QBuffer>
#include <QImage>

namespace testsupport {

std::string encodedImage(const char *format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x1e, 0x88, 0x8f));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return bytes.toStdString();
}

} // namespace testsupport
