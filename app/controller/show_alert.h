#pragma once

#include <QString>

#include <chrono>

namespace corvantile {

// The "تنبيه" snackbar (its Kurdish title in Kurdish) over the current navigator; nothing without one.
void showAlert(const QString &message, std::chrono::milliseconds duration = std::chrono::milliseconds(3000));
// The same snackbar with another title ("تم" after a success, for one).
void showAlert(
    const QString &title, const QString &message, std::chrono::milliseconds duration = std::chrono::milliseconds(3000));

} // namespace corvantile
