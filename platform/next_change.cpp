/*
 * Settles one PendingResult from whichever of two signals, change or destruction, fires first.
 */
#include "platform/next_change.h"

#include "platform/observable_base.h"

#include <array>
#include <memory>

namespace platform {

PendingResult nextChange(ObservableBase &observable)
{
    PendingResult outcome;
    // Whichever comes first ends the wait and drops both connections.
    auto connections = std::make_shared<std::array<QMetaObject::Connection, 2>>();
    // Both slots hold copies of this lambda but share the array by pointer, because it is filled
    // only after the capture.
    auto finish = [connections, outcome](bool changed) mutable {
        for (const QMetaObject::Connection &connection : *connections)
            QObject::disconnect(connection);
        // Disconnected before this, as the resumed waiter may change the observable again.
        outcome.complete(changed);
    };
    (*connections)[0]
        = QObject::connect(&observable, &ObservableBase::changed, &observable, [finish]() mutable { finish(true); });
    (*connections)[1]
        = QObject::connect(&observable, &QObject::destroyed, &observable, [finish]() mutable { finish(false); });
    return outcome;
}

} // namespace platform
