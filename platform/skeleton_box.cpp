/*
 * Paints a rounded placeholder with the brush of a shared effect. The box is attached to that
 * effect from construction to destruction and passes on its visibility changes, which decide
 * whether the animation runs.
 */
#include "platform/skeleton_box.h"

#include "platform/shimmer_effect.h"

#include <QPainter>

#include <algorithm>

namespace platform {

SkeletonBox::SkeletonBox(ShimmerEffect *effect, double radius, QWidget *parent)
    : QWidget(parent)
    , _effect(effect)
    , _radius(radius)
{
    setAttribute(Qt::WA_NoSystemBackground);
    if (_effect)
        _effect->_attach(this);
}

SkeletonBox::~SkeletonBox()
{
    // The pointer is null if the effect was destroyed first.
    if (_effect)
        _effect->_detach(this);
}

void SkeletonBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_effect)
        _effect->_updateRunning();
}

void SkeletonBox::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (_effect)
        _effect->_updateRunning();
}

void SkeletonBox::paintEvent(QPaintEvent *)
{
    ++_paintCount;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_effect ? _effect->brushFor(this) : QBrush(QColor(0xF1, 0xF5, 0xF9)));
    const QRectF box(rect());
    // Half the height is the upper limit: at height 12, a radius of 8 becomes 6, as does a
    // negative one.
    const double radius = _radius < 0 ? box.height() / 2 : std::min(_radius, box.height() / 2);
    painter.drawRoundedRect(box, radius, radius);
}

} // namespace platform

#include "moc_skeleton_box.cpp"
