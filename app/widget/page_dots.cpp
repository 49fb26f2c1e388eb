/*
 * Draws a row of bars whose widths and colours both come from one number per bar, its share of
 * being current. While a change runs, the animation moves _progress from 0 to 1, and each step
 * repaints with dotWidth() and dotColor() worked out afresh. The indices are fixed at
 * construction, so a new current bar takes a new widget that is told the previous one.
 */
#include "widget/page_dots.h"

#include "utils/app_colors.h"

#include "platform/view_environment.h"

#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

double units(double v)
{
    return platform::ViewEnvironment::instance().scale().w(v);
}

constexpr double kShort = 8;
constexpr double kLong = 28;
constexpr double kHeight = 8;
constexpr double kMargin = 4;

} // namespace

PageDots::PageDots(int count, int current, int previous, QWidget *parent)
    : QWidget(parent)
    , _count(count)
    , _current(current)
    , _previous(previous)
{
    setObjectName(u"pageDots"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (previous == current)
        return;
    // The member starts at 1, the finished state, which the return above keeps; an animated row
    // starts with the previous bar still long.
    _progress = 0;
    _animation = new QVariantAnimation(this);
    _animation->setObjectName(u"pageDotsAnimation"_s);
    _animation->setDuration(kAnimationMs);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _progress = value.toDouble();
        update();
    });
    _animation->start();
}

PageDots::~PageDots() = default;

// At a progress of 0.25 the current bar has 0.25, the previous one 0.75 and the others 0, so what
// one bar loses the other gains.
double PageDots::_share(int index) const
{
    double share = 0;
    if (index == _current)
        share += _progress;
    if (index == _previous)
        share += 1 - _progress;
    return share;
}

double PageDots::dotWidth(int index) const
{
    return units(kShort + (kLong - kShort) * _share(index));
}

QColor PageDots::dotColor(int index) const
{
    return AppColors::mix(AppColors::primaryLight(), AppColors::primary(), _share(index));
}

QSize PageDots::sizeHint() const
{
    // Three bars take 28 + 2 * 8 + 3 * 2 * 4 = 68 design units.
    const double width = units(kLong) + (_count - 1) * units(kShort) + _count * 2 * units(kMargin);
    return {qCeil(width), qCeil(units(kHeight))};
}

void PageDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    double total = 0;
    for (int index = 0; index < _count; ++index)
        total += dotWidth(index) + 2 * units(kMargin);
    const double height = units(kHeight);
    const double top = (this->height() - height) / 2;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // The first bar sits at the start: the right in a right-to-left layout.
    double x = rightToLeft ? (width() + total) / 2 : (width() - total) / 2;
    for (int index = 0; index < _count; ++index) {
        const double bar = dotWidth(index);
        const double step = bar + 2 * units(kMargin);
        // x is the right edge of the bar's step in a right-to-left layout and the left edge
        // otherwise.
        const double left = rightToLeft ? x - step + units(kMargin) : x + units(kMargin);
        painter.setBrush(dotColor(index));
        painter.drawRoundedRect(QRectF(left, top, bar, height), height / 2, height / 2);
        x += rightToLeft ? -step : step;
    }
}

} // namespace corvantile

#include "moc_page_dots.cpp"
