#pragma once

#include "model/fingerprint/fingerprint_terminal_info.h"

#include <QString>

#include <optional>

namespace corvantile {

// What the status card shows for a branch's terminal. The empty status has every field absent.
struct AifaceTerminalStatus
{
    // Minutes since the last contact (truncated) under which the terminal counts as online.
    static constexpr qint64 kOnlineMinutes = 11;

    std::optional<FingerprintTerminalInfo> terminal;
    // Outcome of the local-network probe; absent when none was made.
    std::optional<bool> lanOk;
    std::optional<QString> lanReason;
    // The terminal's own clock, as it reported it.
    std::optional<QString> deviceTime;

    // Last contact under 11 whole minutes ago on the program's clock; a contact in the future counts as online.
    [[nodiscard]] bool serverOnline() const;
    // Connected once, but not online now.
    [[nodiscard]] bool serverStale() const;

    friend bool operator==(const AifaceTerminalStatus &, const AifaceTerminalStatus &) = default;
};

} // namespace corvantile
