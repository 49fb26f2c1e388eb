/*
 * Fetches the signed-in user's profile and publishes it with its loading and error state. onInit()
 * and later callers go through load(), which counts and signals the request before _fetch() checks
 * for a token.
 */
#include "controller/me_profile_controller.h"

#include "core/api_exception.h"
#include "core/token_storage.h"
#include "service_layer/auth_api_service.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace corvantile {

MeProfileController::MeProfileController(QObject *parent)
    : platform::Controller(parent)
{
}

MeProfileController::~MeProfileController() = default;

void MeProfileController::onInit()
{
    load();
}

void MeProfileController::load()
{
    ++_loadCount;
    Q_EMIT loadRequested();
    (void)_fetch();
}

QCoro::Task<> MeProfileController::_fetch()
{
    if (TokenStorage::accessToken().value_or(QString()).isEmpty())
        co_return;
    QPointer self(this);
    loading.set(true);
    error.set(std::nullopt);
    std::optional<MeProfile> fetched;
    // The outcome is gathered in locals, so the observables are written only once the controller
    // is known to be alive; a failure therefore also clears the previous profile.
    std::optional<QString> failure;
    try {
        fetched = co_await AuthApiService().fetchMe();
    } catch (const ApiException &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    error.set(failure);
    profile.set(fetched);
    loading.set(false);
}

} // namespace corvantile
