#pragma once

#include "platform/file_picker_service.h"
#include "platform/save_dialog_service.h"

#include <QList>

#include <deque>

namespace testsupport {

// Answers the file picker and the save dialog from queued answers and remembers what was asked.
// With no answer queued, the user cancels.
class FakeFileDialogs final : public platform::FilePickerService, public platform::SaveDialogService
{
public:
    struct SaveRequest
    {
        QByteArray bytes;
        QString suggestedName;
    };

    // The next pick answers this path (or cancels with nothing).
    void answerNextPick(std::optional<QString> path) { _pickAnswers.push_back(std::move(path)); }
    // The next save writes its bytes to this path (or cancels with nothing).
    // The next several-files pick answers these paths (none: cancelled).
    void answerNextMultiPick(QStringList paths) { _multiPickAnswers.push_back(std::move(paths)); }
    // The next pick of either kind fails with this message, as a platform error does.
    void failNextPick(QString message) { _pickFailures.push_back(std::move(message)); }
    void answerNextSave(std::optional<QString> path) { _saveAnswers.push_back(std::move(path)); }

    [[nodiscard]] const QList<QList<platform::FileFilter>> &pickRequests() const { return _pickRequests; }
    [[nodiscard]] const QList<SaveRequest> &saveRequests() const { return _saveRequests; }

    QCoro::Task<std::optional<QString>> pickFile(QList<platform::FileFilter> filters = {}) override;
    QCoro::Task<QStringList> pickFiles(QList<platform::FileFilter> filters = {}) override;
    QCoro::Task<std::optional<QString>> saveFile(QByteArray bytes, QString suggestedName) override;

private:
    void _throwQueuedFailure();

    std::deque<std::optional<QString>> _pickAnswers;
    std::deque<std::optional<QString>> _saveAnswers;
    std::deque<QStringList> _multiPickAnswers;
    std::deque<QString> _pickFailures;
    QList<QList<platform::FileFilter>> _pickRequests;
    QList<SaveRequest> _saveRequests;
};

} // namespace testsupport
