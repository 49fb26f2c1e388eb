/*
 * Shows a short notice as a snackbar on the current navigator. The overload without a title
 * supplies one and forwards to the other, which drops the notice when there is no navigator, so
 * callers need not check first.
 */
#include "controller/show_alert.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

void showAlert(const QString &message, std::chrono::milliseconds duration)
{
    //: A notice's title of the show alert.
    showAlert(QCoreApplication::translate("ShowAlert", "تنبيه"), message, duration);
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
