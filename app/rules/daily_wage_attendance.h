#pragma once

#include <QList>

namespace corvantile {

struct AttendanceListRow;

// Days of the year and month (organisation dates of the rows' work dates) that hold at least one "check_in" and
// at least one "check_out"; times, order and pairing play no part. Rows of other months are ignored.
[[nodiscard]] qint64 countCompleteAttendanceDaysInMonth(const QList<AttendanceListRow> &rows, int year, int month);

} // namespace corvantile
