#pragma once

#include "screen_audit.h"

#include <QList>

class QWidget;

namespace testsupport {

// What a page or sheet opens on, as it has just opened: the main action or field it names, and for a dialog or sheet
// its default button, else its first field to type in. A finding when the focus stands anywhere but on a shown
// widget inside it (on nothing, on the layer itself, on a page under it). Run before anything moves the focus.
[[nodiscard]] QList<AuditFinding> auditOpeningFocus(QWidget *layer, bool overlay);

} // namespace testsupport
