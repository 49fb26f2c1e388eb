#pragma once

#include <QColor>

#include <string>

class QImage;
class QRect;

namespace testsupport {

// The colour every pixel of encodedImage has.
inline const QColor kEncodedImageColour {0x1e, 0x88, 0x8f};

// A small whole image encoded by Qt in the format ("PNG", "JPEG"), as a camera or file picker would give it.
std::string encodedImage(const char *format, int width = 6, int height = 4);

// How many pixels of the box (clipped to the image) are close to the colour: a picture painted there.
int pixelsNear(const QImage &image, const QRect &box, const QColor &colour);

} // namespace testsupport
