#pragma once

#include <QRect>

class QFont;
class QImage;
class QString;

namespace testsupport {

// The smallest rectangle holding every pixel that two pictures of one size show clearly apart (grey levels more
// than 40 of 255 apart); empty when they look alike or differ in size.
[[nodiscard]] QRect differenceBounds(const QImage &a, const QImage &b);
// The same for two texts drawn whole in the font, black on white with room all round: where the texts differ when
// nothing of either is cut off.
[[nodiscard]] QRect differenceBoundsWhenWhole(const QFont &font, const QString &a, const QString &b);

} // namespace testsupport
