#pragma once

#include "platform/file_picker_service.h"
#include "platform/save_dialog_service.h"

#include <QStandardPaths>

namespace platform {

// The file picker and the save dialog on QFileDialog, application-modal: the desktop's own dialog where its
// platform theme or portal offers one, else the toolkit's, in the interface language. Images are looked for in the
// user's Pictures folder, everything else in Documents; files are saved to Documents.
class QtFileDialogs final : public FilePickerService, public SaveDialogService
{
public:
    QCoro::Task<std::optional<QString>> pickFile(QList<FileFilter> filters = {}) override;
    QCoro::Task<QStringList> pickFiles(QList<FileFilter> filters = {}) override;
    QCoro::Task<std::optional<QString>> saveFile(QByteArray bytes, QString suggestedName) override;

    // "صور (*.jpg *.png)" for each filter.
    [[nodiscard]] static QStringList nameFilters(const QList<FileFilter> &filters);
    // The user's folder of that kind, or the home folder when it does not exist.
    [[nodiscard]] static QString startFolder(QStandardPaths::StandardLocation folder);
};

} // namespace platform
