#pragma once

#include "service_layer/aiface_terminal_status.h"
#include "service_layer/fingerprint_api_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// Gathers what the status card shows for one branch: the terminal the server knows, and, when the server marks
// the terminal's local interface available, whether this computer reaches it on the local network.
class AifaceTerminalStatusService final
{
public:
    // Fails only when the terminal list or the configuration request fails (a 404 configuration is no failure).
    [[nodiscard]] QCoro::Task<AifaceTerminalStatus> loadForBranch(QString branchId) const;

private:
    FingerprintApiService _fingerprint;
};

} // namespace corvantile
