#include "platform/binding.h"

namespace platform {

Binding::~Binding() = default;

} // namespace platform
