#pragma once

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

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
    // The dark card with white text when not given.
    std::optional<QColor> background;
    std::optional<QColor> textColor;
};

} // namespace platform

#include <QMetaType>
Q_DECLARE_METATYPE(platform::Snackbar)
