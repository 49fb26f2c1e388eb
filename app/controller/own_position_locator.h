#pragma once

#include "platform/observable.h"
#include "platform/web_mercator.h"

#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace corvantile {

// Finds the user's own position for a map page: checks the app's location permission (offering the system
// settings when it was refused for good), the position facility's permission and the location service, shows the
// stored last fix at once, then takes a live fix in three tries of rising accuracy and stores it. Every outcome
// that is not a fix is reported in a snackbar. Once the locator is gone, nothing is stored or shown.
class OwnPositionLocator final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OwnPositionLocator)

public:
    // Where "الإعدادات" leads: the system's location privacy settings.
    static const QUrl kLocationSettingsUrl;

    explicit OwnPositionLocator(QObject *parent = nullptr);
    ~OwnPositionLocator() override;

    // Set while the flow waits for a position with nothing to show yet (the my-location button's ring).
    platform::Observable<bool> isLocating {false};
    // Set for the whole flow; a second locate() meanwhile does nothing.
    [[nodiscard]] bool isBusy() const { return _busy; }

    // Runs the flow once; never fails.
    QCoro::Task<> locate();

Q_SIGNALS:
    // The stored last fix, shown while the live tries go on.
    void storedFix(platform::LatLng point);
    // A live fix with both coordinates; it has been stored.
    void liveFix(platform::LatLng point);

private:
    QCoro::Task<bool> _ensurePermission();
    QCoro::Task<> _run();

    bool _busy = false;
};

} // namespace corvantile
