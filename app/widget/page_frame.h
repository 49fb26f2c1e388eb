#pragma once

#include "platform/refresh_runner.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QString>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace corvantile {

class ScrollPlace;

struct PageFrameOptions
{
    // The back app bar's title; without one the page has no bar.
    std::optional<QString> title;
    // A bar of the page's own, in place of the back bar with the title.
    QWidget *bar = nullptr;
    QList<QWidget *> actions;
    // Runs instead of closing the route when the back button is pressed.
    std::function<void()> onBack;
    // The page background; the account pages' background when absent.
    std::optional<QColor> background;
    // The app bar's background; white when absent.
    std::optional<QColor> barBackground;
    // The column's widest; it is centred in wider pages. Without one it fills the page.
    std::optional<int> maxWidth;
    // Around the column, inside the scrolling body.
    QMargins margins {0, 0, 0, 0};
    int spacing = 0;
    // A pull past the top (or F5) runs it, or the page's own runner, which outlives a rebuild during its refresh.
    platform::RefreshAction refresh;
    platform::RefreshRunner *refreshRunner = nullptr;
    // The page's own place, so that the body opens where it stood before a rebuild.
    ScrollPlace *place = nullptr;
    // A page whose body does not scroll (a fixed form or a list with its own scrolling).
    bool scrolls = true;
};

// The frame every page is built in: its background, the back app bar, a frameless scroll area holding a centred
// column, an optional pull-to-refresh, and a footer under the scrolling body.
class PageFrame final
{
public:
    using Options = PageFrameOptions;

    PageFrame(QWidget *content, Options options);

    // The column's layout and the widget to parent its pieces to.
    [[nodiscard]] QVBoxLayout *column() const { return _column; }
    [[nodiscard]] QWidget *body() const { return _body; }
    [[nodiscard]] QScrollArea *scroll() const { return _scroll; }
    // Under the scrolling body, the width of the page: submit buttons that stay in view.
    [[nodiscard]] QVBoxLayout *footer() const { return _footer; }

private:
    QVBoxLayout *_column = nullptr;
    QWidget *_body = nullptr;
    QScrollArea *_scroll = nullptr;
    QVBoxLayout *_footer = nullptr;
};

// Paints a widget's background in a colour, without a style sheet and without handing the colour to its children.
void fillBackground(QWidget *widget, const QColor &colour);

} // namespace corvantile
