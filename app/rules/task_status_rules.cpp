#include "rules/task_status_rules.h"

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

QString taskStatusLabel(bool centralKurdish, const QString &status)
{
    const auto pick
        = [centralKurdish](const QString &arabic, const QString &kurdish) { return centralKurdish ? kurdish : arabic; };
    if (status == u"pending"_s)
        return pick(u"في الانتظار"_s, u"چاوەڕێ"_s);
    if (status == u"in_progress"_s)
        return pick(u"قيد التنفيذ"_s, u"لە جێبەجێکردندایە"_s);
    if (status == u"completed"_s)
        return pick(u"مكتمل"_s, u"تەواو"_s);
    if (status == u"overdue"_s)
        return pick(u"متأخرة"_s, u"دواکەوتوو"_s);
    return status;
}

} // namespace corvantile
