#pragma once

#include "model/branch_item.h"
#include "model/branches_list_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// "/branches": the branches themselves. Holds no state; ids go into the path as one escaped segment.
class BranchesApiService final
{
public:
    struct AttendanceSettings
    {
        QString employeesAttendanceMode;    // "mobile", "terminal" or "hybrid"
        QString delegatesAttendanceMode;
        QString branchAdminsAttendanceMode;
        qint64 terminalPunchMinGapMinutes = 0;   // 0: no limit
        qint64 terminalCheckInWindowMinutes = 0;
        qint64 terminalCheckOutWindowMinutes = 0;
    };

    static constexpr int kPageSize = 100;

    [[nodiscard]] QCoro::Task<BranchesListResult> fetchBranches(qint64 page) const;
    // Page after page until an empty page or the last page; total from the last page, pages 1.
    [[nodiscard]] QCoro::Task<BranchesListResult> fetchAllBranches() const;
    [[nodiscard]] QCoro::Task<BranchItem> fetchBranch(QString id) const;
    // The address is left out when it is empty.
    [[nodiscard]] QCoro::Task<BranchItem> createBranch(QString name, QString address, double latitude,
                                                       double longitude, double radiusMeters) const;
    [[nodiscard]] QCoro::Task<BranchItem> updateBranch(QString id, QString name, QString address, double latitude,
                                                       double longitude, double radiusMeters) const;
    [[nodiscard]] QCoro::Task<BranchItem> updateBranchAttendanceSettings(QString id,
                                                                         AttendanceSettings settings) const;
    [[nodiscard]] QCoro::Task<> deleteBranch(QString id) const;
};

} // namespace corvantile
