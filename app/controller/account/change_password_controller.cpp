#include "controller/account/change_password_controller.h"

#include "controller/auth/support_recovery.h"
#include "controller/show_alert.h"
#include "core/api_exception.h"
#include "core/display_message.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"

#include <QPointer>

/* TRANSLATOR corvantile::ChangePasswordController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

ChangePasswordController::ChangePasswordController(QObject *parent)
    : platform::Controller(parent)
{ }

ChangePasswordController::~ChangePasswordController() = default;

QCoro::Task<> ChangePasswordController::submit()
{
    if (isSubmitting.peek())
        co_return;
    const QString current = currentPassword.peek();
    const QString next = newPassword.peek();
    const QString repeated = confirmPassword.peek();
    //: A text of the change password screen.
    const QString attention = tr("تنبيه");
    // A field of blanks only counts as not filled in; otherwise the texts are checked and sent as typed.
    if (current.trimmed().isEmpty() || next.trimmed().isEmpty() || repeated.trimmed().isEmpty()) {
        showAlert(attention, tr("يرجى ملء جميع الحقول"));
        co_return;
    }
    if (next.size() < 6) {
        showAlert(attention, tr("كلمة المرور الجديدة يجب أن تكون 6 أحرف على الأقل"));
        co_return;
    }
    if (next != repeated) {
        showAlert(attention, tr("كلمة المرور الجديدة غير متطابقة"));
        co_return;
    }
    const quint64 formRoute = platform::ControllerRegistry::instance().routeOf<ChangePasswordController>();
    QPointer self(this);
    isSubmitting.set(true);
    try {
        co_await _auth.changePassword(current, next);
        if (!self)
            co_return;
        //: A notice's title of the change password screen.
        showAlert(tr("تم"), tr("تم تغيير كلمة المرور بنجاح"));
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->closeRoute(formRoute);
        if (!self)
            co_return;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        //: A notice's title of the change password screen.
        showAlert(tr("خطأ"), displayMessage(e));
    }
    isSubmitting.set(false);
}

QCoro::Task<> ChangePasswordController::requestRecovery()
{
    //: A text of the change password screen.
    co_await openSupportRecovery(tr("تنبيه"));
}

} // namespace corvantile

#include "moc_change_password_controller.cpp"
