#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// One check-in or check-out record.
struct AttendanceListRow
{
    QString id;
    QString employeeId;
    QString attendanceType; // check_in or check_out
    QDateTime timestamp;
    QDateTime workDate; // a bare date is that day at 00:00 UTC
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool faceVerified = false;

    [[nodiscard]] static AttendanceListRow fromApi(const json::Json &obj);
};

} // namespace corvantile
