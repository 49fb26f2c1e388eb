#pragma once

#include <QApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>

// What the start-up benchmark's two children share: each prints "mark <step> <monotonic ns>" lines on its way to
// the first painted frame, then leaves.
namespace startup {

inline void mark(const char *step)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("mark %s %lld\n", step,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

// Marks "painted" once the first paint event has been handled, and quits.
class FirstPaintApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool isPaint = event->type() == QEvent::Paint;
        const bool result = QApplication::notify(receiver, event);
        if (isPaint && !_painted) {
            _painted = true;
            mark("painted");
            QMetaObject::invokeMethod(
                this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return result;
    }

private:
    bool _painted = false;
};

} // namespace startup
