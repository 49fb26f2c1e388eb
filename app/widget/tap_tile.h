#pragma once

#include <QWidget>

class QKeyEvent;

namespace corvantile {

// A styled box that reports a left click released inside it, or Space or Enter while it has the keyboard focus;
// Tab reaches it once something listens to its taps.
class TapTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TapTile)

public:
    explicit TapTile(QWidget *parent = nullptr);
    ~TapTile() override;

    // Space or Enter, unmodified and not repeated: the keys that tap a focused tile or chip.
    [[nodiscard]] static bool isTapKey(const QKeyEvent *event);

Q_SIGNALS:
    void tapped();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace corvantile
