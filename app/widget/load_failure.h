#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace corvantile {

// What a page shows when its data failed to load: the message ("errorText") with the retry button
// ("retryButton") under it.
[[nodiscard]] QWidget *loadFailure(const QString &message, const std::function<void()> &onRetry, QWidget *parent);

} // namespace corvantile
