#pragma once

#include "model/fingerprint/fingerprint_terminal_info.h"
#include "platform/observable.h"
#include "service_layer/fingerprint_api_service.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

// Links the branch's terminal on the server by name and serial number, with its optional local address and
// local web password, and edits that link later. The password is never read back from the server.
class TerminalSetupCardController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminalSetupCardController)

public:
    // The name a new terminal link starts with.
    [[nodiscard]] static QString defaultName();

    TerminalSetupCardController(QString branchId, std::function<void()> onLinked, QObject *parent = nullptr);
    ~TerminalSetupCardController() override;

    platform::Observable<bool> loading {true};
    platform::Observable<bool> saving {false};
    platform::Observable<bool> expanded {false};
    platform::Observable<std::optional<QString>> error;
    platform::Observable<std::optional<FingerprintTerminalInfo>> terminal;
    // The form's texts as typed; edits do not rebuild. A load that fills them raises fieldsFilled.
    QString name;
    QString serialNumber;
    QString lanIp;
    QString apiPassword;
    platform::Observable<int> fieldsFilled {0};

    // Only digits and "." are kept in the local address.
    [[nodiscard]] static QString lanAddressCharacters(const QString &text);

    QCoro::Task<> load();
    QCoro::Task<> save();
    void toggle();

private:
    FingerprintApiService _fingerprint;
    QString _branchId;
    std::function<void()> _onLinked;
};

} // namespace corvantile
