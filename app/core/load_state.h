#pragma once

#include <QString>

#include <exception>

namespace corvantile {

// Where a screen's data stands against the server: waiting for its first answer, shown (current, or kept from
// before a reload that failed), or failed with nothing to show. A failure never turns shown data into zeros or an
// empty list: it only marks it as not current.
struct LoadState
{
    enum class Phase { loading, shown, failed };

    Phase phase = Phase::loading;
    // The shown data is older than the last reload, which failed.
    bool stale = false;
    // The user's words for the last failure; empty once an answer came.
    QString failure;

    [[nodiscard]] bool isLoading() const { return phase == Phase::loading; }
    [[nodiscard]] bool isShown() const { return phase == Phase::shown; }
    // Nothing shown, and the load failed: the failure view with its retry.
    [[nodiscard]] bool isFailed() const { return phase == Phase::failed; }
    // Data shown, and the last reload failed: the not-current mark with its retry.
    [[nodiscard]] bool isStale() const { return phase == Phase::shown && stale; }

    // An answer came: what it brought is shown and current.
    [[nodiscard]] static LoadState answered() { return {Phase::shown, false, {}}; }
    // A failed load keeps shown data (marked not current); with nothing shown it is the failure.
    [[nodiscard]] LoadState failedWith(const QString &message) const;
    [[nodiscard]] LoadState failedWith(const std::exception &error) const;
    // A retry after a failure with nothing shown waits again; shown data stays as it is meanwhile.
    [[nodiscard]] LoadState retrying() const;

    bool operator==(const LoadState &) const = default;
};

} // namespace corvantile
