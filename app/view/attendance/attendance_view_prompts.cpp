/*
 * Opens the face-capture page for an attendance request by pushing it onto the current navigator;
 * without a navigator the task ends and nothing opens.
 */
#include "view/attendance/attendance_view_prompts.h"

#include "view/attendance/attendance_face_capture_page.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

AttendanceViewPrompts::~AttendanceViewPrompts() = default;

AttendanceViewPrompts &AttendanceViewPrompts::instance()
{
    static AttendanceViewPrompts prompts;
    return prompts;
}

QCoro::Task<> AttendanceViewPrompts::openAttendanceFaceCapture(AttendanceFaceCaptureRequest request)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    // The builder owns the moved request, so the page can be made whenever the navigator calls it.
    platform::PageBuilder page = [request = std::move(request)](
                                     const QVariant &) -> QWidget * { return new AttendanceFaceCapturePage(request); };
    co_await navigator->pushPage(std::move(page));
}

} // namespace corvantile
