#pragma once

#include "platform/http_session.h"
#include "platform/ip_address.h"
#include "platform/secret_store_service.h"

#include <QString>

#include <memory>
#include <optional>

namespace platform {

// What the network library (Qt Network with Kerberos and libproxy, and QtKeychain) makes. It is loaded on first use,
// so that the client starts without those libraries.
struct NetworkKit
{
    std::unique_ptr<HttpSession> (*session)(const HttpSession::Options &options);
    // Secrets under the service name in the system's secret store.
    std::unique_ptr<SecretStoreService> (*secretStore)(const QString &service);
    // Nothing when the text is not an IP address.
    std::optional<IpAddress> (*ipAddress)(const QString &text);
};

// The library's table, loaded on the first call; null (with a warning logged once) when it cannot be loaded, and
// networkKitFailure() says why.
[[nodiscard]] const NetworkKit *networkKit();
[[nodiscard]] QString networkKitFailure();
// A session of the network library, or null when it cannot be loaded.
[[nodiscard]] std::unique_ptr<HttpSession> makeHttpSession(const HttpSession::Options &options = {});

// The file the library is loaded from, beside the client's other libraries. A test of a client without it names
// another file before the first use.
[[nodiscard]] QString networkLibraryFileName();
void setNetworkLibraryFileName(const QString &fileName);

} // namespace platform

// The one symbol the network library exports.
extern "C" const platform::NetworkKit *corvantile_network_kit();
