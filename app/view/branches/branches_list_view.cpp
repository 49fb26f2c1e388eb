/*
 * Turns mouse and keyboard input on a list of painted cards into signals that carry the card's
 * branch. The cards hold no widgets, so the delegate tells which part of a card a position falls
 * on. A press stores row and part, a move beyond the drag slop drops it, and a hold uses it up.
 * What is left becomes a tap only if the release falls on the same part of the same row.
 */
#include "view/branches/branches_list_view.h"

#include "view/branches/branch_card_delegate.h"
#include "view/branches/branch_list_model.h"
#include "widget/keyboard_rows.h"
#include "widget/page_kit.h"

#include "platform/pull_to_refresh.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

using namespace Qt::StringLiterals;

namespace corvantile {

using Hit = BranchCardDelegate::Hit;

BranchesListView::BranchesListView(BranchListModel *model, BranchCardDelegate *delegate, QWidget *parent)
    : QListView(parent)
    , _model(model)
    , _delegate(delegate)
{
    setObjectName(u"branchesList"_s);
    // Qt's setModel() and setItemDelegate() take no ownership, so the view adopts both here; they
    // are deleted with it and must not be shared with another view.
    model->setParent(this);
    delegate->setParent(this);
    setModel(model);
    setItemDelegate(delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setMouseTracking(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    kit::seeThrough(this);
    KeyboardRows::attach(this, [this](const QModelIndex &row) { Q_EMIT cardTapped(_model->branchAt(row.row())); });
    _hold.setSingleShot(true);
    connect(&_hold, &QTimer::timeout, this, &BranchesListView::_onHeld);
}

BranchesListView::~BranchesListView() = default;

QRect BranchesListView::firstCardRect() const
{
    if (_model->rowCount() == 0)
        return {};
    const QModelIndex first = _model->index(0);
    return _delegate->geometry(visualRect(first), _model->branchAt(0), true, layoutDirection()).card;
}

QRect BranchesListView::firstEditRect() const
{
    if (_model->rowCount() == 0)
        return {};
    const QModelIndex first = _model->index(0);
    return _delegate->geometry(visualRect(first), _model->branchAt(0), true, layoutDirection()).editButton;
}

int BranchesListView::_hit(const QPoint &at, QModelIndex *index) const
{
    *index = indexAt(at);
    if (!index->isValid())
        return int(Hit::none);
    return int(_delegate->hitTest(
        visualRect(*index), _model->branchAt(index->row()), index->row() == 0, layoutDirection(), at));
}

// The former press is cleared before the button is checked, so a right click cannot leave an old
// one to be completed. The base handler is not called, so a press does not change the current row.
void BranchesListView::mousePressEvent(QMouseEvent *event)
{
    _hold.stop();
    _held = false;
    _pressed = QPersistentModelIndex();
    _pressedPart = int(Hit::none);
    if (event->button() != Qt::LeftButton)
        return;
    QModelIndex index;
    _pressedPart = _hit(event->position().toPoint(), &index);
    if (_pressedPart == int(Hit::none))
        return;
    _pressed = index;
    _pressAt = event->position().toPoint();
    // Only the card's body can be held; on the edit and delete buttons a long press still ends as
    // a tap.
    if (_pressedPart == int(Hit::card))
        _hold.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

void BranchesListView::mouseMoveEvent(QMouseEvent *event)
{
    // Horizontal and vertical travel are added, so 6 across and 7 down count as 13 against the
    // slop.
    if (_pressed.isValid()
        && (event->position().toPoint() - _pressAt).manhattanLength() > platform::PullToRefresh::kDragSlop) {
        _hold.stop();
        _pressed = QPersistentModelIndex();
    }
    QListView::mouseMoveEvent(event);
}

void BranchesListView::mouseReleaseEvent(QMouseEvent *event)
{
    _hold.stop();
    // A persistent index follows its row through model changes and turns invalid if the row is
    // removed, so a release never acts on a different branch.
    const QPersistentModelIndex pressed = std::exchange(_pressed, QPersistentModelIndex());
    if (event->button() != Qt::LeftButton || !pressed.isValid() || std::exchange(_held, false))
        return;
    QModelIndex index;
    const int part = _hit(event->position().toPoint(), &index);
    if (index != pressed || part != _pressedPart)
        return;
    // Copied, because a receiver may change the page and with it the model while the signal is
    // still being delivered.
    const BranchItem branch = _model->branchAt(index.row());
    if (part == int(Hit::card))
        Q_EMIT cardTapped(branch);
    else if (part == int(Hit::edit))
        Q_EMIT editTapped(branch);
    else if (part == int(Hit::remove))
        Q_EMIT deleteTapped(branch);
}

void BranchesListView::_onHeld()
{
    if (!_pressed.isValid())
        return;
    // A hold that runs out during a pull to refresh belongs to the pull and gives no long press.
    if (auto *pull = qobject_cast<platform::PullToRefresh *>(parentWidget()); pull && pull->isPulling())
        return;
    // A hold is no tap, whether or not it may delete.
    _held = true;
    if (_delegate->canDelete())
        Q_EMIT cardLongPressed(_model->branchAt(_pressed.row()));
}

void BranchesListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Row heights follow the width (the address wraps).
    scheduleDelayedItemsLayout();
}

} // namespace corvantile

#include "moc_branches_list_view.cpp"
