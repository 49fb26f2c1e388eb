#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace corvantile {

// One entry of a task's timeline: a dot in its colour, joined by a line to the next entry, beside the label over
// the date and the value. The last entry has no line and no gap below it.
[[nodiscard]] QWidget *taskTimelineItem(
    const QString &label, const QString &date, const QString &value, const QColor &dot, bool last, QWidget *parent);

} // namespace corvantile
