#pragma once

class QKeyEvent;

namespace platform {

// Return or the keypad's Enter, pressed without a modifier.
[[nodiscard]] bool isPlainEnter(const QKeyEvent &key);

} // namespace platform
