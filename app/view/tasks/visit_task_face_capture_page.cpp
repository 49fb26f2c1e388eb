#include "view/tasks/visit_task_face_capture_page.h"

#include "core/display_message.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "service_layer/attendance_gps.h"
#include "service_layer/tasks_api_service.h"
#include "widget/face_camera_capture_flow.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

const QString kSuccess = u"تم تسجيل الوصول والحضور بنجاح"_s;

QCoro::Task<FaceCaptureSubmitResult> sendCheckIn(
    QString taskId, QString locationId, std::optional<double> lat, std::optional<double> lng, QString photo)
{
    GpsPair position;
    try {
        position = co_await resolveGpsForAttendanceSubmit(lat, lng);
    } catch (...) {
        position = {};
    }
    if (!position.isComplete())
        co_return FaceCaptureSubmitResult::failure(u"لم يتم الحصول على موقع GPS. فعّل الموقع واسمح للتطبيق."_s);
    try {
        co_await TasksApiService().checkInVisitTaskWithFace(photo, locationId, taskId, *position.lat, *position.lng);
        co_return FaceCaptureSubmitResult::success(kSuccess);
    } catch (const std::exception &e) {
        co_return FaceCaptureSubmitResult::failure(displayMessage(e));
    }
}

QCoro::Task<> runOnSuccess(std::function<QCoro::Task<>()> onSuccess)
{
    if (onSuccess)
        co_await onSuccess();
}

} // namespace

VisitTaskFaceCapturePage::VisitTaskFaceCapturePage(VisitFaceCaptureRequest request, QWidget *parent)
    : QWidget(parent)
    , _request(std::move(request))
{
    setObjectName(u"visitTaskFaceCapturePage"_s);
    const AppLocalizations &l10n = appL10n();
    FaceCameraCaptureFlow::Options options;
    options.title = u"زيارة مندوب — "_s + _request.employeeName;
    options.hint = u"ثبت وجهك داخل الإطار ثم التقط الصورة لتسجيل الوصول والحضور."_s;
    options.actionLabel = l10n.pick(u"تأكيد"_s, u"دڵنیاکردنەوە"_s);
    options.resolution = platform::CameraResolution::Medium;
    options.successText = kSuccess;
    options.onSuccess = [onSuccess = _request.onSuccess] { return runOnSuccess(onSuccess); };
    // The flow lives inside this page; it sends the position held at that moment, refreshed in the background.
    options.onSubmit = [this](QString photo) {
        return sendCheckIn(
            _request.taskId, _request.locationId, _request.latitude, _request.longitude, std::move(photo));
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _flow = new FaceCameraCaptureFlow(std::move(options), this);
    column->addWidget(_flow);
    QPointer self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            platform::detach(self, self->_refreshGpsInBackground());
    });
}

VisitTaskFaceCapturePage::~VisitTaskFaceCapturePage() = default;

QCoro::Task<> VisitTaskFaceCapturePage::_refreshGpsInBackground()
{
    QPointer self(this);
    GpsPair fresh;
    try {
        fresh = co_await tryGetGpsForAttendanceFast();
    } catch (...) {
        fresh = {};
    }
    if (!self || !fresh.isComplete())
        co_return;
    _request.latitude = fresh.lat;
    _request.longitude = fresh.lng;
}

} // namespace corvantile
