/*
 * Paints through a real widget that is never put on the screen and grabs the result as an image. A
 * delegate's row takes the same way, with the delegate's own paint as the callback.
 */
#include "painted_picture.h"

#include <QAbstractItemDelegate>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace testsupport {

namespace {

class PaintedWidget final : public QWidget
{
public:
    explicit PaintedWidget(const std::function<void(QPainter &)> &paint)
        : _paint(paint)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        _paint(painter);
    }

private:
    // Only a reference: the function must outlive the widget, as it does within paintedOnWidget.
    const std::function<void(QPainter &)> &_paint;
};

} // namespace

QImage paintedOnWidget(const QSize &size, const std::function<void(QPainter &)> &paint, Qt::LayoutDirection direction)
{
    PaintedWidget widget(paint);
    if (direction != Qt::LayoutDirectionAuto)
        widget.setLayoutDirection(direction);
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(size);
    return widget.grab().toImage();
}

QImage paintedRow(const QAbstractItemDelegate &delegate, const QModelIndex &index, int width)
{
    QStyleOptionViewItem option;
    option.direction = QGuiApplication::layoutDirection();
    option.state = QStyle::State_Enabled;
    // The width is set first because a delegate may derive its height from it; with a width of 300
    // and a hint 40 high, the row becomes 300 by 40.
    option.rect = QRect(0, 0, width, 0);
    option.rect.setHeight(delegate.sizeHint(option, index).height());
    return paintedOnWidget(option.rect.size(), [&](QPainter &painter) { delegate.paint(&painter, option, index); });
}

} // namespace testsupport
