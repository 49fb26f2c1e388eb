// The month attendance summary over a branch of 5,000 employees, each with a month of check-ins and check-outs
// (every third one on a 22:00 to 06:00 shift), against a plain loop that only files the same rows under their
// organisation date and counts the days with a check-in.
// Goal: the summary takes at most 6 times as long as the plain loop.

#include "figures.h"
#include "timing.h"

#include "core/organization_timezone.h"
#include "model/attendance/attendance_list_row.h"
#include "rules/employee_month_attendance_stats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kEmployees = 5000;
constexpr int kRounds = 10;
// Weekdays as QDate numbers them, Monday 1 to Sunday 7. It must match the days that branch()
// leaves out, 5 and 6.
const QList<int> kSundayToThursday {7, 1, 2, 3, 4};

struct Employee
{
    QString workStart;
    QString workEnd;
    QList<AttendanceListRow> rows;
};

// Only the date and time of the wall value are used; its own time zone plays no part. They are
// read as organisation time and stored in UTC, while the work date is stored as midnight UTC of
// the given day.
AttendanceListRow record(const QString &employeeId, const QString &type, const QDateTime &wall, QDate workDate)
{
    AttendanceListRow row;
    row.id = employeeId + type + wall.toString(Qt::ISODate);
    row.employeeId = employeeId;
    row.attendanceType = type;
    row.timestamp = QDateTime(wall.date(), wall.time(), OrganizationTimezone::zone()).toUTC();
    row.workDate = QDateTime(workDate, QTime(0, 0), QTimeZone::utc());
    return row;
}

std::vector<Employee> branch()
{
    std::vector<Employee> staff(kEmployees);
    for (int n = 0; n < kEmployees; ++n) {
        Employee &employee = staff[size_t(n)];
        const bool overnight = n % 3 == 0;
        employee.workStart = overnight ? u"22:00"_s : u"09:00"_s;
        employee.workEnd = overnight ? u"06:00"_s : u"17:00"_s;
        const QString id = QString::number(n);
        for (int day = 1; day <= 31; ++day) {
            const QDate date(2025, 3, day);
            // March 2025 has 22 days from Sunday to Thursday, and about one in nine is dropped as
            // an absence. Employee 0 misses the 9th, 18th and 27th and is left with 19.
            if (date.dayOfWeek() == 5 || date.dayOfWeek() == 6 || (day + n) % 9 == 0)
                continue;
            // From 10 minutes early to 14 minutes late. For employee 0 on day 2 it is 14 - 10 = 4:
            // in at 22:04 and, with one and a half times the drift added to eight hours, out at
            // 06:06 the next morning.
            const int drift = (day * 7 + n) % 25 - 10;
            const QDateTime start(date, overnight ? QTime(22, 0) : QTime(9, 0));
            employee.rows.append(record(id, u"check_in"_s, start.addSecs(drift * 60), date));
            // Some days have a check-in and no check-out, such as day 11 for employee 0. A night
            // shift's check-out keeps the work date of the evening it began.
            if ((day + n) % 11 != 0)
                employee.rows.append(record(id, u"check_out"_s, start.addSecs(8 * 3600 + drift * 90), date));
        }
    }
    return staff;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const std::vector<Employee> staff = branch();
    // Lies after the measured month, so all of March is in the past.
    const CivilDate today {2025, 4, 2};
    // Both loops store their totals here; a volatile write cannot be dropped, so the counting has
    // to be done.
    volatile qint64 sink = 0;

    qint64 present = 0;
    const auto [ruleMs, plainMs] = bench::bestOfEachMs(
        kRounds,
        [&] {
            qint64 total = 0;
            for (const Employee &employee : staff) {
                // The shift's end is passed before its start, and the month before the year. Each
                // pair shares a type, so a swap would compile without complaint.
                total += computeEmployeeMonthAttendanceStats(employee.rows, std::nullopt, {}, today, 3, 2025,
                    employee.workEnd, employee.workStart, kSundayToThursday)
                             .presentDays;
            }
            sink = total;
            // Assigned and not added, so the printed figure is that of one round however many are
            // run.
            present = total;
        },
        [&] {
            qint64 total = 0;
            for (const Employee &employee : staff) {
                // Holds pointers into the employee's rows, which stay put because the staff list
                // is const; no row is copied.
                QHash<int, QList<const AttendanceListRow *>> byDay;
                for (const AttendanceListRow &row : employee.rows) {
                    // Files by work date and not by timestamp, so a check-out at 06:00 lands on
                    // the day its shift began.
                    const CivilDate date = OrganizationTimezone::dateOnlyOrg(row.workDate);
                    if (date.year == 2025 && date.month == 3)
                        byDay[date.day].append(&row);
                }
                for (const auto &rows : std::as_const(byDay)) {
                    // Stops at the first check-in found, so a day counts once however many it has.
                    if (std::any_of(rows.cbegin(), rows.cend(),
                            [](const AttendanceListRow *row) { return row->attendanceType == u"check_in"; }))
                        ++total;
                }
            }
            sink = total;
        });

    const double ratio = ruleMs / plainMs;
    std::printf("month attendance summary, %d employees x one month of records (best of %d)\n", kEmployees, kRounds);
    std::printf("  summary     %8.3f ms   (present days %lld)\n", ruleMs, static_cast<long long>(present));
    std::printf("  plain loop  %8.3f ms\n", plainMs);
    bench::reportRatio("month attendance statistics vs plain loop", ratio, 6);
    return 0;
}
