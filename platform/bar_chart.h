#pragma once

#include "platform/chart_section.h"

#include <QStringList>
#include <QWidget>

class QVariantAnimation;

namespace platform {

// Vertical bars spread evenly over the width in the reading direction, each with a label under it, whole-number values
// along the left edge and horizontal grid lines. A change of values moves the bars over 700 ms, easing out (from 0 at
// first).
class BarChart final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarChart)

public:
    static constexpr int kChangeMs = 700;

    // The value axis for these bars: its top is 1.2 times the largest value (1 when that is 0), grid lines every
    // ceil(largest / 3) (every 1 when the largest is 0); values are labelled at the grid lines except the axis's
    // bottom and top.
    struct Scale
    {
        double top = 1;
        double interval = 1;
        QList<int> labels;
    };
    [[nodiscard]] static Scale scaleFor(const QList<double> &values);

    struct Style
    {
        double barWidth = 18;
        double topRadius = 8;
        int valueAxisWidth = 28;
        int labelAxisHeight = 28;
        QColor grid {0xEE, 0xF2, 0xF6};
        QColor valueText {0x94, 0xA3, 0xB8};
        QColor labelText {0x64, 0x74, 0x8B};
    };

    explicit BarChart(QWidget *parent = nullptr);
    ~BarChart() override;

    // Negative values are drawn as 0; labels pair with bars by position.
    void setBars(const ChartSections &bars, const QStringList &labels);
    [[nodiscard]] const ChartSections &bars() const { return _target; }
    [[nodiscard]] QList<double> shownValues() const { return _shown; }
    [[nodiscard]] QVariantAnimation *changeAnimation() const { return _animation; }
    // Sizes in pixels.
    void setStyle(const Style &style);
    // The rectangle of a bar as painted now, in widget coordinates.
    [[nodiscard]] QRectF barRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRectF _plotArea() const;

    QVariantAnimation *_animation = nullptr;
    ChartSections _target;
    QStringList _labels;
    QList<double> _from;
    QList<double> _shown;
    Scale _scale;
    Style _style;
};

} // namespace platform
