#pragma once

#include "platform/refresh_runner.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;

namespace platform {

class ProgressRing;

// Wraps a list (a scroll area or an item view) so that dragging it down past its top, also when it is too short
// to scroll, or F5 runs the refresh; the turning indicator floats over the top of the list until the refresh
// ends, failed or not. A pull or F5 while a refresh runs does nothing. The list's own scroll signals stay as they
// are, for paging.
class PullToRefresh final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PullToRefresh)

public:
    static constexpr int kIndicatorSize = 40;
    static constexpr int kDefaultTriggerDistance = 80;
    // Movement before a press on the list counts as a pull, so that taps stay taps.
    static constexpr int kDragSlop = 6;

    // Takes the list as its child; the refresh runs through a runner of its own.
    PullToRefresh(QAbstractScrollArea *list, RefreshAction onRefresh, QWidget *parent = nullptr);
    // Uses the page's runner, so that a list built again during a refresh still shows the indicator.
    PullToRefresh(QAbstractScrollArea *list, RefreshRunner *runner, QWidget *parent = nullptr);
    ~PullToRefresh() override;

    [[nodiscard]] QAbstractScrollArea *list() const { return _list; }
    [[nodiscard]] RefreshRunner *runner() const { return _runner; }
    [[nodiscard]] ProgressRing *indicator() const { return _indicator; }
    [[nodiscard]] bool isRefreshing() const;
    [[nodiscard]] bool isPulling() const { return _pulling; }

    // As F5: false when a refresh is already running.
    bool refresh();
    void setColor(const QColor &color);
    void setStrokeWidth(double width);
    void setTriggerDistance(int pixels);
    [[nodiscard]] int triggerDistance() const { return _triggerDistance; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _setUp();
    [[nodiscard]] bool _isOnList(QObject *watched) const;
    [[nodiscard]] bool _isAtTop() const;
    bool _onMouse(QObject *watched, QEvent *event);
    void _placeIndicator();
    void _onRunningChanged(bool running);

    QAbstractScrollArea *_list = nullptr;
    QPointer<RefreshRunner> _runner;
    ProgressRing *_indicator = nullptr;
    int _triggerDistance = kDefaultTriggerDistance;
    bool _pressed = false;
    bool _pulling = false;
    bool _forwarding = false;
    QPointF _pressAt;
    double _distance = 0;
};

} // namespace platform
