#pragma once

#include "platform/observable.h"
#include "platform/view.h"
#include "service_layer/auth_api_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The two push-notification switches of the signed-in user; each change is saved at once and put back when the
// save fails. Until a load succeeds the switches stay disabled and the page offers a retry.
class NotificationSettingsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationSettingsPage)

public:
    explicit NotificationSettingsPage(QWidget *parent = nullptr);
    ~NotificationSettingsPage() override;

    QCoro::Task<> load();
    QCoro::Task<> save(std::optional<bool> manager, std::optional<bool> employee);

protected:
    void build(QWidget *content) override;

private:
    QWidget *_toggleCard(const QString &name, const QString &title, const QString &description, bool value,
        bool enabled, std::function<void(bool)> onChanged, QWidget *parent);

    AuthApiService _auth;
    platform::Observable<bool> _loading {true};
    platform::Observable<bool> _saving {false};
    platform::Observable<bool> _manager {true};
    platform::Observable<bool> _employee {true};
    platform::Observable<std::optional<QString>> _loadError;
};

} // namespace corvantile
