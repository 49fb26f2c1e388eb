#pragma once

#include "controller/attendance/attendance_prompts.h"

namespace corvantile {

// The screen's answers to what the own attendance ask: the app's dialogs and sheets over the current navigator.
class AttendanceViewPrompts final : public AttendancePrompts
{
public:
    AttendanceViewPrompts() = default;
    ~AttendanceViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static AttendanceViewPrompts &instance();

    QCoro::Task<> openAttendanceFaceCapture(AttendanceFaceCaptureRequest request) override;
};

} // namespace corvantile
