#pragma once

#include <QColor>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// A button at the end of a snackbar; pressing it runs the action and closes the snackbar.
struct SnackbarAction
{
    QString label;
    std::function<void()> onPressed;
};

// A passing notice at the edge of the window.
struct Snackbar
{
    enum class Position { Bottom, Top };

    QString title;
    QString message;
    std::chrono::milliseconds duration {3000};
    int margin = 16;
    Position position = Position::Bottom;
    // The dark card with white text when not given; a translucent colour is drawn as it looks over the window.
    std::optional<QColor> background;
    std::optional<QColor> textColor;
    std::optional<SnackbarAction> action;
};

} // namespace platform

#include <QMetaType>
Q_DECLARE_METATYPE(platform::Snackbar)
