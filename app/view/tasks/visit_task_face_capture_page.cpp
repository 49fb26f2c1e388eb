#include "view/tasks/visit_task_face_capture_page.h"

#include "core/display_message.h"
#include "widget/face_camera_capture_flow.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<FaceCaptureSubmitResult> sendCheckIn(
    VisitFaceCaptureRequest::Submit submit, QString photo, std::optional<double> lat, std::optional<double> lng)
{
    try {
        co_return FaceCaptureSubmitResult::success(co_await submit(std::move(photo), lat, lng));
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
    FaceCameraCaptureFlow::Options options;
    //: Stays Arabic in the Kurdish interface too.
    options.title = tr("زيارة مندوب — %1").arg(_request.employeeName);
    //: Stays Arabic in the Kurdish interface too.
    options.hint = tr("ثبت وجهك داخل الإطار ثم التقط الصورة لتسجيل الوصول والحضور.");
    //: A button of the visit task face capture page.
    options.actionLabel = tr("تأكيد");
    options.resolution = platform::CameraResolution::Medium;
    //: Stays Arabic in the Kurdish interface too.
    options.successText = tr("تم تسجيل الوصول والحضور بنجاح");
    options.onSuccess = [onSuccess = _request.onSuccess] { return runOnSuccess(onSuccess); };
    // The flow lives inside this page; it sends the position held at that moment, refreshed in the background.
    options.onSubmit = [this](QString photo) {
        return sendCheckIn(_request.submit, std::move(photo), _request.latitude, _request.longitude);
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
    if (!_request.freshPosition)
        co_return;
    QPointer self(this);
    const auto [lat, lng] = co_await _request.freshPosition();
    if (!self || !lat || !lng)
        co_return;
    _request.latitude = lat;
    _request.longitude = lng;
}

} // namespace corvantile

#include "moc_visit_task_face_capture_page.cpp"
