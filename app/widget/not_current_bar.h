#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace corvantile {

// The quiet bar over data a reload could not renew: the data stays shown, the bar says it is not current and why
// ("notCurrentText"), with a retry ("notCurrentRetry").
[[nodiscard]] QWidget *notCurrentBar(const QString &failure, const std::function<void()> &onRetry, QWidget *parent);

} // namespace corvantile
