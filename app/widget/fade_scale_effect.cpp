/*
 * Fades and grows a widget into place: the animation drives _progress from 0 to 1, each step asks
 * for a repaint, and draw turns the value into opacity and scale. finished is passed on when the
 * animation ends.
 */
#include "widget/fade_scale_effect.h"

#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

FadeScaleEffect::FadeScaleEffect(int durationMs, double fromScale, QObject *parent)
    : QGraphicsEffect(parent)
    , _animation(new QVariantAnimation(this))
    , _fromScale(fromScale)
{
    _animation->setDuration(durationMs);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _progress = value.toDouble();
        update();
    });
    connect(_animation, &QVariantAnimation::finished, this, &FadeScaleEffect::finished);
}

FadeScaleEffect::~FadeScaleEffect() = default;

void FadeScaleEffect::start()
{
    _progress = 0;
    _animation->start();
}

bool FadeScaleEffect::isRunning() const
{
    return _animation->state() == QAbstractAnimation::Running;
}

void FadeScaleEffect::draw(QPainter *painter)
{
    // At the end the source is drawn directly, without the detour through a pixmap.
    if (_progress >= 1) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    // With _fromScale 0.9 and _progress 0.5 the scale is 0.95.
    const double scale = _fromScale + (1 - _fromScale) * _progress;
    const QRectF area(offset, pixmap.deviceIndependentSize());
    painter->save();
    painter->setOpacity(painter->opacity() * _progress);
    // Shifts the centre to the origin and back, so the picture grows from its middle.
    painter->translate(area.center());
    painter->scale(scale, scale);
    painter->translate(-area.center());
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

} // namespace corvantile

#include "moc_fade_scale_effect.cpp"
