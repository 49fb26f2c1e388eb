/*
 * Declares a chip with a label, an on/off state and a fill that lags behind that state while it
 * fades; background() and animation() let a caller follow the fade.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// One presence filter of the employees tab; a change of selection fades the background over 180 ms.
class EmployeeFilterChip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFilterChip)

public:
    static constexpr int kAnimationMs = 180;

    EmployeeFilterChip(QString label, bool selected, QWidget *parent = nullptr);
    ~EmployeeFilterChip() override;

    [[nodiscard]] QString label() const { return _label; }
    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    [[nodiscard]] QColor background() const { return _background; }
    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }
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
    // The fill as drawn now; during a fade it lies between the idle and the selected colour.
    QColor _background;
    // Owned by the chip as its Qt parent, so the destructor has nothing to delete.
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
