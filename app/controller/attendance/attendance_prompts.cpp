/*
 * The base answer for prompts without a face capture page: it fails until a subclass overrides it.
 */
#include "controller/attendance/attendance_prompts.h"

#include <stdexcept>

namespace corvantile {

AttendancePrompts::~AttendancePrompts() = default;

QCoro::Task<> AttendancePrompts::openAttendanceFaceCapture(AttendanceFaceCaptureRequest)
{
    // The co_return after it makes this a coroutine, so the exception reaches the caller when the
    // task is awaited, not at the call.
    throw std::logic_error("these prompts do not open the face capture page");
    co_return;
}

} // namespace corvantile
