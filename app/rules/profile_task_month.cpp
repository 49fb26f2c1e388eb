#include "rules/profile_task_month.h"

#include "core/organization_timezone.h"
#include "model/tasks/task_list_row.h"
#include "rules/month_salary_rule.h"
#include "rules/task_status_rules.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

QString ProfileTaskMonth::countLine() const
{
    if (total == 0)
        return u"لا مهام مُستحقة هذا الشهر بعد"_s;
    return u"مكتملة "_s + QChar(0x200E) + QString::number(completed) + u" / "_s + QString::number(total);
}

QString ProfileTaskMonth::advice() const
{
    if (total == 0)
        return u"لا توجد مهام مُسجَّلة لهذا الشهر حتى الآن."_s;
    if (percent >= 80)
        return u"أداء قوي هذا الشهر؛ استمر على هذا الإيقاع لإغلاق المهام المتبقية."_s;
    if (overdue >= 1)
        return u"يوجد مهام متأخرة تستحق المتابعة لرفع نسبة الإنجاز."_s;
    if (percent >= 50)
        return u"تقدم جيد؛ ركّز على إنهاء المهام المفتوحة قبل مواعيدها."_s;
    return u"ابدأ بإغلاق المهام الأقرب استحقاقاً لتحسين مؤشر الإنجاز الشهري."_s;
}

ProfileTaskMonth profileTaskMonth(const QList<TaskListRow> &tasks)
{
    const SalaryMonth month = SalaryMonth::containing(OrganizationTimezone::orgNowUtc());
    ProfileTaskMonth summary;
    for (const TaskListRow &task : tasks) {
        if (!month.contains(task.dueDate))
            continue;
        ++summary.total;
        const QString status = taskEffectiveApiStatus(task.status, task.dueDate);
        if (status == u"completed")
            ++summary.completed;
        else if (status == u"in_progress")
            ++summary.inProgress;
        else if (status == u"overdue")
            ++summary.overdue;
        else
            ++summary.notStarted;
    }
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
