#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace platform {

class Timer;

// A round progress mark: a partial ring that turns while the work runs (no progress given), or an arc that
// grows with the progress from 0 to 1.
class ProgressRing final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressRing)

public:
    static constexpr int kTurnStepMs = 16;
    static constexpr int kTurnDegreesPerStep = 6;

    explicit ProgressRing(QWidget *parent = nullptr);
    ~ProgressRing() override;

    void setColor(const QColor &color);
    [[nodiscard]] QColor color() const { return _color; }
    void setStrokeWidth(double width);
    [[nodiscard]] double strokeWidth() const { return _strokeWidth; }
    // Nothing: turning. A value: a still arc of that share of the circle.
    void setProgress(std::optional<double> progress);
    [[nodiscard]] std::optional<double> progress() const { return _progress; }
    // A filled disc behind a smaller ring, as a floating indicator; transparent (none) by default.
    void setDiscColor(const QColor &color);
    [[nodiscard]] bool isTurning() const;
    [[nodiscard]] int angle() const { return _angle; }

    [[nodiscard]] QSize sizeHint() const override;

    // A turning ring of the given colour and side, its stroke in proportion.
    static ProgressRing *turning(const QColor &color, int side, QWidget *parent);
    // Such a ring in the middle of a button whose label it replaces.
    static ProgressRing *centreIn(QWidget *button, const QColor &color, int side);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _updateTurning();

    QColor _color {0x21, 0x85, 0xD5};
    double _strokeWidth = 2.5;
    QColor _disc {Qt::transparent};
    std::optional<double> _progress;
    int _angle = 0;
    Timer *_timer = nullptr;
};

} // namespace platform
