#include "controller/account/change_password_controller.h"

#include "controller/auth/support_recovery.h"
#include "controller/show_alert.h"
#include "core/api_exception.h"
#include "core/display_message.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"

#include <QPointer>

using namespace Qt::StringLiterals;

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
    const QString attention = u"تنبيه"_s;
    // A field of blanks only counts as not filled in; otherwise the texts are checked and sent as typed.
    if (current.trimmed().isEmpty() || next.trimmed().isEmpty() || repeated.trimmed().isEmpty()) {
        showAlert(attention, u"يرجى ملء جميع الحقول"_s);
        co_return;
    }
    if (next.size() < 6) {
        showAlert(attention, u"كلمة المرور الجديدة يجب أن تكون 6 أحرف على الأقل"_s);
        co_return;
    }
    if (next != repeated) {
        showAlert(attention, u"كلمة المرور الجديدة غير متطابقة"_s);
        co_return;
    }
    const quint64 formRoute = platform::ControllerRegistry::instance().routeOf<ChangePasswordController>();
    QPointer self(this);
    isSubmitting.set(true);
    try {
        co_await _auth.changePassword(current, next);
        if (!self)
            co_return;
        showAlert(u"تم"_s, u"تم تغيير كلمة المرور بنجاح"_s);
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->closeRoute(formRoute);
        if (!self)
            co_return;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        showAlert(u"خطأ"_s, displayMessage(e));
    }
    isSubmitting.set(false);
}

QCoro::Task<> ChangePasswordController::requestRecovery()
{
    co_await openSupportRecovery(u"تنبيه"_s);
}

} // namespace corvantile
