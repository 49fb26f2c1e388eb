#pragma once

#include "core/json_reader.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace corvantile {

// Leave days of every employee of a branch within a range, in the order the server named the employees.
struct BranchLeaveDatesMap
{
    struct Entry
    {
        QString employeeId;
        QSet<QDate> dates;
    };

    QList<Entry> entries;

    // The leave days of one employee; empty when the employee is not in the map.
    [[nodiscard]] QSet<QDate> datesOf(const QString &employeeId) const;

    // Reads {"by_employee": {id: [date texts] | null}}; unreadable dates are skipped, a zoned date-time gives its
    // UTC day.
    [[nodiscard]] static BranchLeaveDatesMap fromApi(const json::Json &obj);
};

} // namespace corvantile
