#include "widget/task_timeline_item.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

QLabel *line(const QString &value, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setFont(appFontFor(value, pxFont(size), weight));
    label->setStyleSheet(u"color: %1;"_s.arg(colour.name()));
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

QWidget *taskTimelineItem(
    const QString &label, const QString &date, const QString &value, const QColor &dot, bool last, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(last ? u"timelineLast"_s : u"timelineItem"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, last ? 0 : px(10));
    layout->setSpacing(px(10));
    auto *marker = new QLabel(u"●"_s, row);
    marker->setObjectName(u"timelineDot"_s);
    marker->setStyleSheet(u"color: %1;"_s.arg(dot.name()));
    marker->setAlignment(Qt::AlignTop);
    layout->addWidget(marker);
    auto *stack = new QVBoxLayout;
    stack->setSpacing(px(2));
    auto *title = line(label, 14, QFont::Normal, QColor(0x66, 0x70, 0x85), row);
    title->setObjectName(u"timelineTitle"_s);
    stack->addWidget(title);
    const QString text = date.isEmpty() ? value : date + u"  "_s + value;
    auto *valueLabel = line(text, 15, QFont::DemiBold, AppColors::appBarTitle(), row);
    valueLabel->setObjectName(u"timelineValue"_s);
    stack->addWidget(valueLabel);
    layout->addLayout(stack, 1);
    return row;
}

} // namespace corvantile
