#include "view/leaves/leave_log_list_view.h"

#include "view/leaves/leave_log_model.h"

#include <QResizeEvent>

namespace corvantile {

LeaveLogListView::LeaveLogListView(QWidget *parent)
    : QListView(parent)
{
    // Rows are as wide as the list, also once the vertical scroll bar takes its share.
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

LeaveLogListView::~LeaveLogListView() = default;

void LeaveLogListView::setHeader(QWidget *header)
{
    auto *log = qobject_cast<LeaveLogModel *>(model());
    if (!log || !log->isHeaderRow(0))
        return;
    _header = header;
    setIndexWidget(log->index(0), header);
    // The header's parts are built, polished and rebuilt after it is placed; each time it asks for a new layout.
    header->installEventFilter(this);
    _fitHeader();
}

bool LeaveLogListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _header && event->type() == QEvent::LayoutRequest)
        _fitHeader();
    return QListView::eventFilter(watched, event);
}

void LeaveLogListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    _fitHeader();
}

void LeaveLogListView::updateGeometries()
{
    QListView::updateGeometries();
    // The rows are laid out again after a resize; the header follows its row's new place.
    if (_header && model() && model()->rowCount() > 0)
        _header->setGeometry(visualRect(model()->index(0, 0)));
}

void LeaveLogListView::_fitHeader()
{
    auto *log = qobject_cast<LeaveLogModel *>(model());
    if (!_header || !log)
        return;
    const int width = viewport()->width();
    const int forWidth = _header->hasHeightForWidth() ? _header->heightForWidth(width) : -1;
    const int height = forWidth > 0 ? forWidth : _header->sizeHint().height();
    if (log->index(0).data(Qt::SizeHintRole).toSize().height() == height)
        return;
    log->setHeaderHeight(height);
    doItemsLayout();
}

} // namespace corvantile

#include "moc_leave_log_list_view.cpp"
