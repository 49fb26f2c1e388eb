/*
 * Keeps a single rendered pixmap and draws it again only when the pixel size, the ratio or the
 * radius differs from the last call, so cards of alternating sizes gain nothing from it.
 */
#include "widget/card_face_cache.h"

#include <QPaintDevice>
#include <QPainter>

namespace corvantile {

CardFaceCache::CardFaceCache(const QColor &fill, const QColor &border)
    : _fill(fill)
    , _border(border)
{ }

void CardFaceCache::paint(QPainter &painter, const QRect &card, int radius) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (QSizeF(card.size()) * ratio).toSize();
    if (_face.size() != pixels || _face.devicePixelRatioF() != ratio || _faceRadius != radius) {
        _faceRadius = radius;
        _face = QPixmap(pixels);
        _face.setDevicePixelRatio(ratio);
        _face.fill(Qt::transparent);
        QPainter face(&_face);
        face.setRenderHint(QPainter::Antialiasing);
        face.setPen(QPen(_border, 1));
        face.setBrush(_fill);
        // The half-pixel inset keeps the border inside the pixmap: at ratio 1 a 100 wide card is
        // stroked from 0.5 to 99.5, which fills whole pixels.
        face.drawRoundedRect(QRectF(QPointF(), QSizeF(card.size())).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    painter.drawPixmap(card.topLeft(), _face);
}

} // namespace corvantile
