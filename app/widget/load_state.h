#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace corvantile {

// What a page shows until its data is there: the turning ring while it loads, the failure with its retry, or the
// empty text once it loaded nothing.
struct LoadState
{
    bool loading = false;
    std::optional<QString> error;
    bool empty = false;
    QString emptyText;

    // The piece for the state, or nullptr when the data is to be shown.
    [[nodiscard]] QWidget *widget(const std::function<void()> &onRetry, QWidget *parent) const;
    [[nodiscard]] bool showsData() const { return !loading && !error && !empty; }
};

// The red message with the retry button under it.
[[nodiscard]] QWidget *loadFailure(const QString &message, const std::function<void()> &onRetry, QWidget *parent);

} // namespace corvantile
