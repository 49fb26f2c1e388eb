#pragma once

#include <QString>

class QWidget;

namespace corvantile {

class EmployeeHomeController;

// Pieces of the employee's attendance card, each built for one rebuild of the card.

// The presence at the branch geofence as a pill no wider than maxWidth; reads the controller's presence.
[[nodiscard]] QWidget *workSitePresencePill(const EmployeeHomeController &controller, int maxWidth, QWidget *parent);
// The same for a delegate's visit stops: amber while checking, the visit stop wording otherwise.
[[nodiscard]] QWidget *delegateVisitPresencePill(
    const EmployeeHomeController &controller, int maxWidth, QWidget *parent);
// The orange box for a position outside the range or unavailable: the status with its icon, the note about a
// position that was just switched on, and "أنا في الموقع", which starts a new presence check.
[[nodiscard]] QWidget *confirmAtSiteCard(
    EmployeeHomeController &controller, const QString &status, const QString &icon, QWidget *parent);
// The light blue panel of a day with both records; the duration line only when the duration is not "—".
[[nodiscard]] QWidget *dayCompleteSuccessPanel(const QString &duration, QWidget *parent);

} // namespace corvantile
