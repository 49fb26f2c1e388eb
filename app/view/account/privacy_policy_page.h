#pragma once

#include "model/account/privacy_policy.h"
#include "platform/observable.h"
#include "platform/view.h"
#include "service_layer/app_legal_api_service.h"

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The service's privacy terms in numbered sections; the application administrator also edits and deletes them.
class PrivacyPolicyPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrivacyPolicyPage)

public:
    explicit PrivacyPolicyPage(QWidget *parent = nullptr);
    ~PrivacyPolicyPage() override;

    QCoro::Task<> load();
    // The editor sheet; saving sends the trimmed title and the body as typed.
    QCoro::Task<> openEditor();
    QCoro::Task<> confirmDelete();
    // "2025/03/07" in the device's local time, "—" for none.
    [[nodiscard]] static QString formatUpdatedAt(const std::optional<QDateTime> &at);
    [[nodiscard]] static bool isAppAdmin();

protected:
    void build(QWidget *content) override;

private:
    QCoro::Task<> _save(QWidget *sheet, QString title, QString body);

    AppLegalApiService _legal;
    platform::Observable<bool> _loading {true};
    platform::Observable<bool> _saving {false};
    platform::Observable<std::optional<QString>> _error;
    platform::Observable<std::optional<PrivacyPolicy>> _policy;
};

} // namespace corvantile
