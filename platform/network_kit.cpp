/*
 * Loads the network library on first need and makes HTTP sessions through the kit that its entry
 * function returns. The load is tried once per process, so a file name set after the first
 * networkKit() call changes nothing.
 */
#include "platform/network_kit.h"
#include "platform/client_library.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcNetworkKit, "corvantile.network")

namespace platform {

namespace {

using KitEntry = const NetworkKit *(*)();

QString &fileName()
{
    static QString name = u"libNetworkKit.so"_s;
    return name;
}

QString &failure()
{
    static QString text;
    return text;
}

const NetworkKit *load()
{
    const ClientLibraryEntry loaded = loadClientLibrary(fileName(), "corvantile_network_kit");
    if (!loaded.entry) {
        failure() = loaded.failure;
        qCWarning(lcNetworkKit).noquote() << "the network library could not be loaded:" << loaded.failure;
        return nullptr;
    }
    // The entry arrives untyped; the cast holds only while the library's function takes no
    // arguments and returns a NetworkKit pointer.
    return reinterpret_cast<KitEntry>(loaded.entry)();
}

} // namespace

const NetworkKit *networkKit()
{
    // A failed load is kept as null too, so later calls return null without trying again.
    static const NetworkKit *const kit = load();
    return kit;
}

QString networkKitFailure()
{
    return failure();
}

std::unique_ptr<HttpSession> makeHttpSession(const HttpSession::Options &options)
{
    const NetworkKit *kit = networkKit();
    return kit ? kit->session(options) : nullptr;
}

QString networkLibraryFileName()
{
    return fileName();
}

void setNetworkLibraryFileName(const QString &name)
{
    fileName() = name;
}

} // namespace platform
