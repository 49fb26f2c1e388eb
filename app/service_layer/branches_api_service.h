#pragma once

#include "model/attendance/daily_attendance_board_employee.h"
#include "model/branch/branch_dashboard_summary.h"
#include "model/branch/branch_employee_month_rankings.h"
#include "model/branch/branch_employee_presence_item.h"
#include "model/branch/branch_employee_roster_item.h"
#include "model/branch/branch_leave_dates_map.h"
#include "model/branch/branch_tasks_dashboard_summary.h"
#include "model/branches/branch_item.h"
#include "model/branches/branches_list_result.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// "/branches": the branches themselves. Holds no state; ids go into the path as one escaped segment.
class BranchesApiService final
{
public:
    struct AttendanceSettings
    {
        QString employeesAttendanceMode; // "mobile", "terminal" or "hybrid"
        QString delegatesAttendanceMode;
        QString branchAdminsAttendanceMode;
        qint64 terminalPunchMinGapMinutes = 0; // 0: no limit
        qint64 terminalCheckInWindowMinutes = 0;
        qint64 terminalCheckOutWindowMinutes = 0;
    };

    static constexpr int kPageSize = 100;

    [[nodiscard]] QCoro::Task<BranchesListResult> fetchBranches(qint64 page) const;
    // Page after page until an empty page or the last page; total from the last page, pages 1.
    [[nodiscard]] QCoro::Task<BranchesListResult> fetchAllBranches() const;
    [[nodiscard]] QCoro::Task<BranchItem> fetchBranch(QString id) const;
    // The address is left out when it is empty.
    [[nodiscard]] QCoro::Task<BranchItem> createBranch(
        QString name, QString address, double latitude, double longitude, double radiusMeters) const;
    [[nodiscard]] QCoro::Task<BranchItem> updateBranch(
        QString id, QString name, QString address, double latitude, double longitude, double radiusMeters) const;
    [[nodiscard]] QCoro::Task<BranchItem> updateBranchAttendanceSettings(QString id, AttendanceSettings settings) const;
    [[nodiscard]] QCoro::Task<> deleteBranch(QString id) const;

    static constexpr int kRosterPageSize = 25;

    // Dashboard figures of one work date ("yyyy-MM-dd"); a blank date sends no query.
    [[nodiscard]] QCoro::Task<BranchDashboardSummary> fetchBranchDashboardSummary(QString id, QString workDate) const;
    [[nodiscard]] QCoro::Task<qint64> fetchBranchDashboardSalariesDueTodayMonthly(QString id, QString workDate) const;
    [[nodiscard]] QCoro::Task<BranchTasksDashboardSummary> fetchBranchDashboardTasksSummary(
        QString id, QString workDate) const;
    // Without year and month the server ranks the current month.
    [[nodiscard]] QCoro::Task<BranchEmployeeMonthRankings> fetchEmployeeMonthRankings(
        QString id, std::optional<int> year = std::nullopt, std::optional<int> month = std::nullopt) const;

    // "work_date" is always sent, also when empty.
    [[nodiscard]] QCoro::Task<BranchEmployeesPresenceResult> fetchBranchEmployeesPresence(
        QString id, QString workDate) const;
    [[nodiscard]] QCoro::Task<BranchEmployeesRosterResult> fetchBranchEmployeesRoster(
        QString id, qint64 page, std::optional<QString> search, QString workDate) const;
    [[nodiscard]] QCoro::Task<BranchDailyAttendanceBoardResult> fetchDailyAttendanceBoard(QString id) const;
    // A blank branch id gives an empty map without a request.
    [[nodiscard]] QCoro::Task<BranchLeaveDatesMap> fetchBranchLeaveDatesMap(
        QString id, QString workDateFrom, QString workDateTo) const;
};

} // namespace corvantile
