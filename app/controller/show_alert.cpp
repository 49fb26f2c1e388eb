#include "controller/show_alert.h"

#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

using namespace Qt::StringLiterals;

namespace corvantile {

void showAlert(const QString &message, std::chrono::milliseconds duration)
{
    showAlert(appL10n().pick(u"تنبيه"_s, u"ئاگادارکردنەوە"_s), message, duration);
}

void showAlert(const QString &title, const QString &message, std::chrono::milliseconds duration)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    snackbar.title = title;
    snackbar.message = message;
    snackbar.duration = duration;
    navigator->showSnackbar(snackbar);
}

} // namespace corvantile
