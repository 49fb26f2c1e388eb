/*
 * Connects the face capture flow to the registered verify controller. The constructor looks the
 * controller up, reads the remaining seconds once and packs texts, callbacks and the time box into
 * the options from which the flow is built. A photo then travels through submitTo to the
 * controller, and the outcome comes back to the flow as a result value instead of an exception.
 * Nothing here counts down: the box keeps the text and colours of the moment the page was built.
 */
#include "view/fingerprint/instant_fingerprint_verify_page.h"

#include "controller/attendance/own_employee_state.h"
#include "controller/fingerprint/instant_fingerprint_verify_controller.h"
#include "core/display_message.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/face_camera_capture_flow.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace corvantile {

/* TRANSLATOR corvantile::InstantFingerprintVerifyPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;
using platform::px;

namespace {

// Both parameters are taken by value because the coroutine can outlive the call that started it;
// references could dangle after the first suspension.
QCoro::Task<FaceCaptureSubmitResult> submitTo(QPointer<InstantFingerprintVerifyController> controller, QString photo)
{
    // The controller may be gone by the time a photo arrives; the flow then gets a failure without
    // a message.
    if (!controller)
        co_return FaceCaptureSubmitResult::failure();
    try {
        co_await controller->submitFace(std::move(photo));
        co_return FaceCaptureSubmitResult::success(
            InstantFingerprintVerifyPage::tr(InstantFingerprintVerifyPage::kSuccessText));
    } catch (const std::exception &failure) {
        co_return FaceCaptureSubmitResult::failure(displayMessage(failure));
    }
}

} // namespace

InstantFingerprintVerifyPage::InstantFingerprintVerifyPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"instantFingerprintVerifyPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    auto *controller = platform::ControllerRegistry::instance().find<InstantFingerprintVerifyController>();
    // Without a controller the page still builds, with 0 seconds, so the box reads "0:00" in red.
    const int seconds = controller ? controller->remaining.peek() : 0;

    FaceCameraCaptureFlow::Options options;
    //: A title of the instant fingerprint verify page.
    options.title = tr("البصمة الفورية");
    options.hint = tr("ضع وجهك داخل الإطار للتحقق الفوري");
    //: A button of the instant fingerprint verify page.
    options.actionLabel = tr("تأكيد البصمة");
    options.resolution = platform::CameraResolution::High;
    options.successText = tr(kSuccessText);
    // The guarded pointer turns null when the controller is destroyed, which submitTo checks
    // before its first use.
    options.onSubmit = [target = QPointer(controller)](QString photo) { return submitTo(target, std::move(photo)); };
    options.onSuccess = [] { return OwnEmployeeState::send(OwnEmployeeChange::instantFingerprint); };
    options.header = _remainBox(seconds);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _flow = new FaceCameraCaptureFlow(std::move(options), this);
    column->addWidget(_flow);
}

InstantFingerprintVerifyPage::~InstantFingerprintVerifyPage() = default;

QString InstantFingerprintVerifyPage::formatRemain(int seconds)
{
    if (seconds < 1)
        return u"0:00"_s;
    // The padding keeps two digits: 125 gives "2:05". Minutes don't roll over into hours, so 3600
    // gives "60:00".
    return QString::number(seconds / 60) + u':' + u"%1"_s.arg(seconds % 60, 2, 10, QChar(u'0'));
}

InstantFingerprintVerifyPage::RemainStyle InstantFingerprintVerifyPage::remainStyle(int seconds)
{
    if (seconds <= 60)
        return {AppColors::redBackground(), AppColors::redBorder(), AppColors::errorText()};
    return {AppColors::selectedBackground(), AppColors::blueBorder(), AppColors::primary()};
}

QWidget *InstantFingerprintVerifyPage::_remainBox(int seconds)
{
    const RemainStyle style = remainStyle(seconds);
    // Made without a parent, as this static method has no page at hand; the constructor passes the
    // box on through options.header.
    auto *box = new QWidget;
    box->setObjectName(u"remainBox"_s);
    kit::paintCard(box, {style.background, style.border, px(12), 1});
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(12), px(10), px(12), px(10));
    row->setSpacing(px(8));
    auto *icon = new QLabel(box);
    icon->setPixmap(assetIcon(u"timer"_s, style.icon, px(20), box->devicePixelRatioF()));
    row->addWidget(icon);
    MyText::Style textStyle;
    textStyle.color = AppColors::titleText();
    textStyle.fontWeight = QFont::Bold;
    //: A text of the instant fingerprint verify page.
    auto *text = new MyText(tr("المتبقي: %1").arg(formatRemain(seconds)), 15, textStyle, box);
    text->setObjectName(u"remainText"_s);
    row->addWidget(text, 1);
    return box;
}

} // namespace corvantile

#include "moc_instant_fingerprint_verify_page.cpp"
