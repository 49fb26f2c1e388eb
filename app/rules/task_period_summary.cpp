/*
 * Decides whether dates fall in a period around an anchor, and condenses a task list into counts,
 * a percentage and Arabic texts. summarizeTaskPeriod counts the whole list it is given, so a
 * caller who wants one period has to filter first, for instance with taskDueInPeriod. The summary
 * stores only counts; the percentage and texts are worked out from them on each call.
 */
#include "rules/task_period_summary.h"

#include "core/organization_timezone.h"
#include "rules/task_status_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

/* TRANSLATOR TaskPeriodSummary

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

QString taskLogPeriodLabel(TaskLogPeriod period)
{
    switch (period) {
    case TaskLogPeriod::today:
        //: A text of the task period summary.
        return QCoreApplication::translate("TaskPeriodSummary", "اليوم");
    case TaskLogPeriod::lastThreeDays:
        return QCoreApplication::translate("TaskPeriodSummary", "اخر 3 ايام");
    case TaskLogPeriod::week:
        //: A text of the task period summary.
        return QCoreApplication::translate("TaskPeriodSummary", "هذا الاسبوع");
    case TaskLogPeriod::month:
        //: A text of the task period summary.
        return QCoreApplication::translate("TaskPeriodSummary", "هذا الشهر");
    }
    // Reached only by a value outside the enumeration, such as one cast from an index.
    return {};
}

bool dateInTaskLogPeriod(const CivilDate &date, TaskLogPeriod period, const CivilDate &anchor)
{
    const QDate day = date.toQDate();
    const QDate at = anchor.toQDate();
    switch (period) {
    case TaskLogPeriod::today:
        return day == at;
    case TaskLogPeriod::lastThreeDays:
        return day >= at.addDays(-2) && day <= at;
    case TaskLogPeriod::week: {
        // The remainder is the number of days since Sunday: 4 for a Thursday anchor, 0 for a
        // Sunday one.
        const QDate sunday = at.addDays(-(at.dayOfWeek() % 7));
        return day >= sunday && day <= sunday.addDays(6);
    }
    case TaskLogPeriod::month:
        // Without the year, the same month of another year would match.
        return day.year() == at.year() && day.month() == at.month();
    }
    return false;
}

bool taskDueInPeriod(const QDateTime &due, TaskLogPeriod period, const CivilDate &anchor)
{
    return dateInTaskLogPeriod(OrganizationTimezone::dateOnlyOrg(due), period, anchor);
}

int TaskPeriodSummary::percent() const
{
    // The 100.0 keeps the division in floating point: 1 of 8 gives 12.5, which rounds to 13.
    return total > 0 ? int(std::lround(completed * 100.0 / total)) : 0;
}

double TaskPeriodSummary::fraction() const
{
    return total > 0 ? std::clamp(double(completed) / total, 0.0, 1.0) : 0.0;
}

QString TaskPeriodSummary::completionLine() const
{
    if (total == 0)
        return QCoreApplication::translate("TaskPeriodSummary", "لا مهام في الفترة المحددة");
    // The left-to-right mark keeps the two numbers in this order inside right-to-left text.
    return QCoreApplication::translate("TaskPeriodSummary", "مكتملة %1 / %2")
        .arg(QChar(0x200E) + QString::number(completed), QString::number(total));
}

QString TaskPeriodSummary::advice() const
{
    if (total == 0)
        return QCoreApplication::translate("TaskPeriodSummary", "لا توجد مهام ضمن الفترة المختارة.");
    // The order of the tests decides: 8 of 10 done is praised even with 2 overdue, while 6 of 10
    // with 1 overdue gets the overdue advice. The last text is left for 50 to 79 percent with
    // nothing overdue.
    const int rate = percent();
    if (rate >= 80)
        return QCoreApplication::translate("TaskPeriodSummary", "إنجاز مرتفع في هذه الفترة؛ حافظ على وتيرة الإغلاق.");
    if (overdue > 0)
        return QCoreApplication::translate("TaskPeriodSummary", "راجع المهام المتأخرة أولاً لتحسين مؤشر الإنجاز.");
    if (rate < 50)
        return QCoreApplication::translate("TaskPeriodSummary", "ركّز على المهام الأقرب استحقاقاً لرفع نسبة الإنجاز.");
    return QCoreApplication::translate("TaskPeriodSummary", "تقدم ملحوظ؛ أكمل المهام المفتوحة قبل نهاية الفترة.");
}

TaskPeriodSummary summarizeTaskPeriod(const QList<TaskListRow> &tasks)
{
    TaskPeriodSummary summary;
    for (const TaskListRow &task : tasks) {
        // The clock is read here, so the same list can give other counts once a due time passes.
        const QString status = taskEffectiveApiStatus(task.status, task.dueDate);
        // An unknown status falls through to not started, so the four counts add up to the total.
        if (status == u"completed"_s)
            ++summary.completed;
        else if (status == u"in_progress"_s)
            ++summary.inProgress;
        else if (status == u"overdue"_s)
            ++summary.overdue;
        else
            ++summary.notStarted;
        ++summary.total;
    }
    return summary;
}

QHash<QString, int> openTaskCountsByEmployee(const QList<TaskListRow> &tasks)
{
    // An employee without open tasks gets no entry, so a missing id means 0.
    QHash<QString, int> counts;
    for (const TaskListRow &task : tasks) {
        // The stored status is enough here, because the effective status never changes whether a
        // task is "completed".
        if (task.status == u"completed"_s)
            continue;
        const QString id = task.employeeId.trimmed();
        if (!id.isEmpty())
            ++counts[id];
    }
    return counts;
}

} // namespace corvantile
