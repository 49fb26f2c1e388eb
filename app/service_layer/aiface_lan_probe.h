#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace corvantile {

// Outcome of asking a terminal for its time on the local network.
struct AifaceLanProbeResult
{
    bool ok = false;
    std::optional<QString> reason;
    std::optional<QString> deviceTime;
};

// The probe URL for a stored terminal address, or none with the reason. Only an IP literal on the local network
// (IPv4, or IPv6 in brackets, in a private, link-local or loopback range) with an optional numeric port is taken:
// the request carries the terminal's password, so it must not leave the local network.
[[nodiscard]] std::optional<QUrl> aifaceLanProbeUrl(const QString &lanAddress, QString *reason = nullptr);

// POST {"password", "cmd": "gettime"} to the terminal's "/api", the whole exchange within the limit. Never throws:
// every problem is a result that is not ok, with a reason. No token, no cookies, no redirects followed.
[[nodiscard]] QCoro::Task<AifaceLanProbeResult> probeAifaceLan(
    QString apiPassword, QString lanAddress, std::chrono::milliseconds limit = std::chrono::seconds(3));

} // namespace corvantile
