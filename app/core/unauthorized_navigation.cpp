/*
 * Connects the API client's handling of a refused session to the navigator: one callback reports
 * the current route, the other opens the sign-in page.
 */
#include "core/unauthorized_navigation.h"

#include "core/api_config.h"
#include "platform/navigator.h"

#include <QLoggingCategory>
#include <QPointer>

#include <exception>

Q_LOGGING_CATEGORY(lcUnauthorizedNavigation, "corvantile.session")

namespace corvantile {

namespace {

const QString kLoginRoute = QStringLiteral("/login");

// The task is started and not awaited, so an exception must be caught here; no caller would
// receive it. QPointer turns null if the navigator is gone.
QCoro::Task<> showLogin(QPointer<platform::Navigator> navigator)
{
    if (!navigator)
        co_return;
    try {
        // Completes only when the sign-in page leaves the stack; nothing waits for it.
        (void)co_await navigator->replaceAll(kLoginRoute);
    } catch (const std::exception &error) {
        qCWarning(lcUnauthorizedNavigation) << "cannot open the sign-in route:" << error.what();
    }
}

} // namespace

void installUnauthorizedNavigation()
{
    ApiConfig::setCurrentRouteProvider([] {
        // Looked up on each call, so a later navigator is used too; without one the route is
        // empty.
        const platform::Navigator *navigator = platform::Navigator::current();
        return navigator ? navigator->currentRoute() : QString();
    });
    ApiConfig::setUnauthorizedHandler([] { showLogin(platform::Navigator::current()); });
}

} // namespace corvantile
