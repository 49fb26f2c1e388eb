#pragma once

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

class QAbstractItemView;

namespace corvantile {

// Keeps a paged list that is narrowed on the client asking for its next page while its rows end within the
// near-end distance of the viewport and the server has more: a filter that hides most loaded rows still fills the
// view, and an empty result is only final once every page is in. A failed page stops it until resume().
class PagedListFiller final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagedListFiller)

public:
    struct Source
    {
        // Further pages exist.
        std::function<bool()> hasMore;
        // A page or a reload is on its way; the filler waits for the next schedule() after it.
        std::function<bool()> busy;
        // The rows loaded so far before any filter: a load that adds none counts as a failure.
        std::function<qsizetype()> loadedCount;
        std::function<QCoro::Task<>()> loadMore;
    };

    PagedListFiller(QAbstractItemView *view, int nearEndDistance, Source source);
    ~PagedListFiller() override;

    // Checks once the event loop is free; several calls meanwhile make one check.
    void schedule();
    // After a reload or a gesture of the user: a failed page no longer holds the filler back.
    void resume();
    // The shown rows end within the distance, more pages exist and no failure holds it back: an empty list is
    // still loading.
    [[nodiscard]] bool wantsMore() const;
    [[nodiscard]] bool isStalled() const { return _stalled; }

Q_SIGNALS:
    // wantsMore() may have changed without a change of the source: a failure, or rows measured as filling the view.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _onRowsChanged();
    void _check();
    void _setStalled(bool stalled);
    [[nodiscard]] QCoro::Task<> _loadNext();
    [[nodiscard]] bool _nearEnd() const;

    QPointer<QAbstractItemView> _view;
    int _nearEndDistance;
    Source _source;
    bool _scheduled = false;
    bool _running = false;
    bool _stalled = false;
    bool _rowsChanged = false;
};

} // namespace corvantile
