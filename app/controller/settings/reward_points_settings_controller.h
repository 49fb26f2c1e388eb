#pragma once

#include "platform/observable.h"
#include "service_layer/organization_api_service.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The organisation's price of one reward point in dinars: loaded into the field's text, saved from it. The price
// lives only as that text and is read again wherever it is needed.
class RewardPointsSettingsController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RewardPointsSettingsController)

public:
    explicit RewardPointsSettingsController(QObject *parent = nullptr);
    ~RewardPointsSettingsController() override;

    platform::Observable<QString> valueText;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> saving {false};
    platform::Observable<std::optional<QString>> error;

    // Organisation managers and branch administrators, read from the signed-in profile each time it is asked; a
    // view that asks while it builds is built again when the profile changes.
    [[nodiscard]] static bool canEdit();
    [[nodiscard]] std::optional<QString> exampleLine() const;

    QCoro::Task<> load();
    // On success the page closes (with whatever was opened over it) and the notice stays over the page below.
    QCoro::Task<> save();

private:
    OrganizationApiService _api;
    // The route of the page being built when this was made: the page that a save closes.
    quint64 _pageRoute = 0;
    quint64 _loadTicket = 0;
};

} // namespace corvantile
