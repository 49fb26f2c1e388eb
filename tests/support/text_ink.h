#pragma once

#include <QRect>
#include <Qt>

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
// Which half of the two pictures holds the middle of where they differ, on screen (Qt::AlignLeft or
// Qt::AlignRight), or none when they look alike: the side a short text lies on when only that text differs.
[[nodiscard]] Qt::Alignment differenceSide(const QImage &a, const QImage &b);

} // namespace testsupport
