/*
 * Paints one arrow icon, chosen at each paint from the widget's current layout direction, so no
 * stored state has to follow a change of direction.
 */
#include "widget/forward_chevron.h"

#include "widget/asset_picture.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace corvantile {

ForwardChevron::ForwardChevron(const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , _color(color)
    , _size(size)
{
    setObjectName(u"forwardChevron"_s);
    // Mouse events go to the widget beneath, so a click on the arrow counts as a click on the row
    // or tile.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // sizeHint() reads _size, which the initialiser list has already set.
    setFixedSize(sizeHint());
}

ForwardChevron::~ForwardChevron() = default;

QString ForwardChevron::iconName(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? u"chevron_left"_s : u"chevron_right"_s;
}

QSize ForwardChevron::sizeHint() const
{
    return {_size, _size};
}

void ForwardChevron::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = qMin(width(), height());
    const QPixmap icon = assetIcon(iconName(layoutDirection()), _color, side, devicePixelRatioF());
    painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2), icon);
}

} // namespace corvantile

#include "moc_forward_chevron.cpp"
