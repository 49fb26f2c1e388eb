#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>

class QBrush;
class QWidget;

namespace platform {

class Timer;
class SkeletonBox;

// One loading shimmer per page: a highlight band sweeping across the page over a base colour, once per period.
// Every placeholder of the page paints its own part of the same band, so they shine as one surface. It runs
// only while the page is shown and holds a visible placeholder, and repaints only the placeholders (about
// 30 times a second). Time comes from the program timer, so tests move it.
class ShimmerEffect final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShimmerEffect)

public:
    static constexpr std::chrono::milliseconds kPeriod {2000};
    static constexpr std::chrono::milliseconds kFrame {33};

    // The page is the surface the band crosses; the effect is its child.
    explicit ShimmerEffect(QWidget *page);
    ~ShimmerEffect() override;

    void setColours(const QColor &base, const QColor &highlight);
    [[nodiscard]] QColor base() const { return _base; }
    [[nodiscard]] QColor highlight() const { return _highlight; }

    // Where the band is in its sweep, 0 at the start of a period up to (not including) 1.
    [[nodiscard]] double phase() const;
    [[nodiscard]] bool isRunning() const;
    // The band for a placeholder, in that placeholder's coordinates.
    [[nodiscard]] QBrush brushFor(const QWidget *placeholder) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SkeletonBox;
    void _attach(SkeletonBox *box);
    void _detach(SkeletonBox *box);
    void _updateRunning();
    void _tick();
    [[nodiscard]] qint64 _now() const;

    QWidget *_page = nullptr;
    Timer *_timer = nullptr;
    QList<QPointer<SkeletonBox>> _boxes;
    QColor _base {0xF1, 0xF5, 0xF9};
    QColor _highlight {Qt::white};
    QElapsedTimer _monotonic;
    qint64 _startedAt = 0;
    qint64 _elapsedBeforeStop = 0;
};

} // namespace platform
