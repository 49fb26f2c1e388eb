#pragma once

#include "model/attendance/attendance_list_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

// Filters of the attendance lists; empty texts are left out of the query.
struct AttendanceFilter
{
    QString branchId;
    QString employeeId;
    QString attendanceType;
    QString workDateFrom; // yyyy-MM-dd
    QString workDateTo;
};

// The server area "/attendance". Holds no state; every failure is an ApiException carrying the display message.
class AttendanceApiService final
{
public:
    [[nodiscard]] QCoro::Task<AttendanceListResult> fetchAttendance(
        qint64 limit, qint64 page = 1, AttendanceFilter filter = {}) const;
    // Every page of 100 joined: the items, page 1, the last page's total, pages 1.
    [[nodiscard]] QCoro::Task<AttendanceListResult> fetchAllAttendance(AttendanceFilter filter = {}) const;
    // The same records with the pages after the first asked a few at a time; progress(read, total) after each page.
    [[nodiscard]] QCoro::Task<AttendanceListResult> fetchAllAttendanceInParallel(
        AttendanceFilter filter, std::function<void(qint64, qint64)> progress) const;
    // The signed-in employee's own check-in or check-out.
    [[nodiscard]] QCoro::Task<> createAttendance(QString attendanceType, QString employeeId, QString faceImageBase64,
        std::optional<double> latitude = {}, std::optional<double> longitude = {}) const;
    // A manager's hand-made record at timeHhmm ("HH:mm"), on the work date when one is given.
    [[nodiscard]] QCoro::Task<> managerManualCreateAttendance(
        QString attendanceType, QString employeeId, QString timeHhmm, QString workDate = {}) const;
    [[nodiscard]] QCoro::Task<> managerManualDeleteAttendance(
        QString attendanceType, QString employeeId, QString workDate = {}) const;
};

} // namespace corvantile
