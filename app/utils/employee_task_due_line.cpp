#include "utils/employee_task_due_line.h"

#include "core/civil_date_time.h"
#include "core/organization_timezone.h"
#include "model/tasks/task_list_row.h"
#include "utils/app_time_format.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QString employeeTaskDueLine(const TaskListRow &task)
{
    return employeeTaskDueLine(task.dueDate);
}

QString employeeTaskDueLine(const QDateTime &dueDate)
{
    const CivilDate due = OrganizationTimezone::dateOnlyOrg(dueDate);
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const CivilDate tomorrow = CivilDate::fromQDate(today.toQDate().addDays(1));
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(dueDate);
    const QDateTime wallValue(wall.date().toQDate(), wall.time(), Qt::UTC);
    const QString time = AppTimeFormat::time12h(wallValue, false);
    QString lead;
    if (due == today)
        //: A text of the employee task due line.
        lead = QCoreApplication::translate("EmployeeTaskDueLine", "يستحق اليوم");
    else if (due == tomorrow)
        //: A text of the employee task due line.
        lead = QCoreApplication::translate("EmployeeTaskDueLine", "يستحق غداً");
    else if (due < today)
        //: A text of the employee task due line.
        lead = QCoreApplication::translate("EmployeeTaskDueLine", "متأخرة");
    else
        //: A text of the employee task due line.
        lead = QCoreApplication::translate("EmployeeTaskDueLine", "يستحق %1")
                   .arg(AppTimeFormat::dayMonthSlash(wallValue));
    return lead + u" | "_s + time;
}

} // namespace corvantile
