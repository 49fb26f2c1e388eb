/*
 * Runs a face photo capture for one attendance record and reports how the post went. The
 * constructor turns the request into options for a FaceCameraCaptureFlow, which fills the page.
 * The flow's submit callback hands the photo to postAttendance, which turns the outcome into a
 * result value, and its success callback goes through runOnDone to the request's onDone.
 */
#include "view/attendance/attendance_face_capture_page.h"

#include "core/display_message.h"
#include "widget/face_camera_capture_flow.h"

#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// The parameters are taken by value so that they live in the coroutine's own frame while submit is
// suspended.
QCoro::Task<FaceCaptureSubmitResult> postAttendance(
    std::function<QCoro::Task<>(QString)> submit, QString photo, QString successText)
{
    // An exception from submit becomes a failure result with a displayable message. An empty
    // submit lands here too, since calling an empty std::function throws std::bad_function_call.
    try {
        co_await submit(std::move(photo));
        co_return FaceCaptureSubmitResult::success(successText);
    } catch (const std::exception &e) {
        co_return FaceCaptureSubmitResult::failure(displayMessage(e));
    }
}

QCoro::Task<> runOnDone(std::function<QCoro::Task<>()> onDone)
{
    // onDone is optional: without one the task just completes.
    if (onDone)
        co_await onDone();
}

} // namespace

QString AttendanceFaceCapturePage::actionLabel(const QString &attendanceType)
{
    if (attendanceType == u"check_in"_s)
        //: The title of the face capture page when it records an arrival.
        return tr("تسجيل الحضور");
    //: The title of the face capture page when it records a departure.
    return tr("تسجيل الانصراف");
}

QString AttendanceFaceCapturePage::successText(const QString &attendanceType, bool withPosition)
{
    if (attendanceType == u"check_in"_s)
        return withPosition ? tr("تم تسجيل الحضور مع التحقق من الوجه والموقع")
                            : tr("تم تسجيل الحضور مع التحقق من الوجه");
    return withPosition ? tr("تم تسجيل الانصراف مع التحقق من الوجه والموقع")
                        : tr("تم تسجيل الانصراف مع التحقق من الوجه");
}

AttendanceFaceCapturePage::AttendanceFaceCapturePage(const AttendanceFaceCaptureRequest &request, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"attendanceFaceCapturePage"_s);
    const QString label = actionLabel(request.attendanceType);
    // The wording mentions the location only when both coordinates are set.
    const QString success = successText(request.attendanceType, request.latitude && request.longitude);

    FaceCameraCaptureFlow::Options options;
    options.title = label + u" — "_s + request.employeeName;
    options.hint = tr("ضع وجهك داخل الإطار مع إضاءة جيدة ثم اضغط ") + label;
    options.actionLabel = label;
    options.resolution = platform::CameraResolution::High;
    options.successText = success;
    options.onSuccess = [onDone = request.onDone] { return runOnDone(onDone); };
    options.onSubmit = [submit = request.submit, success](
                           QString photo) { return postAttendance(submit, std::move(photo), success); };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _flow = new FaceCameraCaptureFlow(std::move(options), this);
    column->addWidget(_flow);
}

AttendanceFaceCapturePage::~AttendanceFaceCapturePage() = default;

} // namespace corvantile

#include "moc_attendance_face_capture_page.cpp"
