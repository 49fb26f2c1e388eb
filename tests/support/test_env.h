#pragma once

#include <QString>

namespace testsupport {

// Folder where tests leave screenshots and other files for a person to look at.
QString artifactsDir();

} // namespace testsupport
