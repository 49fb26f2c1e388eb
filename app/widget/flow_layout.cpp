#include "widget/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace corvantile {

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget *parent)
    : QLayout(parent)
    , _horizontal(horizontalSpacing)
    , _vertical(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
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
    int used = 0;
    int y = rect.y();
    int lineHeight = 0;
    for (QLayoutItem *item : _items) {
        const QSize hint = item->sizeHint();
        if (used > 0 && used + hint.width() > rect.width()) {
            y += lineHeight + _vertical;
            used = 0;
            lineHeight = 0;
        }
        if (apply) {
            const int x = rightToLeft ? rect.right() + 1 - used - hint.width() : rect.x() + used;
            item->setGeometry(QRect(QPoint(x, y), hint));
        }
        used += hint.width() + _horizontal;
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y();
}

} // namespace corvantile
