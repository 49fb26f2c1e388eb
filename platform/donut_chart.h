#pragma once

#include "platform/chart_section.h"

#include <QWidget>

class QVariantAnimation;

namespace platform {

// A sectioned donut: sections in order clockwise from the top, a gap between neighbours, and a hole that a
// layout set on the widget can fill (its centre is the widget's centre). The first sections show at once;
// later changes move there over 700 ms, easing out.
class DonutChart final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DonutChart)

public:
    static constexpr int kChangeMs = 700;

    explicit DonutChart(QWidget *parent = nullptr);
    ~DonutChart() override;

    void setSections(const ChartSections &sections);
    [[nodiscard]] const ChartSections &sections() const { return _target; }
    // What is painted now (moving towards sections() while a change runs).
    [[nodiscard]] const ChartSections &shownSections() const { return _shown; }
    [[nodiscard]] QVariantAnimation *changeAnimation() const { return _animation; }

    // Sizes in pixels; callers scale design units first.
    void setHoleRadius(double radius);
    void setThickness(double thickness);
    void setGap(double gap);
    [[nodiscard]] double holeRadius() const { return _holeRadius; }
    [[nodiscard]] double thickness() const { return _thickness; }
    [[nodiscard]] double gap() const { return _gap; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void _step(double t);

    QVariantAnimation *_animation = nullptr;
    ChartSections _from;
    ChartSections _target;
    ChartSections _shown;
    bool _hasSections = false;
    double _holeRadius = 34;
    double _thickness = 40;
    double _gap = 2;
};

} // namespace platform
