#pragma once

#include <QString>

#include <optional>

namespace corvantile {

enum class AifacePushSkipReason {
    invalidEnrollId, // the employee number cannot serve as the terminal's enrolment number
    noTerminalConfig, // the branch has no terminal configuration
    deviceError, // the server queued nothing
};

// Outcome of sending an employee to the branch terminal.
struct AifacePushResult
{
    bool ok = false;
    bool userSent = false;
    bool faceSent = false;
    bool queuedOnServer = false;
    std::optional<AifacePushSkipReason> skipReason;

    [[nodiscard]] static AifacePushResult queued(bool faceSent);
    [[nodiscard]] static AifacePushResult skipped(AifacePushSkipReason reason);

    friend bool operator==(const AifacePushResult &, const AifacePushResult &) = default;
};

// The text to show for a result, in Central Kurdish for the Kurdish localisation, else in Arabic.
[[nodiscard]] QString aifacePushUserMessage(const AifacePushResult &result);

} // namespace corvantile
