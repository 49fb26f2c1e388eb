#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// An attendance terminal as the server knows it.
struct FingerprintTerminalInfo
{
    QString id;
    QString name;
    QString serialNumber;
    std::optional<QString> lanIp;
    // None when empty or unreadable; a time without a zone is UTC.
    std::optional<QDateTime> lastSeenAt;
    // Inactive only when the server says false.
    bool isActive = true;

    [[nodiscard]] static FingerprintTerminalInfo fromApi(const json::Json &obj);

    friend bool operator==(const FingerprintTerminalInfo &, const FingerprintTerminalInfo &) = default;
};

// How the client may reach a branch's terminal on the local network. The password stays in memory only, for as
// long as a screen needs it: this record is never logged, shown, cached or stored, and has no toJson.
struct AifaceSyncConfig
{
    static constexpr int kDefaultCloudWsPort = 7788;

    QString lanIp;
    QString apiPassword;
    bool lanHttpApiAvailable = false;
    int cloudWsPort = kDefaultCloudWsPort;

    // The local interface may be probed: marked available, with an address and a password.
    [[nodiscard]] bool hasLanHttpApi() const;

    [[nodiscard]] static AifaceSyncConfig fromApi(const json::Json &obj);
};

} // namespace corvantile
