/*
 * Loads further pages until the rows reach far enough past the visible part or the source has no
 * more. Scrolling, resizing, showing and changed rows all lead to schedule(), which gathers them
 * into one _check() on the next turn of the event loop. A check starts at most one load, and its
 * end schedules the next check. A failed or fruitless load stalls the filler until resume().
 */
#include "widget/paged_list_filler.h"

#include "platform/detach.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <utility>

namespace corvantile {

PagedListFiller::PagedListFiller(QAbstractItemView *view, int nearEndDistance, Source source)
    : QObject(view)
    , _view(view)
    , _nearEndDistance(nearEndDistance)
    , _source(std::move(source))
{
    view->installEventFilter(this);
    QScrollBar *bar = view->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &PagedListFiller::schedule);
    connect(bar, &QScrollBar::valueChanged, this, &PagedListFiller::schedule);
    // The view needs its model before the filler is made; one set later is not watched.
    if (QAbstractItemModel *model = view->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &PagedListFiller::_onRowsChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &PagedListFiller::_onRowsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &PagedListFiller::_onRowsChanged);
    }
}

PagedListFiller::~PagedListFiller() = default;

void PagedListFiller::schedule()
{
    if (_scheduled)
        return;
    _scheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that changes the check itself causes can schedule another.
        _scheduled = false;
        _check();
    });
}

void PagedListFiller::_onRowsChanged()
{
    _rowsChanged = true;
    schedule();
}

void PagedListFiller::resume()
{
    // Comes before the check, which loads nothing while stalled.
    _setStalled(false);
    schedule();
}

void PagedListFiller::_setStalled(bool stalled)
{
    if (_stalled == stalled)
        return;
    _stalled = stalled;
    Q_EMIT settled();
}

bool PagedListFiller::wantsMore() const
{
    // Rows that changed since the last check are measured by the next one; until then they may be short.
    return !_stalled && _source.hasMore() && (_rowsChanged || _nearEnd());
}

bool PagedListFiller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _view && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        schedule();
    return QObject::eventFilter(watched, event);
}

bool PagedListFiller::_nearEnd() const
{
    if (!_view)
        return false;
    const QScrollBar *bar = _view->verticalScrollBar();
    // With a maximum of 1000, a value of 850 and a distance of 200, 150 are left and more is
    // wanted. A list too short to scroll has 0 left.
    return std::max(0, bar->maximum() - bar->value()) < _nearEndDistance;
}

void PagedListFiller::_check()
{
    if (_running || !_view || !_view->isVisible())
        return;
    // The rows' heights as they are now, not as the last layout left them.
    _view->doItemsLayout();
    // Cleared before wantsMore(), which then goes by the fresh measurement.
    const bool measured = std::exchange(_rowsChanged, false);
    if (!wantsMore() || _source.busy()) {
        if (measured)
            Q_EMIT settled();
        return;
    }
    _running = true;
    platform::detach(this, _loadNext());
}

QCoro::Task<> PagedListFiller::_loadNext()
{
    // The view may be deleted during the wait and take the filler with it, so no member is touched
    // before this is tested.
    QPointer self(this);
    const qsizetype before = _source.loadedCount();
    bool failed = false;
    try {
        co_await _source.loadMore();
    } catch (const std::exception &) {
        failed = true;
    }
    if (!self)
        co_return;
    _running = false;
    // Nothing came although more was promised: asking again at once would only repeat it.
    if (failed || (_source.loadedCount() == before && _source.hasMore()))
        _setStalled(true);
    schedule();
}

} // namespace corvantile

#include "moc_paged_list_filler.cpp"
