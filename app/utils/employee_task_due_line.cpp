#include "utils/employee_task_due_line.h"

#include "core/civil_date_time.h"
#include "core/organization_timezone.h"
#include "model/tasks/task_list_row.h"
#include "utils/app_time_format.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QString employeeTaskDueLine(bool centralKurdish, const TaskListRow &task)
{
    const CivilDate due = OrganizationTimezone::dateOnlyOrg(task.dueDate);
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const CivilDate tomorrow = CivilDate::fromQDate(today.toQDate().addDays(1));
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(task.dueDate);
    const QDateTime wallValue(wall.date().toQDate(), wall.time(), Qt::UTC);
    const QString time = AppTimeFormat::time12h(wallValue, false);
    QString lead;
    if (due == today)
        lead = centralKurdish ? u"ئەمڕۆ کاتی تەواوکردنە"_s : u"يستحق اليوم"_s;
    else if (due == tomorrow)
        lead = centralKurdish ? u"سبەینێ کاتی تەواوکردنە"_s : u"يستحق غداً"_s;
    else if (due < today)
        lead = centralKurdish ? u"دواکەوتوو"_s : u"متأخرة"_s;
    else
        lead = (centralKurdish ? u"کاتی تەواوکردنە "_s : u"يستحق "_s) + AppTimeFormat::dayMonthSlash(wallValue);
    return lead + u" | "_s + time;
}

} // namespace corvantile
