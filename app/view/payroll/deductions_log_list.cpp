/*
 * Lays out the log as blank rows of known height and places real card widgets over those in and
 * near the viewport. Heights come from one measured sample card and a text width check, so a row
 * can be sized before its card exists. Scrolling, resizing and model changes go through
 * _scheduleSync, which folds them into one syncEntries call; that call drops the cards out of
 * reach and asks the factory for the missing ones. Cards and extra lines are both kept by row
 * number, so a model reset clears both.
 */
#include "view/payroll/deductions_log_list.h"

#include "model/payroll/finance_movement.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/payroll/deductions_log_entry.h"
#include "view/payroll/deductions_log_model.h"
#include "widget/finance_movement_reason.h"
#include "widget/keyboard_rows.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// Rows are blank: the live entries draw the cards.
class GapDelegate final : public QStyledItemDelegate
{
public:
    GapDelegate(const DeductionsLogList *list, QObject *parent)
        : QStyledItemDelegate(parent)
        , _list(list)
    { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        if (_list->isLoadingMoreRow(index.row()))
            return {1, px(DeductionsLogList::kLoadingMoreRowHeight)};
        // The loading row counts as a row here, so the last card keeps its gap above the ring.
        // syncEntries gives the card the same gap by the same test, and the two must agree.
        const bool last = index.row() + 1 >= index.model()->rowCount();
        return {1, _list->rowHeight(index.row()) + (last ? 0 : px(DeductionsLogList::kGap))};
    }
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override { }

private:
    const DeductionsLogList *_list;
};

} // namespace

DeductionsLogList::DeductionsLogList(DeductionsLogModel *model, EntryFactory factory, QWidget *parent)
    : QListView(parent)
    , _model(model)
    , _factory(std::move(factory))
{
    setObjectName(u"deductionsLogList"_s);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    kit::seeThrough(this);
    setItemDelegate(new GapDelegate(this, this));
    // The view connects its own slots to the model here. Slots run in the order of connection, so
    // the handlers below find the view already up to date.
    setModel(model);
    // Enter on a card does what holding it does: it starts or changes the choice of cards.
    KeyboardRows::attach(this, [this](const QModelIndex &row) {
        if (DeductionsLogEntry *entry = entryAt(row.row()))
            entry->requestToggle();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        _scheduleSync();
        // With a maximum of 3000 and px(240) giving 240, this holds from 2760 on. It is emitted at
        // every scroll step in that zone, so the receiver has to hold back repeated requests.
        if (value >= verticalScrollBar()->maximum() - px(kNearEndPixels))
            Q_EMIT nearEnd();
    });
    // Cleared before the reset, because the view may ask for row sizes while it takes in the new
    // rows and would get the old rows' lines.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { _extraLines.clear(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        _live.clear();
        _scheduleSync();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first) {
        // The former last row gains its gap.
        if (first > 0)
            doItemsLayout();
        _scheduleSync();
    });
    // Only the loading row goes; the new last card loses its gap.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        doItemsLayout();
        _scheduleSync();
    });
    _measure();
}

DeductionsLogList::~DeductionsLogList() = default;

bool DeductionsLogList::isLoadingMoreRow(int row) const
{
    return _model->isLoadingMoreRow(row);
}

DeductionsLogEntry *DeductionsLogList::entryAt(int row) const
{
    // A row without a card and a card deleted elsewhere both give nullptr.
    return _live.value(row).data();
}

int DeductionsLogList::liveEntryCount() const
{
    int count = 0;
    for (const QPointer<DeductionsLogEntry> &entry : _live)
        count += entry ? 1 : 0;
    return count;
}

void DeductionsLogList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Only the width affects the heights; a change of height just brings other rows into reach.
    if (viewport()->width() != _measuredWidth) {
        _measure();
        doItemsLayout();
    }
    _scheduleSync();
}

