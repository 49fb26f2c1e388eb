#include "view/attendance/attendance_face_capture_page.h"

#include "core/display_message.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "widget/face_camera_capture_flow.h"

#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<FaceCaptureSubmitResult> postAttendance(
    std::function<QCoro::Task<>(QString)> submit, QString photo, QString successText)
{
    try {
        co_await submit(std::move(photo));
        co_return FaceCaptureSubmitResult::success(successText);
    } catch (const std::exception &e) {
        co_return FaceCaptureSubmitResult::failure(displayMessage(e));
    }
}

QCoro::Task<> runOnDone(std::function<QCoro::Task<>()> onDone)
{
    if (onDone)
        co_await onDone();
}

} // namespace

QString AttendanceFaceCapturePage::actionLabel(const AppLocalizations &l10n, const QString &attendanceType)
{
    return attendanceType == u"check_in"_s ? l10n.pick(u"تسجيل الحضور"_s, u"تۆمارکردنی ئامادەبوون"_s)
                                           : l10n.pick(u"تسجيل الانصراف"_s, u"تۆمارکردنی چوونەدەرەوە"_s);
}

QString AttendanceFaceCapturePage::successText(
    const AppLocalizations &l10n, const QString &attendanceType, bool withPosition)
{
    if (attendanceType == u"check_in"_s)
        return withPosition
            ? l10n.pick(u"تم تسجيل الحضور مع التحقق من الوجه والموقع"_s,
                u"ئامادەبوون تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو و شوێن"_s)
            : l10n.pick(u"تم تسجيل الحضور مع التحقق من الوجه"_s, u"ئامادەبوون تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو"_s);
    return withPosition
        ? l10n.pick(u"تم تسجيل الانصراف مع التحقق من الوجه والموقع"_s,
            u"چوونەدەرەوە تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو و شوێن"_s)
        : l10n.pick(u"تم تسجيل الانصراف مع التحقق من الوجه"_s, u"چوونەدەرەوە تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو"_s);
}

AttendanceFaceCapturePage::AttendanceFaceCapturePage(const AttendanceFaceCaptureRequest &request, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"attendanceFaceCapturePage"_s);
    const AppLocalizations &l10n = appL10n();
    const QString label = actionLabel(l10n, request.attendanceType);
    const QString success = successText(l10n, request.attendanceType, request.latitude && request.longitude);

    FaceCameraCaptureFlow::Options options;
    options.title = label + u" — "_s + request.employeeName;
    options.hint = l10n.pick(u"ضع وجهك داخل الإطار مع إضاءة جيدة ثم اضغط "_s,
                       u"ڕووەکەت بخە ناو چوارچێوەکە لەگەڵ ڕووناکی باش پاشان کرتە بکە "_s)
        + label;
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
