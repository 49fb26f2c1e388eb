#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace corvantile {

// One entry of a task's timeline: a dot in its colour beside the label over the date and the value. The last
// entry has no gap below it.
[[nodiscard]] QWidget *taskTimelineItem(
    const QString &label, const QString &date, const QString &value, const QColor &dot, bool last, QWidget *parent);

} // namespace corvantile
