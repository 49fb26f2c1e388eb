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

// Lets the user choose existing files.
class FilePickerService
{
public:
    static constexpr const char *serviceName = "file picker";

    virtual ~FilePickerService() = default;

    // The chosen file's path, or nothing when the user cancelled. No filters: any file.
    virtual QCoro::Task<std::optional<QString>> pickFile(QList<FileFilter> filters = {}) = 0;
    // The chosen files' paths in the dialog's order; empty when the user cancelled.
    virtual QCoro::Task<QStringList> pickFiles(QList<FileFilter> filters = {}) = 0;
};

} // namespace platform
