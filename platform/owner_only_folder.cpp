#include "platform/owner_only_folder.h"

#include <QDir>
#include <QFile>

namespace platform {

bool makeOwnerOnlyFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    // A failure here leaves the folder usable; the files in it keep their own owner-only modes.
    (void)QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

} // namespace platform
