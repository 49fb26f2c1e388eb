#pragma once

#include "platform/file_picker_service.h"
#include "platform/save_dialog_service.h"

namespace platform {

// The file picker and the save dialog on QFileDialog, application-modal.
class QtFileDialogs final : public FilePickerService, public SaveDialogService
{
public:
    QCoro::Task<std::optional<QString>> pickFile(QList<FileFilter> filters = {}) override;
    QCoro::Task<QStringList> pickFiles(QList<FileFilter> filters = {}) override;
    QCoro::Task<std::optional<QString>> saveFile(QByteArray bytes, QString suggestedName) override;

    // "صور (*.jpg *.png)" for each filter.
    [[nodiscard]] static QStringList nameFilters(const QList<FileFilter> &filters);
};

} // namespace platform
