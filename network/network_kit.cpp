/*
 * Creates the Qt-backed HTTP session and secret store behind their interface types, and reads
 * address text into a plain record without Qt Network types.
 */
#include "platform/network_kit.h"

#include "network/qt_http_session.h"
#include "network/qt_keychain_secret_store.h"

#include <QAbstractSocket>
#include <QHostAddress>

namespace platform {

std::unique_ptr<HttpSession> makeHttpSession(const HttpSession::Options &options)
{
    return std::make_unique<QtHttpSession>(options);
}

std::unique_ptr<SecretStoreService> makeSecretStore(const QString &service)
{
    return std::make_unique<QtKeychainSecretStore>(service);
}

std::optional<IpAddress> readIpAddress(const QString &text)
{
    const QHostAddress address(text);
    // Text that is no IP address, such as a host name, gives a null address.
    if (address.isNull())
        return std::nullopt;
    IpAddress read;
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    read.family = v4 ? IpAddress::Family::v4 : IpAddress::Family::v6;
    bool mapped = v4;
    read.v4 = address.toIPv4Address(&mapped);
    read.mapsV4 = !v4 && mapped;
    read.loopback = address.isLoopback();
    read.linkLocal = address.isLinkLocal();
    read.uniqueLocal = address.isUniqueLocalUnicast();
    read.text = address.toString();
    return read;
}

} // namespace platform
