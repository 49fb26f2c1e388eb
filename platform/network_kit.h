#pragma once

#include "platform/http_session.h"
#include "platform/ip_address.h"
#include "platform/secret_store_service.h"

#include <QString>

#include <memory>
#include <optional>

namespace platform {

// The one way into Qt Network and QtKeychain (network/): the rest of the client talks to the plain sessions and
// stores these make.
[[nodiscard]] std::unique_ptr<HttpSession> makeHttpSession(const HttpSession::Options &options = {});
// Secrets under the service name in the system's secret store.
[[nodiscard]] std::unique_ptr<SecretStoreService> makeSecretStore(const QString &service);
// Nothing when the text is not an IP address.
[[nodiscard]] std::optional<IpAddress> readIpAddress(const QString &text);

} // namespace platform
