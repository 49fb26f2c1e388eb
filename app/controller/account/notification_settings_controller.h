#pragma once

#include "platform/controller.h"
#include "platform/observable.h"
#include "service_layer/auth_api_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The two push-notification switches of the signed-in user; each change is saved at once and put back when the
// save fails. Until a load succeeds nothing can be saved.
class NotificationSettingsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationSettingsController)

public:
    explicit NotificationSettingsController(QObject *parent = nullptr);
    ~NotificationSettingsController() override;

    platform::Observable<bool> loading {true};
    platform::Observable<bool> saving {false};
    platform::Observable<bool> manager {true};
    platform::Observable<bool> employee {true};
    platform::Observable<std::optional<QString>> loadError;

    // Reads the switches from the shared profile when one is registered (awaiting its running load), else asks.
    QCoro::Task<> load();
    QCoro::Task<> save(std::optional<bool> manager, std::optional<bool> employee);

private:
    AuthApiService _auth;
};

} // namespace corvantile
