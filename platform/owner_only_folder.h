#pragma once

#include <QString>

namespace platform {

// Creates the folder (and its parents) when missing and makes it the user's alone (0700), also when it existed
// with a wider mode. False when it cannot be created.
[[nodiscard]] bool makeOwnerOnlyFolder(const QString &path);

} // namespace platform
