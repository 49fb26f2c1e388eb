/*
 * Turns section values into horizontal strips and paints them over a rounded track. The setters
 * only store state and ask for a repaint; each paint works the strips out again from the current
 * width and layout direction, so no stored layout can go stale after a resize.
 */
#include "platform/distribution_bar.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform {

DistributionBar::DistributionBar(QWidget *parent)
    : QWidget(parent)
{
    setBarHeight(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

DistributionBar::~DistributionBar() = default;

QList<DistributionBar::Part> DistributionBar::parts(
    const ChartSections &sections, double width, Qt::LayoutDirection direction)
{
    double total = 0;
    // Negative values count as 0 here and are skipped below, so the strips together fill the whole
    // width.
    for (const ChartSection &section : sections)
        total += std::max(0.0, section.value);
    QList<Part> result;
    if (total <= 0)
        return result;
    double offset = 0;
    for (int i = 0; i < sections.size(); ++i) {
        if (sections.at(i).value <= 0)
            continue;
        const double share = sections.at(i).value / total * width;
        // With width 100 and values 1 and 3, x is 0 and 25 left to right, but 75 and 0 right to
        // left.
        const double x = direction == Qt::RightToLeft ? width - offset - share : offset;
        result.append({i, x, share});
        offset += share;
    }
    return result;
}

void DistributionBar::setSections(const ChartSections &sections)
{
    _sections = sections;
    update();
}

void DistributionBar::setTrackColour(const QColor &colour)
{
    _track = colour;
    update();
}

void DistributionBar::setBarHeight(int height)
{
    setFixedHeight(height);
}

void DistributionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF bar(rect());
    QPainterPath rounded;
    rounded.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    painter.fillPath(rounded, _track);
    // The strips are plain rectangles; the clip gives the outer ones their round ends.
    painter.setClipPath(rounded);
    for (const Part &part : parts(_sections, bar.width(), layoutDirection()))
        painter.fillRect(QRectF(part.x, 0, part.width, bar.height()), _sections.at(part.section).colour);
}

} // namespace platform

#include "moc_distribution_bar.cpp"