void DeductionsLogList::_measure()
{
    _measuredWidth = viewport()->width();
    // Cards made at another scale keep its fonts and spacing: they are made again at this one.
    if (px(kScaleProbe) != _entryScale) {
        _entryScale = px(kScaleProbe);
        for (auto it = _live.cbegin(); it != _live.cend(); ++it)
            if (it.value())
                setIndexWidget(_model->index(it.key()), nullptr);
        _live.clear();
    }
    // Whether a reason wraps depends on the width and the font, so every earlier result is
    // dropped.
    _extraLines.clear();
    // A card with a reason of one line; a reason of two adds a line of the title's font.
    FinanceMovement sample;
    sample.id = u"sample"_s;
    sample.kind = FinanceMovementKind::deduction;
    sample.reason = u"تأخير"_s;
    sample.amount = 1'000'000;
    DeductionsLogEntry probe(sample, u"—"_s, {});
    // The floor keeps the title's width below positive: a list 50 wide would give 50 - 68 = -18,
    // while 200 gives 132 at a scale of 1.
    const int width = std::max(_measuredWidth, px(200));
    probe.resize(width, probe.sizeHint().height());
    // heightForWidth is -1 for a layout whose height does not depend on its width; the size hint
    // then decides.
    _cardHeight = std::max(probe.heightForWidth(width), probe.sizeHint().height());
    const QFont title = appFontFor(*sample.reason, platform::pxFont(16), QFont::Bold);
    _titleLine = QFontMetrics(title).lineSpacing();
    // The title's width inside the entry, the card's margins and its menu button.
    _titleWidth = width - px(4) - px(28) - px(36);
}

int DeductionsLogList::rowHeight(int row) const
{
    // Rows are only appended, so a row keeps its number until the next reset.
    if (row >= _extraLines.size())
        _extraLines.resize(_model->rowCount(), -1);
    qint8 &extra = _extraLines[row];
    if (extra < 0) {
        const QString reason = splitFinanceMovementReasonAndTaskId(_model->movementAt(row).reason).reason;
        const QFontMetrics metrics(appFontFor(reason, platform::pxFont(16), QFont::Bold));
        // However long the reason is, it adds one line at most. With a card of 90 and a title line
        // of 22, a reason that does not fit makes the row 112 high.
        extra = !reason.isEmpty() && metrics.horizontalAdvance(reason) > _titleWidth ? 1 : 0;
    }
    return _cardHeight + extra * _titleLine;
}

void DeductionsLogList::_scheduleSync()
{
    if (_syncPending)
        return;
    _syncPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the sync, so a change that the sync itself causes can schedule another
        // one.
        _syncPending = false;
        syncEntries();
    });
}

void DeductionsLogList::syncEntries()
{
    const int rows = _model->rowCount();
    if (_model->movementCount() == 0 || _cardHeight <= 0) {
        _live.clear();
        return;
    }
    const QModelIndex top = indexAt(QPoint(1, 0));
    const QModelIndex bottom = indexAt(QPoint(1, viewport()->height() - 1));
    // With rows 5 to 9 in view and 11 rows in all, the reach is 2 to 10, as 12 is cut to the last
    // row. No row at the bottom edge means the rows end above it, so the last row stands in.
    const int first = std::max(0, (top.isValid() ? top.row() : 0) - kOverscanRows);
    const int last = std::min(rows - 1, (bottom.isValid() ? bottom.row() : rows - 1) + kOverscanRows);
    for (auto it = _live.begin(); it != _live.end();) {
        // A card that was deleted elsewhere leaves an empty pointer, which is dropped here so that
        // the loop below makes the card anew.
        if (it.key() < first || it.key() > last || !it.value()) {
            if (it.value())
                setIndexWidget(_model->index(it.key()), nullptr);
            it = _live.erase(it);
        } else {
            ++it;
        }
    }
    for (int row = first; row <= last; ++row) {
        if (_model->isLoadingMoreRow(row)) {
            _placeLoadingMoreRing(row);
            continue;
        }
        DeductionsLogEntry *entry = _live.value(row).data();
        if (!entry) {
            entry = _factory(_model->movementAt(row));
            // The view takes ownership of the card, which is why _live holds guarded pointers
            // only. The signal follows once the card is placed and entryAt can find it.
            setIndexWidget(_model->index(row), entry);
            _live.insert(row, entry);
            Q_EMIT entryCreated(entry);
        }
        // Set on every pass, also for cards that stay, since an appended page or the loading row
        // turns the former last card into one with a gap.
        entry->setBottomGap(row + 1 < rows ? px(kGap) : 0);
    }
}

void DeductionsLogList::_placeLoadingMoreRing(int row)
{
    const QModelIndex index = _model->index(row);
    // Each sync comes by here while a page loads; the ring already in place is kept, so its motion
    // does not start over.
    if (indexWidget(index))
        return;
    auto *holder = new QWidget;
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    auto *ring = new platform::ProgressRing(holder);
    ring->setObjectName(u"deductionsLoadingMore"_s);
    ring->setColor(AppColors::primary());
    ring->setStrokeWidth(2);
    ring->setFixedSize(px(24), px(24));
    line->addWidget(ring, 0, Qt::AlignCenter);
    setIndexWidget(index, holder);
}

} // namespace corvantile

#include "moc_deductions_log_list.cpp"
