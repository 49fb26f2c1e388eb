#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// Password recovery through the support chat: fetches the support contact (no token) and opens the chat with its
// numbers. A failed fetch shows its message in the alert snackbar, under alertTitle when one is given.
QCoro::Task<> openSupportRecovery(std::optional<QString> alertTitle = std::nullopt);

} // namespace corvantile
