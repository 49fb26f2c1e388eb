#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A full track ring under an arc that covers a fraction of the circle clockwise from the top, with round ends.
// A layout set on the widget fills its middle (for the percentage and a caption).
class CompletionRing final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompletionRing)

public:
    explicit CompletionRing(QWidget *parent = nullptr);
    ~CompletionRing() override;

    // Held to 0..1; 0 leaves only the track.
    void setFraction(double fraction);
    [[nodiscard]] double fraction() const { return _fraction; }
    void setColours(const QColor &arc, const QColor &track);
    // Sizes in pixels.
    void setDiameter(double diameter);
    void setStrokeWidth(double width);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double _fraction = 0;
    QColor _arc {0x1D, 0x4E, 0xD8};
    QColor _track {0xE2, 0xE8, 0xF0};
    double _diameter = 112;
    double _strokeWidth = 10;
};

} // namespace platform
