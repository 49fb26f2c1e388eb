/*
 * Sums up the current month's tasks: profileTaskMonth counts them by status and derives a
 * percentage and a fraction, and countLine and advice turn those numbers into translated text. The
 * status comes from taskEffectiveApiStatus, which also sees the due date, both here and in
 * profileOpenTaskCount.
 */
#include "rules/profile_task_month.h"

#include "core/organization_timezone.h"
#include "model/tasks/task_list_row.h"
#include "rules/month_salary_rule.h"
#include "rules/task_status_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

/* TRANSLATOR ProfileTaskMonth

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

QString ProfileTaskMonth::countLine() const
{
    if (total == 0)
        return QCoreApplication::translate("ProfileTaskMonth", "لا مهام مُستحقة هذا الشهر بعد");
    // The left-to-right mark keeps the two numbers in reading order inside right-to-left text.
    return QCoreApplication::translate("ProfileTaskMonth", "مكتملة %1 / %2")
        .arg(QChar(0x200E) + QString::number(completed), QString::number(total));
}

QString ProfileTaskMonth::advice() const
{
    if (total == 0)
        return QCoreApplication::translate("ProfileTaskMonth", "لا توجد مهام مُسجَّلة لهذا الشهر حتى الآن.");
    // The order of the tests matters: 4 of 5 completed with 1 overdue gives 80 and gets this
    // praise, while below 80 a single overdue task comes before the 50 percent line.
    if (percent >= 80)
        return QCoreApplication::translate(
            "ProfileTaskMonth", "أداء قوي هذا الشهر؛ استمر على هذا الإيقاع لإغلاق المهام المتبقية.");
    if (overdue >= 1)
        return QCoreApplication::translate("ProfileTaskMonth", "يوجد مهام متأخرة تستحق المتابعة لرفع نسبة الإنجاز.");
    if (percent >= 50)
        return QCoreApplication::translate("ProfileTaskMonth", "تقدم جيد؛ ركّز على إنهاء المهام المفتوحة قبل مواعيدها.");
    return QCoreApplication::translate(
        "ProfileTaskMonth", "ابدأ بإغلاق المهام الأقرب استحقاقاً لتحسين مؤشر الإنجاز الشهري.");
}

ProfileTaskMonth profileTaskMonth(const QList<TaskListRow> &tasks)
{
    // Taken once, so that every task is measured against the same month even if it changes during
    // the loop.
    const SalaryMonth month = SalaryMonth::containing(OrganizationTimezone::orgNowUtc());
    ProfileTaskMonth summary;
    for (const TaskListRow &task : tasks) {
        if (!month.contains(task.dueDate))
            continue;
        ++summary.total;
        const QString status = taskEffectiveApiStatus(task.status, task.dueDate);
        // A status not named here counts as not started, so the four counts add up to total.
        if (status == u"completed")
            ++summary.completed;
        else if (status == u"in_progress")
            ++summary.inProgress;
        else if (status == u"overdue")
            ++summary.overdue;
        else
            ++summary.notStarted;
    }
    // A month without tasks would divide zero by zero; percent and fraction stay 0 instead. 2 of 3
    // completed gives 67.
    if (summary.total > 0) {
        const double ratio = static_cast<double>(summary.completed) / summary.total;
        summary.percent = static_cast<int>(std::round(ratio * 100.0));
        summary.fraction = std::clamp(ratio, 0.0, 1.0);
    }
    return summary;
}

int profileOpenTaskCount(const QList<TaskListRow> &tasks)
{
    return static_cast<int>(std::count_if(tasks.cbegin(), tasks.cend(),
        [](const TaskListRow &task) { return taskEffectiveApiStatus(task.status, task.dueDate) != u"completed"; }));
}

} // namespace corvantile
