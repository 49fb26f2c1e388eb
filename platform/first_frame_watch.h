#pragma once

#include <QObject>

namespace platform {

// Tells when the application's first frame has been painted, for work that must not hold it up. Made before the
// first window shows; without a GUI application object the frame counts as painted.
class FirstFrameWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstFrameWatch)

public:
    explicit FirstFrameWatch(QObject *parent = nullptr);

    [[nodiscard]] bool isPainted() const { return _painted; }

Q_SIGNALS:
    // Once, on the turn of the event loop after the first paint, when that frame is on the screen.
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool _painted = false;
    bool _seen = false;
};

} // namespace platform
