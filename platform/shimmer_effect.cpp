/*
 * Moves one highlight band over a page and repaints its placeholders on each timer tick. Boxes
 * attach, detach and report being shown or hidden; those calls and the page's own show and hide
 * events lead to _updateRunning, which starts or stops the timer. When a box paints, it asks
 * brushFor for its gradient, placed by the current phase.
 */
#include "platform/shimmer_effect.h"

#include "platform/manual_timers.h"
#include "platform/skeleton_box.h"
#include "platform/timer.h"

#include <QBrush>
#include <QEvent>
#include <QLinearGradient>
#include <QWidget>

namespace platform {

ShimmerEffect::ShimmerEffect(QWidget *page)
    : QObject(page)
    , _page(page)
    , _timer(new Timer(this))
{
    _monotonic.start();
    connect(_timer, &Timer::timeout, this, &ShimmerEffect::_tick);
    if (_page)
        _page->installEventFilter(this);
}

ShimmerEffect::~ShimmerEffect() = default;

void ShimmerEffect::setColours(const QColor &base, const QColor &highlight)
{
    _base = base;
    _highlight = highlight;
}

qint64 ShimmerEffect::_now() const
{
    if (const ManualTimers *manual = ManualTimers::active())
        return manual->elapsedMs();
    return _monotonic.elapsed();
}

double ShimmerEffect::phase() const
{
    // Time from earlier runs is added to the current one, so the band resumes where it stopped:
    // 1500 ms before and 700 ms now make 2200, which is 200 into the period, phase 0.1.
    const qint64 elapsed = _elapsedBeforeStop + (isRunning() ? _now() - _startedAt : 0);
    const qint64 period = kPeriod.count();
    // The second modulo keeps a negative elapsed time in range: -300 becomes 1700.
    return static_cast<double>(((elapsed % period) + period) % period) / static_cast<double>(period);
}

bool ShimmerEffect::isRunning() const
{
    return _timer->isActive();
}

QBrush ShimmerEffect::brushFor(const QWidget *placeholder) const
{
    const QWidget *surface = _page ? _page : placeholder;
    const QPointF origin = placeholder->mapTo(surface, QPointF(0, 0));
    const double width = surface->width();
    const double height = surface->height();
    // The band slides from half a width before the surface to half a width past it.
    const double shift = width * (-0.5 + 2.0 * phase());
    // Subtracting the origin turns page coordinates into the box's own, which lines up the band
    // across boxes.
    QLinearGradient band(QPointF(shift, 0.35 * height) - origin, QPointF(shift + width, 0.65 * height) - origin);
    band.setColorAt(0.1, _base);
    band.setColorAt(0.3, _highlight);
    band.setColorAt(0.4, _base);
    return band;
}

bool ShimmerEffect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _page && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        _updateRunning();
    return QObject::eventFilter(watched, event);
}

void ShimmerEffect::_attach(SkeletonBox *box)
{
    _boxes.append(box);
    _updateRunning();
}

void ShimmerEffect::_detach(SkeletonBox *box)
{
    _boxes.removeAll(box);
    // Also drops entries whose box has since been destroyed.
    _boxes.removeAll(nullptr);
    _updateRunning();
}

void ShimmerEffect::_updateRunning()
{
    bool wanted = _page && _page->isVisible();
    if (wanted) {
        wanted = false;
        for (const QPointer<SkeletonBox> &box : std::as_const(_boxes))
            wanted = wanted || (box && box->isVisible());
    }
    // Leaving early keeps a second visible box from resetting _startedAt in mid-run.
    if (wanted == isRunning())
        return;
    if (wanted) {
        _startedAt = _now();
        _timer->start(kFrame);
    } else {
        _elapsedBeforeStop += _now() - _startedAt;
        _timer->stop();
    }
}

void ShimmerEffect::_tick()
{
    for (const QPointer<SkeletonBox> &box : std::as_const(_boxes)) {
        if (box && box->isVisible())
            box->update();
    }
}

} // namespace platform

#include "moc_shimmer_effect.cpp"
