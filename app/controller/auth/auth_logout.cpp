#include "controller/auth/auth_logout.h"
#include "controller/auth/push_hook.h"
#include "routes.h"

#include "controller/auth/auth_prompts.h"
#include "core/token_storage.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"

#include "platform/navigator.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace corvantile {

QCoro::Task<bool> AuthLogout::confirm()
{
    const AppLocalizations &l10n = viewL10n();
    co_return co_await AuthPrompts::current().confirmSignOut(
        l10n.pick(u"هل تريد تسجيل الخروج من الحساب؟"_s, u"دەتەوێت لە هەژمارەکەت بچیتە دەرەوە؟"_s),
        l10n.pick(u"إلغاء"_s, u"هەڵوەشاندنەوە"_s), l10n.pick(u"تسجيل الخروج"_s, u"چوونەدەرەوە"_s));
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
