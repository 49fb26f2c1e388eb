/*
 * Stands in for the user in file dialogs: each call is recorded first, then takes the oldest
 * queued answer, so tests queue answers before the app asks. Saves really write their bytes to the
 * answered path.
 */
#include "support/fake_file_dialogs.h"

#include <QFile>

#include <stdexcept>

namespace testsupport {

QCoro::Task<std::optional<QString>> FakeFileDialogs::pickFile(QList<platform::FileFilter> filters)
{
    _pickRequests.append(filters);
    _throwQueuedFailure();
    std::optional<QString> answer;
    // A queued empty answer is used up like a path, so it cancels exactly one pick.
    if (!_pickAnswers.empty()) {
        answer = _pickAnswers.front();
        _pickAnswers.pop_front();
    }
    co_return answer;
}

QCoro::Task<QStringList> FakeFileDialogs::pickFiles(QList<platform::FileFilter> filters)
{
    _pickRequests.append(filters);
    _throwQueuedFailure();
    QStringList answer;
    if (!_multiPickAnswers.empty()) {
        answer = _multiPickAnswers.front();
        _multiPickAnswers.pop_front();
    }
    co_return answer;
}

// Runs before an answer is taken: with one failure and one path queued, the first pick throws and
// the second gets the path. The caller meets the exception when it awaits the pick.
void FakeFileDialogs::_throwQueuedFailure()
{
    if (_pickFailures.empty())
        return;
    const QString message = _pickFailures.front();
    _pickFailures.pop_front();
    throw std::runtime_error(message.toStdString());
}

QCoro::Task<std::optional<QString>> FakeFileDialogs::saveFile(QByteArray bytes, QString suggestedName)
{
    _saveRequests.append({bytes, suggestedName});
    std::optional<QString> answer;
    if (!_saveAnswers.empty()) {
        answer = _saveAnswers.front();
        _saveAnswers.pop_front();
    }
    if (answer) {
        QFile file(*answer);
        // An existing file is replaced, and a short write counts as a failure too.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + answer->toStdString());
    }
    co_return answer;
}

} // namespace testsupport
