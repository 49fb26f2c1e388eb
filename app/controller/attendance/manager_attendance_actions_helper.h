#pragma once

#include "service_layer/attendance_api_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// A manager's hand-made check-in or check-out of one employee-day: sends it and, once the server took it, shows
// the green "تم بنجاح" snackbar. A refusal reaches the caller as the service's ApiException, without a snackbar.
class ManagerAttendanceActionsHelper final
{
public:
    explicit ManagerAttendanceActionsHelper(AttendanceApiService service = {});

    [[nodiscard]] QCoro::Task<> addRecord(QString attendanceType, QString employeeId, QString employeeName,
        QString timeHhmm, QString workDate = {}) const;
    [[nodiscard]] QCoro::Task<> cancelRecord(
        QString attendanceType, QString employeeId, QString employeeName, QString workDate = {}) const;

private:
    AttendanceApiService _service;
};

} // namespace corvantile
