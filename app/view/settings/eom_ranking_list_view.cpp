/*
 * Builds the model and the delegate that fits the window, then fixes its own size to the sum of
 * the row heights. With no frame and no scroll bars the viewport is exactly as wide as the
 * delegate's rows. Wheel events pass to the parent.
 */
#include "view/settings/eom_ranking_list_view.h"

#include "view/settings/eom_rank_card_delegate.h"
#include "view/settings/eom_ranking_list_model.h"
#include "view/settings/eom_table_row_delegate.h"
#include "widget/keyboard_rows.h"

#include <QStyleOptionViewItem>
#include <QWheelEvent>

namespace corvantile {

using namespace Qt::StringLiterals;

EomRankingListView::EomRankingListView(QList<EmployeeMonthRankingRow> rows, bool wide, int width, QWidget *parent)
    : QListView(parent)
    , _model(new EomRankingListModel(std::move(rows), this))
    , _wide(wide)
{
    setObjectName(wide ? u"eomRankingsTable"_s : u"eomRankCards"_s);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(false);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Both delegates are children of the view, which owns them, as setItemDelegate does not take
    // ownership.
    QStyledItemDelegate *delegate = wide ? static_cast<QStyledItemDelegate *>(new EomTableRowDelegate(width, this))
                                         : static_cast<QStyledItemDelegate *>(new EomRankCardDelegate(width, this));
    setItemDelegate(delegate);
    setModel(_model);
    KeyboardRows::attach(this);
    const QStyleOptionViewItem option;
    int height = 0;
    // Measuring here also fills the delegate's height cache, so later layouts reuse the values.
    // The delegate ignores the option, so a default one is enough.
    for (int row = 0; row < _model->rowCount(); ++row)
        height += delegate->sizeHint(option, _model->index(row)).height();
    setFixedSize(width, height);
}

EomRankingListView::~EomRankingListView() = default;

// An ignored wheel event travels on to the parent widget.
void EomRankingListView::wheelEvent(QWheelEvent *event)
{
    // The page scrolls, not this list.
    event->ignore();
}

} // namespace corvantile

#include "moc_eom_ranking_list_view.cpp"
