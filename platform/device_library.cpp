/*
 * Resolves the device library's exported function and calls it for the table of factories.
 */
#include "platform/device_library.h"
#include "platform/client_library.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDevices, "corvantile.devices")

namespace platform {

namespace {

using FactoriesEntry = const DeviceFactories *(*)();

const DeviceFactories *load()
{
    const ClientLibraryEntry loaded = loadClientLibrary(u"libQtDevices.so"_s, "corvantile_device_factories");
    if (!loaded.entry) {
        qCWarning(lcDevices).noquote() << "the camera and position library could not be loaded:" << loaded.failure;
        return nullptr;
    }
    // The cast is unchecked: the exported function must keep exactly this signature.
    return reinterpret_cast<FactoriesEntry>(loaded.entry)();
}

} // namespace

const DeviceFactories *deviceFactories()
{
    // The static runs load() once and keeps its result, so a failed load is not tried again in
    // this process.
    static const DeviceFactories *const factories = load();
    return factories;
}

} // namespace platform
