/*
 * Passes a refresh on to the home controller given last to follow().
 */
#include "controller/fingerprint/instant_fingerprint_pending_refresh.h"

#include "controller/branch/employee_home_controller.h"

namespace corvantile {

InstantFingerprintPendingRefresh::InstantFingerprintPendingRefresh(QObject *parent)
    : platform::Controller(parent)
{ }

InstantFingerprintPendingRefresh::~InstantFingerprintPendingRefresh() = default;

void InstantFingerprintPendingRefresh::follow(EmployeeHomeController *home)
{
    // Replaces the earlier home; the QPointer empties itself when that controller is destroyed,
    // and refreshPending() then finishes without doing anything.
    _home = home;
}

QCoro::Task<> InstantFingerprintPendingRefresh::refreshPending()
{
    const QPointer<EmployeeHomeController> home = _home;
    if (home && !home->isClosed())
        co_await home->refreshPendingInstantFingerprint();
}

} // namespace corvantile

#include "moc_instant_fingerprint_pending_refresh.cpp"
