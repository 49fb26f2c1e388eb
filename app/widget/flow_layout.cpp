/*
 * Lays items out in lines that wrap at the available width. One walk over the items, _arrange(),
 * serves both measuring and placing: heightForWidth() runs it without moving anything,
 * setGeometry() runs it with apply set. Sharing the wrapping rule keeps the reported height in
 * step with the lines that are placed.
 */
#include "widget/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace corvantile {

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget *parent)
    : QLayout(parent)
    , _horizontal(horizontalSpacing)
    , _vertical(verticalSpacing)
{
    // _arrange() uses the full rectangle and does not subtract margins, so they are zero.
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt() returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    _items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return _arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : _items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    _arrange(rect, true);
}

int FlowLayout::_arrange(const QRect &rect, bool apply) const
{
    const bool rightToLeft = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    const bool centred = (alignment() & Qt::AlignHCenter) != 0;
    int used = 0;
    int y = rect.y();
    int lineHeight = 0;
    QList<std::pair<QLayoutItem *, int>> line;
    // used carries one gap too many after the last item, taken off before centring: two items of
    // 40 with a gap of 10 leave used at 100, so the line is 90 wide and shifts by 10 in a width of
    // 110.
    const auto place = [&] {
        // With AlignHCenter every line is centred; otherwise it starts at the reading edge.
        const int shift = centred ? std::max(0, (rect.width() - (used - _horizontal)) / 2) : 0;
        for (const auto &[item, start] : std::as_const(line)) {
            const QSize hint = item->sizeHint();
            // QRect::right() is x + width - 1, hence the + 1 to reach the edge itself.
            const int x = rightToLeft ? rect.right() + 1 - shift - start - hint.width() : rect.x() + shift + start;
            item->setGeometry(QRect(QPoint(x, y), hint));
        }
        line.clear();
    };
    for (QLayoutItem *item : _items) {
        const QSize hint = item->sizeHint();
        // The first item of a line never wraps, so one wider than the rectangle gets a line
        // instead of leaving an empty one above it.
        if (used > 0 && used + hint.width() > rect.width()) {
            if (apply)
                place();
            y += lineHeight + _vertical;
            used = 0;
            lineHeight = 0;
        }
        line.append({item, used});
        used += hint.width() + _horizontal;
        lineHeight = std::max(lineHeight, hint.height());
    }
    if (apply)
        place();
    return y + lineHeight - rect.y();
}

} // namespace corvantile

#include "moc_flow_layout.cpp"
