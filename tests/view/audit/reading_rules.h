#pragma once

#include "screen_audit.h"

#include <functional>

class QWidget;

namespace testsupport {

using Report = std::function<void(QString)>;

// Text drawn smaller than the design's smallest text.
void checkTypeFloor(const QWidget *widget, const Report &report);
// A text element whose drawn lines leave part of its text out without an ellipsis, break a word, or end with an
// ellipsis while its row has empty room.
void checkCutText(const QWidget *widget, const Report &report);
// A message card that lets what lies under it show through.
void checkSeeThroughMessage(QWidget *widget, const Report &report);
// A dialog window past its screen's available area.
void checkWithinScreen(const QWidget *dialog, const Report &report);

// A window of its own (a file dialog) against the rules that fit one the toolkit lays out: within the screen.
[[nodiscard]] QList<AuditFinding> auditDialogWindow(QWidget *dialog);

} // namespace testsupport
