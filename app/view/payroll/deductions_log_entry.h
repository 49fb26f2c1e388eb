#pragma once

#include "model/payroll/finance_movement.h"

#include "platform/refresh_runner.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace platform {
class Timer;
}

namespace corvantile {

// One deduction of the log: the movement card in a white rounded box whose border turns to the primary colour
// (over 160 ms) with a check badge at its top start corner while the deduction is selected. A press held for
// kLongPressMs, or a Ctrl+click, asks to toggle it at any time; a plain click only in selection mode.
class DeductionsLogEntry final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeductionsLogEntry)

public:
    static constexpr int kBorderAnimationMs = 160;
    static constexpr int kLongPressMs = 500;

    DeductionsLogEntry(FinanceMovement movement, const QString &personName, platform::RefreshAction onChanged,
        QWidget *parent = nullptr);
    ~DeductionsLogEntry() override;

    [[nodiscard]] const QString &movementId() const { return _movementId; }
    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] QColor borderColor() const { return _border; }
    void setSelected(bool selected, bool animate = true);
    void setSelectionMode(bool on) { _selectionMode = on; }
    // Empty space under the box, to the next entry.
    void setBottomGap(int pixels);
    // As a long press or a tap in the choice mode: asks to choose or leave the card.
    void requestToggle() { Q_EMIT toggleRequested(_movementId); }

Q_SIGNALS:
    void toggleRequested(const QString &id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _movementId;
    bool _selected = false;
    bool _selectionMode = false;
    bool _longPressed = false;
    int _gap = 0;
    QColor _border;
    QVariantAnimation *_animation = nullptr;
    platform::Timer *_pressTimer = nullptr;
    QLabel *_badge = nullptr;
};

} // namespace corvantile
