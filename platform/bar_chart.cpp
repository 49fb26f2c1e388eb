/*
 * Draws an animated bar chart with a value axis. New bars become the target and set the scale at
 * once, while the shown values start from what is on screen and move towards the target with each
 * animation step. Painting and bar geometry read the shown values, so they agree at any moment of
 * a change.
 */
#include "platform/bar_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Put before each axis number so that it is laid out left to right in a right-to-left window too.
constexpr QChar kLeftToRightMark(0x200E);

} // namespace

BarChart::Scale BarChart::scaleFor(const QList<double> &values)
{
    double largest = 0;
    for (double value : values)
        largest = std::max(largest, value);
    Scale scale;
    // For a largest value of 10 the top is 12 and the interval ceil(3.33) = 4, giving labels 4 and
    // 8. The 1e-9 below keeps rounding from letting a label in at the top, here 12.
    scale.top = largest > 0 ? 1.2 * largest : 1.0;
    scale.interval = largest > 0 ? std::ceil(largest / 3.0) : 1.0;
    for (double at = scale.interval; at < scale.top - 1e-9; at += scale.interval)
        scale.labels.append(static_cast<int>(std::lround(at)));
    return scale;
}

BarChart::BarChart(QWidget *parent)
    : QWidget(parent)
    , _animation(new QVariantAnimation(this))
{
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(kChangeMs);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double t = value.toDouble();
        for (qsizetype i = 0; i < _shown.size(); ++i) {
            // A bar going from 4 to 10 shows 4 + 6 * 0.5 = 7 at t = 0.5. An index that the old
            // list lacks reads as 0, so an added bar grows from the bottom.
            const double to = std::max(0.0, _target.at(i).value);
            _shown[i] = _from.value(i) + (to - _from.value(i)) * t;
        }
        update();
    });
}

BarChart::~BarChart() = default;

void BarChart::setBars(const ChartSections &bars, const QStringList &labels)
{
    _labels = labels;
    // Unchanged bars only take the new labels; a running animation goes on undisturbed.
    if (bars == _target && !_shown.isEmpty()) {
        update();
        return;
    }
    _animation->stop();
    // Taking the shown values, not the old target, lets a change in mid-animation go on without a
    // jump.
    _from = _shown;
    _target = bars;
    // The shown list must be as long as the target, since the animation step and the painting
    // index both by the same position.
    _shown = QList<double>(bars.size(), 0.0);
    for (qsizetype i = 0; i < _shown.size(); ++i)
        _shown[i] = _from.value(i);
    QList<double> values;
    for (const ChartSection &bar : bars)
        values.append(std::max(0.0, bar.value));
    _scale = scaleFor(values);
    _animation->start();
}

void BarChart::setStyle(const Style &style)
{
    _style = style;
    update();
}

QRectF BarChart::_plotArea() const
{
    return QRectF(rect()).adjusted(_style.valueAxisWidth, 0, 0, -_style.labelAxisHeight);
}

QRectF BarChart::barRect(int index) const
{
    if (index < 0 || index >= _shown.size())
        return {};
    const QRectF plot = _plotArea();
    const auto count = static_cast<double>(_shown.size());
    // There is one more gap than there are bars. With a plot 272 wide and 4 bars of 18, each gap
    // is (272 - 72) / 5 = 40, so bars start at 40, 98, 156 and 214 from the plot's left.
    const double space = (plot.width() - count * _style.barWidth) / (count + 1);
    // The first bar at the start of the reading direction.
    const auto slot = isRightToLeft() ? static_cast<double>(_shown.size() - 1 - index) : static_cast<double>(index);
    const double left = plot.left() + space + slot * (_style.barWidth + space);
    // The scale changes before the bars do: on a change from 100 to 10 the top is already 12 while
    // the bar still shows 100, so its height is held to the plot.
    const double height = std::clamp(_shown.at(index) / _scale.top, 0.0, 1.0) * plot.height();
    return {left, plot.bottom() - height, _style.barWidth, height};
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = _plotArea();
    const auto yOf = [&](double value) { return plot.bottom() - value / _scale.top * plot.height(); };

    painter.setPen(QPen(_style.grid, 1));
    // The small margin keeps the line at the top when rounding puts it just above the scale.
    for (double at = 0; at <= _scale.top + 1e-9; at += _scale.interval)
        painter.drawLine(QPointF(plot.left(), yOf(at)), QPointF(plot.right(), yOf(at)));

    painter.setPen(_style.valueText);
    const double lineHeight = fontMetrics().height();
    for (int value : _scale.labels) {
        const QRectF box(0, yOf(value) - lineHeight / 2, _style.valueAxisWidth - 4, lineHeight);
        // AlignAbsolute stops Qt from swapping right for left in a right-to-left layout; the axis
        // stays on the left.
        painter.drawText(
            box, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, kLeftToRightMark + QString::number(value));
    }

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < _shown.size(); ++i) {
        const QRectF bar = barRect(i);
        if (bar.height() <= 0)
            continue;
        // The radius shrinks with the bar, so the corner curves neither cross nor reach below the
        // base: a bar 18 wide and 3 high gets 3 instead of 8.
        const double radius = std::min({_style.topRadius, bar.height(), bar.width() / 2});
        QPainterPath path;
        path.moveTo(bar.bottomLeft());
        path.lineTo(bar.left(), bar.top() + radius);
        path.quadTo(bar.topLeft(), QPointF(bar.left() + radius, bar.top()));
        path.lineTo(bar.right() - radius, bar.top());
        path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + radius));
        path.lineTo(bar.bottomRight());
        path.closeSubpath();
        painter.fillPath(path, _target.at(i).colour);
    }

    painter.setPen(_style.labelText);
    // The shorter of the two lists sets the end. A bar of height 0 still has its place across, so
    // its label is drawn.
    for (int i = 0; i < _shown.size() && i < _labels.size(); ++i) {
        const QRectF bar = barRect(i);
        const double slot = plot.width() / static_cast<double>(_shown.size());
        const QRectF box(bar.center().x() - slot / 2, plot.bottom(), slot, _style.labelAxisHeight);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
            fontMetrics().elidedText(_labels.at(i), Qt::ElideRight, static_cast<int>(slot)));
    }
}

} // namespace platform

#include "moc_bar_chart.cpp"
