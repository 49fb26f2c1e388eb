#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace platform {

// Lets the user choose where a file goes and stores the given bytes there.
class SaveDialogService
{
public:
    static constexpr const char *serviceName = "save dialog";

    virtual ~SaveDialogService() = default;

    // The path written, or nothing when the user cancelled. Throws std::runtime_error when the bytes
    // could not be stored at the chosen place.
    virtual QCoro::Task<std::optional<QString>> saveFile(QByteArray bytes, QString suggestedName) = 0;
};

} // namespace platform
