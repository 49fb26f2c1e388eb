/*
 * Shows a round avatar inside a coloured ring with a glow. The constructor sizes the widget and,
 * if the path resolves to an address, places a child image widget within the ring. paintEvent
 * draws the ring, and the person as well when there is no such child.
 */
#include "view/settings/eom_ring_avatar.h"

#include "core/resolved_upload_url.h"
#include "view/settings/eom_row_painter.h"
#include "widget/cached_net_image.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace corvantile {

EomRingAvatar::EomRingAvatar(const std::optional<QString> &profileImagePath, const Look &look, QWidget *parent)
    : QWidget(parent)
    , _look(look)
{
    // Rounded up so that the ring fits in whole pixels: a width of 2.5 reserves 3 on each side,
    // making a diameter of 108 a widget of 114.
    const int ring = static_cast<int>(std::ceil(_look.ringWidth));
    setFixedSize(_look.diameter + 2 * ring, _look.diameter + 2 * ring);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    QColor glow = _look.ring;
    glow.setAlphaF(0.35F);
    shadow->setColor(glow);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
    if (const std::optional<QString> url = resolvedUploadUrl(profileImagePath)) {
        CachedNetImage::Options options;
        options.circular = true;
        options.ringColor = _look.ring;
        const QColor person = _look.person;
        const QColor ground = _look.ground;
        const int diameter = _look.diameter;
        // Captures copies of the look's values, so the callback does not depend on this widget
        // still being there.
        options.errorElement = [person, ground, diameter](QWidget *errorParent) -> QWidget * {
            // No path and a ring width of 0 give a bare person of exactly the photo's size. Its
            // own glow is then removed, since this widget already has one.
            auto *fallback = new EomRingAvatar(std::nullopt, {diameter, 0, person, person, ground}, errorParent);
            fallback->setGraphicsEffect(nullptr);
            return fallback;
        };
        auto *photo = new CachedNetImage(*url, QSize(_look.diameter, _look.diameter), options, this);
        photo->setObjectName(u"avatarPhoto"_s);
        photo->move(ring, ring);
        _photo = photo;
    }
}

EomRingAvatar::~EomRingAvatar() = default;

void EomRingAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int ring = static_cast<int>(std::ceil(_look.ringWidth));
    const QRect inner(ring, ring, _look.diameter, _look.diameter);
    if (!_photo)
        EomRowPainter::paintAvatar(painter, inner, QImage(), 0, _look.person, _look.ground);
    // Checked because a QPen of width 0 still draws a one pixel line.
    if (_look.ringWidth > 0) {
        painter.setPen(QPen(_look.ring, _look.ringWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so moving in by half its width keeps the outer edge within
        // the widget.
        const double half = _look.ringWidth / 2;
        painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

} // namespace corvantile

#include "moc_eom_ring_avatar.cpp"
