#pragma once

#include "model/account/privacy_policy.h"
#include "platform/controller.h"
#include "platform/observable.h"
#include "service_layer/app_legal_api_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The service's privacy terms; the application administrator also replaces and deletes them.
class PrivacyPolicyController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrivacyPolicyController)

public:
    explicit PrivacyPolicyController(QObject *parent = nullptr);
    ~PrivacyPolicyController() override;

    platform::Observable<bool> loading {true};
    platform::Observable<bool> saving {false};
    platform::Observable<std::optional<QString>> error;
    platform::Observable<std::optional<PrivacyPolicy>> policy;

    // How a save or a deletion ended; message is the failure's text.
    struct Outcome
    {
        enum Kind { done, titleMissing, failed, busy };
        Kind kind = done;
        QString message;
    };

    QCoro::Task<> load();
    // Sends the trimmed title and the body as typed; a blank title sends nothing. saving stays set after a
    // success until finishSave(), so the page can close its editor and confirm first.
    QCoro::Task<Outcome> save(QString title, QString body);
    void finishSave() { saving.set(false); }
    QCoro::Task<Outcome> remove();

    // True when the signed-in user (the registered profile) is the application administrator.
    [[nodiscard]] static bool isAppAdmin();

private:
    AppLegalApiService _legal;
};

} // namespace corvantile
