#pragma once

#include "controller/prompt_seam.h"

#include <QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The employee's own check-in or check-out with a face photo; onDone runs after the record was taken.
struct AttendanceFaceCaptureRequest
{
    QString employeeName;
    QString employeeId;
    QString attendanceType; // check_in or check_out
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Posts the attendance record with the face photo; throws with the display message on failure.
    std::function<QCoro::Task<>(QString photo)> submit;
    std::function<QCoro::Task<>()> onDone;
};

// What the own attendance ask of the screen without building a widget: the view layer answers by default
// (AttendanceViewPrompts), a test installs its own answers and restores the default.
class AttendancePrompts : public PromptSeam<AttendancePrompts>
{
public:
    AttendancePrompts() = default;
    virtual ~AttendancePrompts();

    // The face capture page of the own attendance, pushed over the current page; completes when it has closed.
    // Answers that do not open it throw std::logic_error.
    virtual QCoro::Task<> openAttendanceFaceCapture(AttendanceFaceCaptureRequest request);
};

} // namespace corvantile
