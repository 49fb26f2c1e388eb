#include "platform/client_library.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

using namespace Qt::StringLiterals;

namespace platform {

QString clientLibraryPath(const QString &fileName)
{
    return QCoreApplication::applicationDirPath() + u"/../lib/"_s + fileName;
}

ClientLibraryEntry loadClientLibrary(const QString &fileName, const char *entry)
{
    // Never unloaded: QLibrary leaves a library loaded when its object goes without unload().
    const auto library = std::make_unique<QLibrary>(clientLibraryPath(fileName));
    ClientLibraryEntry loaded;
    loaded.entry = reinterpret_cast<void *>(library->resolve(entry));
    if (!loaded.entry)
        loaded.failure = library->errorString();
    return loaded;
}

} // namespace platform
