/*
 * Builds one page of attendance rows from a JSON answer.
 */
#include "model/attendance/attendance_list_result.h"

namespace corvantile {

AttendanceListResult AttendanceListResult::fromApi(const json::Json &obj, qint64 requestedPage)
{
    json::requireObject(obj);
    AttendanceListResult result;
    // Read before the total, whose fallback is the number of rows: three rows without "total" give
    // 3.
    result.items = json::objectList<AttendanceListRow>(obj, "items", &AttendanceListRow::fromApi);
    result.page = json::integer(obj, "page", requestedPage);
    result.total = json::integer(obj, "total", result.items.size());
    result.pages = json::integer(obj, "pages");
    return result;
}

} // namespace corvantile
