#include "view/tasks/task_due_row.h"

#include "controller/tasks/add_task_controller.h"
#include "view/tasks/task_tap_field.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

TaskDueRow::TaskDueRow(AddTaskController &controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{ }

TaskDueRow::~TaskDueRow() = default;

void TaskDueRow::build(QWidget *content)
{
    AddTaskController &c = _controller;
    content->setLayoutDirection(Qt::RightToLeft);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(platform::px(8));
    auto *date = new TaskTapField(
        c.dueDateLabel(), u"calendar"_s, [&c] { platform::detach(&c, c.pickDueDate()); }, content);
    date->setObjectName(u"dueDateField"_s);
    row->addWidget(date, 1);
    auto *rest = new QWidget(content);
    auto *restRow = new QHBoxLayout(rest);
    restRow->setContentsMargins(0, 0, 0, 0);
    restRow->setSpacing(platform::px(8));
    const bool am = c.dueIsAm();
    //: The mark of a morning hour (AM) in a task's due time; a tap switches it.
    const QString morning = tr("ص");
    //: The mark of an afternoon hour (PM) in a task's due time; a tap switches it.
    const QString afternoon = tr("م");
    auto *mark = new TaskTapField(
        am ? morning : afternoon, am ? u"chevron_down"_s : u"chevron_up"_s, [&c] { c.toggleDueAmPm(); }, rest);
    mark->setObjectName(u"dueAmPmField"_s);
    mark->setFixedWidth(platform::px(64));
    restRow->addWidget(mark);
    auto *time = new TaskTapField(
        c.dueTimeLabel(), u"clock"_s, [&c] { platform::detach(&c, c.pickDueTime()); }, rest);
    time->setObjectName(u"dueTimeField"_s);
    restRow->addWidget(time, 1);
    row->addWidget(rest, 1);
}

} // namespace corvantile

#include "moc_task_due_row.cpp"
