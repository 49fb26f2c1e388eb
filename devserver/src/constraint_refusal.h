#pragma once

#include "api_error.h"
#include "database.h"

namespace devserver {

// The answer to a write that a constraint refused, usually because another request got there first: 409 when the
// value is taken (an employee number, an e-mail, a punch of the day), 404 when the record it points at is gone.
[[nodiscard]] ApiError constraintRefusal(const ConstraintViolation &violation);

} // namespace devserver
