#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace platform {

// One entry of a file dialog's type list, e.g. {"صور", {"jpg", "jpeg", "png"}}.
struct FileFilter
{
    QString label;
    QStringList extensions;
};

// Lets the user choose one existing file.
class FilePickerService
{
public:
    static constexpr const char *serviceName = "file picker";

    virtual ~FilePickerService() = default;

    // The chosen file's path, or nothing when the user cancelled. No filters: any file.
    virtual QCoro::Task<std::optional<QString>> pickFile(QList<FileFilter> filters = {}) = 0;
};

} // namespace platform
