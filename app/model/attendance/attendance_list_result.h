#pragma once

#include "model/attendance/attendance_list_row.h"

#include <QList>

namespace corvantile {

// One page of attendance records, or all pages joined (page 1, pages 1).
struct AttendanceListResult
{
    QList<AttendanceListRow> items;
    qint64 page = 0;
    qint64 total = 0;
    qint64 pages = 0;

    // Every element of "items" must be an object; missing "page" gives requestedPage, "total" the item count.
    [[nodiscard]] static AttendanceListResult fromApi(const json::Json &obj, qint64 requestedPage);
};

} // namespace corvantile
