#include "rules/task_status_rules.h"

#include <QCoreApplication>
#include <chrono>

namespace corvantile {

using namespace Qt::StringLiterals;

QString taskEffectiveApiStatus(const QString &status, const QDateTime &dueAt)
{
    return taskEffectiveApiStatus(
        status, platform::Clock::TimePoint(std::chrono::milliseconds(dueAt.toMSecsSinceEpoch())));
}

QString taskEffectiveApiStatus(const QString &status, platform::Clock::TimePoint dueAt)
{
    if (status == u"completed"_s)
        return status;
    if (dueAt < platform::Clock::now())
        return u"overdue"_s;
    return status;
}

QString taskStatusLabel(const QString &status)
{
    if (status == u"pending"_s)
        //: A text of the task status rules.
        return QCoreApplication::translate("TaskStatusRules", "في الانتظار");
    if (status == u"in_progress"_s)
        //: A text of the task status rules.
        return QCoreApplication::translate("TaskStatusRules", "قيد التنفيذ");
    if (status == u"completed"_s)
        //: A text of the task status rules.
        return QCoreApplication::translate("TaskStatusRules", "مكتمل");
    if (status == u"overdue"_s)
        //: A text of the task status rules.
        return QCoreApplication::translate("TaskStatusRules", "متأخرة");
    return status;
}

} // namespace corvantile
