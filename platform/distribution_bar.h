#pragma once

#include "platform/chart_section.h"

#include <QWidget>

namespace platform {

// A fully rounded bar split into its sections above 0, each as wide as its share, in the reading direction
// (the first section at the right in a right-to-left layout); only the track when none is above 0.
class DistributionBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DistributionBar)

public:
    struct Part
    {
        int section = 0;
        double x = 0;
        double width = 0;
    };

    explicit DistributionBar(QWidget *parent = nullptr);
    ~DistributionBar() override;

    // Horizontal extent of each section above 0 across a bar of this width.
    [[nodiscard]] static QList<Part> parts(const ChartSections &sections, double width, Qt::LayoutDirection direction);

    void setSections(const ChartSections &sections);
    [[nodiscard]] const ChartSections &sections() const { return _sections; }
    void setTrackColour(const QColor &colour);
    // In pixels; the bar's height is fixed to it.
    void setBarHeight(int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartSections _sections;
    QColor _track {0xE2, 0xE8, 0xF0};
};

} // namespace platform
