#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

namespace platform {
class Navigator;
}

namespace testsupport {

class DevServerFixture;
class AuditTally;

// One dialog, sheet, picker or snackbar to audit, opened as its area's prompts open it, over the branch workspace.
struct OverlayVisit
{
    QString name;
    std::function<void(platform::Navigator &)> open;
    // Enter as it opened presses a button that closes it.
    bool enterCloses = true;
    // Escape as it opened closes it and nothing under it.
    bool escapeCloses = true;
};

[[nodiscard]] QList<OverlayVisit> dialogVisits();
[[nodiscard]] QList<OverlayVisit> sheetAndPickerVisits();
[[nodiscard]] QList<OverlayVisit> snackbarVisits();
// The file picker and the save dialog: windows of their own, audited for their place on the screen.
[[nodiscard]] QList<OverlayVisit> fileDialogVisits();

// The rows of a test function: each visit in Arabic and Kurdish (columns "visit" and "kurdish").
void addOverlayRows(const QList<OverlayVisit> &visits);
// Opens the row's overlay at each window size, audits and photographs it, and fails on a finding the allow-list
// does not hold.
void auditOverlayRow(const DevServerFixture &server, AuditTally &tally);
// Opens the row's overlay and checks what Enter and Escape do to it as it opened.
void checkOverlayKeys(const DevServerFixture &server);

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::OverlayVisit)
