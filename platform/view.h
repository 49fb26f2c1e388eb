#pragma once

#include <QList>
#include <QMetaObject>
#include <QWidget>

class QVBoxLayout;

namespace platform {

// A page or a section that is rebuilt instead of patched: build() fills a fresh content widget, and runs again
// (on the next turn of the event loop, once for any number of causes) when an observable it read changes, when
// the locale changes and when the window is resized. Sections nested in a page are rebuilt with it, a section
// that the page's build keeps and moves into its new content too when the locale or size changed. A view its
// window does not show (a page under the top one, a tab not chosen) is rebuilt for a locale or size change when it
// shows.
class View : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(View)

public:
    // Set by the navigator on each page: the route that controllers looked up while building are tied to.
    static constexpr char kRouteIdProperty[] = "platformRouteId";

    explicit View(QWidget *parent = nullptr);
    ~View() override;

    // Builds now, replacing the current content.
    void rebuild();
    void scheduleRebuild();
    [[nodiscard]] bool isBuilt() const { return _content != nullptr; }
    [[nodiscard]] bool isRebuildPending() const { return _pending; }
    // Built for a locale or a size that has changed since; rebuilt when it shows.
    [[nodiscard]] bool isStale() const { return _stale; }
    [[nodiscard]] int buildCount() const { return _buildCount; }

    // Runs every scheduled rebuild now.
    static void flushPendingRebuilds();

Q_SIGNALS:
    void rebuilt();

protected:
    virtual void build(QWidget *content) = 0;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _onEnvironmentChanged();
    void _retire();
    [[nodiscard]] bool _isNested() const;
    [[nodiscard]] bool _hiddenInItsWindow() const;
    [[nodiscard]] quint64 _routeId() const;

    QVBoxLayout *_layout = nullptr;
    QWidget *_content = nullptr;
    QList<QMetaObject::Connection> _subscriptions;
    bool _pending = false;
    bool _retired = false;
    bool _stale = false;
    int _buildCount = 0;
};

} // namespace platform
