#include "controller/auth/auth_logout.h"
#include "controller/auth/push_hook.h"
#include "routes.h"

#include "controller/auth/auth_prompts.h"
#include "core/token_storage.h"

#include "platform/navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace corvantile {

QCoro::Task<bool> AuthLogout::confirm()
{
    co_return co_await AuthPrompts::current().confirmSignOut(
        QCoreApplication::translate("AuthLogout", "هل تريد تسجيل الخروج من الحساب؟"),
        //: A text of the auth logout.
        QCoreApplication::translate("AuthLogout", "إلغاء"),
        //: The button of the sign-out prompt that signs out.
        QCoreApplication::translate("AuthLogout", "تسجيل الخروج"));
}

QCoro::Task<> AuthLogout::signOut()
{
    PushHook::start(false, PushHook::kSignOutLimit);
    co_await TokenStorage::clear();
    QPointer<platform::Navigator> navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    for (int step = 0; step < 20 && navigator->isDialogOpen(); ++step)
        navigator->pop();
    // The closing dialogs go before the stack changes.
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await turn;
    if (navigator)
        (void)navigator->replaceAll(routes::login);
}

} // namespace corvantile
