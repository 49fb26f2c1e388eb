#include "widget/scroll_place.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace corvantile {

ScrollPlace::ScrollPlace(QObject *parent)
    : QObject(parent)
{ }

ScrollPlace::~ScrollPlace() = default;

void ScrollPlace::follow(QAbstractScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    _bar = bar;
    _restoring = true;
    // The fresh area's range grows as its content is laid out and shown: each step brings it nearer the kept place.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
        if (_isCurrent(bar) && _restoring)
            _restore(bar);
    });
    // Until then the bar only follows the content: sections rebuilt inside it shrink it for a moment. A move of the
    // user's ends the restoring there.
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar] {
        if (_isCurrent(bar))
            _restoring = false;
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (_isCurrent(bar) && !_applying && !_restoring)
            _value = value;
    });
    _restore(bar);
}

void ScrollPlace::reset()
{
    _value = 0;
    if (_bar)
        _restore(_bar);
}

void ScrollPlace::_restore(QScrollBar *bar)
{
    _applying = true;
    bar->setValue(qMin(_value, bar->maximum()));
    _applying = false;
    if (bar->value() == _value)
        _restoring = false;
}

bool ScrollPlace::_isCurrent(const QScrollBar *bar) const
{
    return _bar == bar;
}

} // namespace corvantile

#include "moc_scroll_place.cpp"
