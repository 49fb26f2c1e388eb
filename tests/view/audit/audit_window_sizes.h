#pragma once

#include <QList>
#include <QSize>

namespace testsupport {

// The window sizes an audit run visits; CORVANTILE_AUDIT_SIZES ("1280x720,900x700") narrows them.
[[nodiscard]] QList<QSize> auditWindowSizes();

} // namespace testsupport
