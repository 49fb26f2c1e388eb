#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// A period chip of the tasks tab; its background and text change colour over 180 ms when it is (de)selected.
class TaskPeriodChip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskPeriodChip)

public:
    static constexpr int kAnimationMs = 180;

    TaskPeriodChip(QString label, bool selected, QWidget *parent = nullptr);
    ~TaskPeriodChip() override;

    [[nodiscard]] QString label() const { return _label; }
    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    // 0 unselected … 1 selected, as drawn now.
    [[nodiscard]] double selectedness() const { return _t; }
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
    double _t = 0;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
