/*
 * Builds one timeline row from plain widgets in a horizontal layout: a marker column with the dot
 * and the line, and a text column that takes the remaining width. No state is kept after the call;
 * the row belongs to the given parent, and the caller places it and says which entry is last.
 */
#include "widget/task_timeline_item.h"

#include "utils/app_colors.h"
#include "widget/page_kit.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

QWidget *taskTimelineItem(
    const QString &label, const QString &date, const QString &value, const QColor &dot, bool last, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(last ? u"timelineLast"_s : u"timelineItem"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, last ? 0 : px(10));
    layout->setSpacing(px(10));
    // The dot, and under it the line that joins it to the next entry.
    auto *marker = new QVBoxLayout;
    marker->setContentsMargins(0, px(4), 0, 0);
    marker->setSpacing(0);
    auto *dotBox = new QFrame(row);
    dotBox->setObjectName(u"timelineDot"_s);
    dotBox->setFixedSize(px(9), px(9));
    kit::paintCard(dotBox, {dot, QColor(), px(9), 0});
    marker->addWidget(dotBox, 0, Qt::AlignHCenter);
    if (!last) {
        auto *joint = new QFrame(row);
        joint->setObjectName(u"timelineLine"_s);
        // The floor of one pixel keeps the line from vanishing if px(1.5) comes out as 0 at a
        // small scale. With the 4-unit margin and the 9-unit dot, the 48 units make a joined row
        // at least 61 units high, plus its 10-unit gap.
        joint->setFixedSize(std::max(1, px(1.5)), px(48));
        kit::paintCard(joint, {AppColors::grayLine(), QColor(), 0, 0});
        marker->addWidget(joint, 0, Qt::AlignHCenter);
    }
    // Keeps the dot at the top when the text is taller than the marker.
    marker->addStretch(1);
    layout->addLayout(marker);
    auto *stack = new QVBoxLayout;
    stack->setSpacing(px(2));
    auto *title = wrappedLabel(label, 14, QFont::Normal, AppColors::grayText(), row);
    title->setObjectName(u"timelineTitle"_s);
    stack->addWidget(title);
    // Without a date the value stands alone, with no leading spaces.
    const QString text = date.isEmpty() ? value : date + u"  "_s + value;
    auto *valueLabel = wrappedLabel(text, 15, QFont::DemiBold, AppColors::appBarTitle(), row);
    valueLabel->setObjectName(u"timelineValue"_s);
    stack->addWidget(valueLabel);
    layout->addLayout(stack, 1);
    return row;
}

} // namespace corvantile
