#pragma once

#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// One choice of a segmented track: white with a soft shadow and the label in the primary colour when selected, no
// fill and the body colour otherwise; the change runs as a 180 ms animation. A click emits tapped.
class SegmentChip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentChip)

public:
    static constexpr int kAnimationMs = 180;

    SegmentChip(QString label, bool selected, QWidget *parent = nullptr);
    ~SegmentChip() override;

    [[nodiscard]] bool isSelected() const { return _selected; }
    // 0 unselected .. 1 selected, as drawn now.
    [[nodiscard]] double selection() const { return _selection; }
    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }
    void setSelected(bool selected);

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _label;
    bool _selected = false;
    double _selection = 0;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
