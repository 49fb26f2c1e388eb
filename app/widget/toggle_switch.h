#pragma once

#include <QAbstractButton>
#include <QColor>

class QVariantAnimation;

namespace corvantile {

// The one on/off switch: a rounded track with a white knob inside it, at the end of the reading direction and the
// track in the "on" colour when on, at the start on a grey track when off; the knob slides between them. Greyed
// while disabled.
class ToggleSwitch final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToggleSwitch)

public:
    static constexpr int kSlideMs = 150;

    explicit ToggleSwitch(QWidget *parent = nullptr);
    ~ToggleSwitch() override;

    // The words of the label beside it, for a screen reader and as the tooltip.
    void setLabel(const QString &label);
    void setOnColor(const QColor &color);
    [[nodiscard]] QColor onColor() const { return _on; }
    [[nodiscard]] static QColor offColor();

    [[nodiscard]] QSize sizeHint() const override;
    // Where the track and the knob are painted now, in widget coordinates.
    [[nodiscard]] QRectF trackRect() const;
    [[nodiscard]] QRectF knobRect() const;
    [[nodiscard]] QVariantAnimation *slide() const { return _slide; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _moveKnob(bool on);

    QVariantAnimation *_slide = nullptr;
    QColor _on;
    // 0 with the knob at the start, 1 at the end.
    double _position = 0;
};

} // namespace corvantile
