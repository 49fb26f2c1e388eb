#pragma once

#include <QString>

#include <chrono>

namespace platform {

// A passing notice at the edge of the window.
struct Snackbar
{
    enum class Position { Bottom, Top };

    QString title;
    QString message;
    std::chrono::milliseconds duration {3000};
    int margin = 16;
    Position position = Position::Bottom;
};

} // namespace platform

#include <QMetaType>
Q_DECLARE_METATYPE(platform::Snackbar)
