/*
 * Keeps one fractional position and derives the geometry and visibility of its pages from it.
 * Adding a page, setting the position and resizing all end in _place, and an animation works by
 * calling setPosition on each tick.
 */
#include "widget/slide_pager.h"

#include <QVariantAnimation>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

SlidePager::SlidePager(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"slidePager"_s);
}

SlidePager::~SlidePager() = default;

void SlidePager::addPage(QWidget *page)
{
    page->setParent(this);
    _pages.append(page);
    // Changing the parent hides a widget, so this also shows the page again if it is in view.
    _place();
}

void SlidePager::setPosition(double position)
{
    _position = position;
    _place();
    Q_EMIT positionChanged(position);
}

QVariantAnimation *SlidePager::animateTo(int index, int durationMs, const QEasingCurve &curve)
{
    // One animation is reused for each slide. Stopped midway, it starts again from the current
    // _position, so a new target causes no jump. Connections a caller makes on the returned object
    // remain for later slides.
    if (_animation)
        _animation->stop();
    else {
        _animation = new QVariantAnimation(this);
        _animation->setObjectName(u"slidePagerAnimation"_s);
        connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setPosition(value.toDouble()); });
    }
    _animation->setDuration(durationMs);
    _animation->setEasingCurve(curve);
    _animation->setStartValue(_position);
    _animation->setEndValue(double(index));
    _animation->start();
    return _animation;
}

void SlidePager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _place();
}

void SlidePager::_place()
{
    const int width = this->width();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    for (int index = 0; index < _pages.size(); ++index) {
        const double offset = index - _position;
        QWidget *page = _pages.at(index);
        // Pages wholly out of view are hidden, so they cost nothing to paint.
        page->setVisible(std::abs(offset) < 1.0);
        // With width 400 at position 1.5, pages 1 and 2 lie at -200 and 200, or at 200 and -200 in
        // right-to-left.
        const int x = qRound((rightToLeft ? -offset : offset) * width);
        page->setGeometry(x, 0, width, height());
    }
}

} // namespace corvantile

#include "moc_slide_pager.cpp"
