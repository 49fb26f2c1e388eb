// The network library's table: the only way the client reaches Qt Network and QtKeychain.
#include "network/qt_http_session.h"
#include "network/qt_keychain_secret_store.h"

#include "platform/network_kit.h"

#include <QAbstractSocket>
#include <QHostAddress>

namespace {

std::unique_ptr<platform::HttpSession> session(const platform::HttpSession::Options &options)
{
    return std::make_unique<platform::QtHttpSession>(options);
}

std::unique_ptr<platform::SecretStoreService> secretStore(const QString &service)
{
    return std::make_unique<platform::QtKeychainSecretStore>(service);
}

// Gives nothing for text that does not parse as an address, so a host name is not looked up.
std::optional<platform::IpAddress> ipAddress(const QString &text)
{
    const QHostAddress address(text);
    if (address.isNull())
        return std::nullopt;
    platform::IpAddress read;
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    read.family = v4 ? platform::IpAddress::Family::v4 : platform::IpAddress::Family::v6;
    bool mapped = v4;
    read.v4 = address.toIPv4Address(&mapped);
    read.mapsV4 = !v4 && mapped;
    read.loopback = address.isLoopback();
    read.linkLocal = address.isLinkLocal();
    read.uniqueLocal = address.isUniqueLocalUnicast();
    read.text = address.toString();
    return read;
}

// The entries are matched by position, so their order must follow the members of NetworkKit.
constexpr platform::NetworkKit kKit {session, secretStore, ipAddress};

} // namespace

// The table is a constant inside this library: the caller does not own it and must keep the
// library loaded while using it.
const platform::NetworkKit *corvantile_network_kit()
{
    return &kKit;
}
