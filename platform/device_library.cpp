#include "platform/device_library.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDevices, "corvantile.devices")

namespace platform {

namespace {

using FactoriesEntry = const DeviceFactories *(*)();

const DeviceFactories *load()
{
    // Kept loaded for the life of the process: the services it made live as long.
    static QLibrary library;
    library.setFileName(deviceLibraryPath());
    const auto entry = reinterpret_cast<FactoriesEntry>(library.resolve("corvantile_device_factories"));
    if (!entry) {
        qCWarning(lcDevices).noquote() << "the camera and position library could not be loaded:"
                                       << library.errorString();
        return nullptr;
    }
    return entry();
}

} // namespace

const DeviceFactories *deviceFactories()
{
    static const DeviceFactories *const factories = load();
    return factories;
}

QString deviceLibraryPath()
{
    return QCoreApplication::applicationDirPath() + u"/../lib/libQtDevices.so"_s;
}

} // namespace platform
