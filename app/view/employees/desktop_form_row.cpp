/*
 * Lays out two widgets that it takes over, stacked or side by side by its own width. Construction
 * starts stacked; resizeEvent() compares the new width with the breakpoint and calls _arrange()
 * when the answer differs from _sideBySide.
 */
#include "view/employees/desktop_form_row.h"

#include "platform/design_size.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace corvantile {

namespace {

int columnGap()
{
    return platform::px(12);
}

} // namespace

DesktopFormRow::DesktopFormRow(
    QWidget *first, QWidget *second, double breakpoint, QWidget *parent, int firstStretch, int secondStretch)
    : QWidget(parent)
    , _first(first)
    , _second(second)
    , _breakpoint(breakpoint)
    , _firstStretch(firstStretch)
    , _secondStretch(secondStretch)
{
    _layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(columnGap());
    // Taking the widgets over lets callers create both without a parent.
    first->setParent(this);
    second->setParent(this);
    _layout->addWidget(first, 0, Qt::AlignTop);
    _layout->addWidget(second, 0, Qt::AlignTop);
}

double DesktopFormRow::breakpointForColumns(int columnWidth)
{
    // Two columns and the gap between them: with a width of 250 and a gap of 12 this gives 512.
    return 2.0 * columnWidth + columnGap();
}

void DesktopFormRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = standsSideBySide(event->size().width(), _breakpoint);
    // Skips resizes that stay on one side of the breakpoint, so the layout is not redone on each.
    if (wide != _sideBySide)
        _arrange(wide);
}

void DesktopFormRow::_arrange(bool sideBySide)
{
    _sideBySide = sideBySide;
    // Left to right in a right-to-left widget puts the first column on the right.
    _layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Stacked columns go back to stretch 0, which would otherwise share out the height.
    _layout->setStretchFactor(_first, sideBySide ? _firstStretch : 0);
    _layout->setStretchFactor(_second, sideBySide ? _secondStretch : 0);
    // Equal columns: the stretch decides, not the contents' hints.
    const QSizePolicy::Policy policy = sideBySide ? QSizePolicy::Ignored : QSizePolicy::Preferred;
    for (QWidget *column : {_first, _second}) {
        QSizePolicy size = column->sizePolicy();
        size.setHorizontalPolicy(policy);
        column->setSizePolicy(size);
    }
}

} // namespace corvantile

#include "moc_desktop_form_row.cpp"
