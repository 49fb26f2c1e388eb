/*
 * Builds the status of a branch's terminal in two stages, first from the server's terminal list
 * and then, if the configuration offers a local HTTP interface, from a probe on the local network.
 * Each early return hands back what is known so far, so an absent lanOk means that no probe was
 * made.
 */
#include "service_layer/aiface_terminal_status_service.h"

#include "service_layer/aiface_lan_probe.h"

#include <algorithm>

namespace corvantile {

QCoro::Task<AifaceTerminalStatus> AifaceTerminalStatusService::loadForBranch(QString branchId) const
{
    if (branchId.trimmed().isEmpty())
        co_return AifaceTerminalStatus {};
    const QList<FingerprintTerminalInfo> terminals = co_await _fingerprint.fetchTerminals(branchId);
    if (terminals.isEmpty())
        co_return AifaceTerminalStatus {};
    const auto active = std::find_if(
        terminals.cbegin(), terminals.cend(), [](const FingerprintTerminalInfo &t) { return t.isActive; });
    AifaceTerminalStatus status;
    // Without an active terminal the first one is shown; the list cannot be empty here.
    status.terminal = active != terminals.cend() ? *active : terminals.first();

    const std::optional<AifaceSyncConfig> config = co_await _fingerprint.fetchAifaceSyncConfig(branchId);
    if (!config || !config->hasLanHttpApi())
        co_return status;
    const AifaceLanProbeResult probe = co_await probeAifaceLan(config->apiPassword, config->lanIp);
    status.lanOk = probe.ok;
    status.lanReason = probe.reason;
    status.deviceTime = probe.deviceTime;
    co_return status;
}

} // namespace corvantile
