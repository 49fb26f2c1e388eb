#include "view/tasks/task_due_row.h"

#include "controller/tasks/add_task_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "view/tasks/task_tap_field.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>

namespace corvantile {

TaskDueRow::TaskDueRow(AddTaskController &controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{ }

TaskDueRow::~TaskDueRow() = default;

void TaskDueRow::build(QWidget *content)
{
    AddTaskController &c = _controller;
    const AppLocalizations &l10n = viewL10n();
    content->setLayoutDirection(Qt::RightToLeft);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(platform::px(8));
    auto *date = new TaskTapField(
        c.dueDateLabel(), QStringLiteral("calendar"), [&c] { platform::detach(&c, c.pickDueDate()); }, content);
    date->setObjectName(QStringLiteral("dueDateField"));
    row->addWidget(date, 1);
    auto *rest = new QWidget(content);
    auto *restRow = new QHBoxLayout(rest);
    restRow->setContentsMargins(0, 0, 0, 0);
    restRow->setSpacing(platform::px(8));
    const bool am = c.dueIsAm();
    auto *mark = new TaskTapField(
        l10n.pick(am ? QStringLiteral("ص") : QStringLiteral("م"), am ? QStringLiteral("ب.ن") : QStringLiteral("د.ن")),
        am ? QStringLiteral("chevron_down") : QStringLiteral("chevron_up"), [&c] { c.toggleDueAmPm(); }, rest);
    mark->setObjectName(QStringLiteral("dueAmPmField"));
    mark->setFixedWidth(platform::px(64));
    restRow->addWidget(mark);
    auto *time = new TaskTapField(
        c.dueTimeLabel(), QStringLiteral("clock"), [&c] { platform::detach(&c, c.pickDueTime()); }, rest);
    time->setObjectName(QStringLiteral("dueTimeField"));
    restRow->addWidget(time, 1);
    row->addWidget(rest, 1);
}

} // namespace corvantile
