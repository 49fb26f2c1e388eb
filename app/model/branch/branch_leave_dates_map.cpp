/*
 * Builds a lookup from employee to leave days out of the server's date texts. Each text is reduced
 * to a calendar day before it goes into a set, so repeated days collapse into one. Queries then
 * search the entries by id.
 */
#include "model/branch/branch_leave_dates_map.h"

#include "core/organization_timezone.h"

#include <QDateTime>

namespace corvantile {

namespace {

std::optional<QDate> calendarDate(const QString &text)
{
    const QDate bare = QDate::fromString(text, Qt::ISODate);
    // The length test sends a longer text on to the date-time reading, even when its first ten
    // characters form a valid date.
    if (bare.isValid() && text.size() == 10)
        return bare;
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!instant.isValid())
        return std::nullopt;
    // A text without a zone keeps the day it names: "2024-03-09T21:00:00" stays 9 March, while the
    // same text ending in "Z" goes on to the conversion below.
    if (instant.timeSpec() == Qt::LocalTime)
        return instant.date();
    // A zoned instant is a day of the organisation's calendar: Baghdad's midnight is 21:00 UTC of the day before.
    return OrganizationTimezone::dateOnlyOrg(instant).toQDate();
}

} // namespace

// Walks the list from the start, so the cost grows with the number of employees. An employee
// listed with null and one not listed both give an empty set.
QSet<QDate> BranchLeaveDatesMap::datesOf(const QString &employeeId) const
{
    for (const Entry &entry : entries) {
        if (entry.employeeId == employeeId)
            return entry.dates;
    }
    return {};
}

BranchLeaveDatesMap BranchLeaveDatesMap::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchLeaveDatesMap map;
    const json::Json *byEmployee = json::optObject(obj, "by_employee");
    if (!byEmployee)
        return map;
    for (const auto &[employeeId, value] : byEmployee->items()) {
        Entry entry {QString::fromStdString(employeeId), {}};
        // Null keeps the employee in the map with no days; any other value that is not a list is
        // reported as a type error under the employee's id.
        if (!value.is_null()) {
            if (!value.is_array())
                json::throwTypeError(employeeId, "list");
            for (const json::Json &element : value) {
                if (const std::optional<QDate> date = calendarDate(json::textForm(element)))
                    entry.dates.insert(*date);
            }
        }
        map.entries.append(std::move(entry));
    }
    return map;
}

} // namespace corvantile
