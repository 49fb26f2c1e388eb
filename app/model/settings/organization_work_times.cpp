/*
 * Converts an organisation's working week and its reward point value between JSON and structs.
 * Defaults, type checks and sorting belong to reading; writing uses the same keys and puts out
 * what the struct holds. The working week hands each daily slot to DailyWorkTimeSlot in both
 * directions.
 */
#include "model/settings/organization_work_times.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

DailyWorkTimeSlot DailyWorkTimeSlot::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    // Read as an optional so that a missing weekday is told apart from a sent 0 and can be
    // refused.
    const std::optional<qint64> weekday = json::optInteger(obj, "weekday");
    if (!weekday)
        json::throwTypeError("weekday", "number");
    DailyWorkTimeSlot slot;
    slot.weekday = static_cast<int>(*weekday);
    slot.workStartTime = json::text(obj, "work_start_time", u"09:00"_s);
    slot.workEndTime = json::text(obj, "work_end_time", u"17:00"_s);
    return slot;
}

json::Json DailyWorkTimeSlot::toJson() const
{
    return json::Json {{"weekday", weekday}, {"work_start_time", workStartTime.toStdString()},
        {"work_end_time", workEndTime.toStdString()}};
}

OrganizationWorkTimes OrganizationWorkTimes::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    OrganizationWorkTimes times;
    times.defaultWorkStartTime = json::text(obj, "default_work_start_time", u"09:00"_s);
    times.defaultWorkEndTime = json::text(obj, "default_work_end_time", u"17:00"_s);
    const json::Json *weekdays = json::find(obj, "working_weekdays");
    if (weekdays && weekdays->is_array() && !weekdays->empty()) {
        // Drops the default days first; otherwise a received [1, 2] would give 7, 1, 2, 3, 4, 1,
        // 2.
        times.workingWeekdays.clear();
        for (const json::Json &element : *weekdays) {
            // One wrong element fails the whole object instead of being skipped.
            if (!element.is_number())
                json::throwTypeError("working_weekdays", "number");
            // Cut toward zero, so 3.0 and 3.7 both give 3.
            times.workingWeekdays.append(static_cast<int>(std::trunc(element.get<double>())));
        }
    }
    const json::Json *slotValue = json::find(obj, "daily_work_times");
    // A value that is not an array leaves the list empty, but inside an array each element must be
    // a readable slot.
    if (slotValue && slotValue->is_array()) {
        times.dailyWorkTimes
            = json::objectList<DailyWorkTimeSlot>(obj, "daily_work_times", &DailyWorkTimeSlot::fromApi);
        // Stable, so two slots of the same weekday keep the order they were received in.
        std::stable_sort(times.dailyWorkTimes.begin(), times.dailyWorkTimes.end(),
            [](const DailyWorkTimeSlot &a, const DailyWorkTimeSlot &b) { return a.weekday < b.weekday; });
    }
    return times;
}

json::Json OrganizationWorkTimes::toJson() const
{
    // Created as an array so that a week without slots is written as [] and not as null.
    json::Json slotList = json::Json::array();
    for (const DailyWorkTimeSlot &slot : dailyWorkTimes)
        slotList.push_back(slot.toJson());
    return json::Json {{"default_work_start_time", defaultWorkStartTime.toStdString()},
        {"default_work_end_time", defaultWorkEndTime.toStdString()},
        {"working_weekdays", std::vector<int>(workingWeekdays.begin(), workingWeekdays.end())},
        {"daily_work_times", slotList}};
}

OrganizationRewardPoints OrganizationRewardPoints::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    OrganizationRewardPoints points;
    const json::Json *value = json::find(obj, "reward_point_iqd_value");
    // A sent 0 is kept as a value; only something other than a number gives none.
    if (value && value->is_number())
        points.rewardPointIqdValue = value->get<double>();
    return points;
}

json::Json OrganizationRewardPoints::toJson() const
{
    // None is written as JSON null, so the key is there either way and reads back as none.
    return json::Json {
        {"reward_point_iqd_value", rewardPointIqdValue ? json::Json(*rewardPointIqdValue) : json::Json(nullptr)}};
}

} // namespace corvantile
