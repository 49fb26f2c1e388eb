#pragma once

#include "client_pages.h"

#include <QWidget>

namespace platform {
class Navigator;
}

namespace corvantile {

class FontWarmUp;

// The root view: the navigator's window area scaled from the 1280 by 720 design size, themed from the palette,
// right to left, opened at "/splash". On a locale change the theme and the route table are made again and every
// open page rebuilds; the stack and the controllers stay. On the turn after the first frame is painted it readies the
// fonts that the first page did not need (FontWarmUp), and loads the pages' library and installs its routes;
// a route asked for before then loads them first. When the library cannot be loaded, its message takes the
// splash's place.
class CorvantileApp final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CorvantileApp)

public:
    // The pages come from the library of that file in the client's library folder.
    explicit CorvantileApp(QWidget *parent = nullptr, QString pagesLibrary = kClientPagesLibrary);
    ~CorvantileApp() override;

    [[nodiscard]] platform::Navigator &navigator() const { return *_navigator; }
    [[nodiscard]] const FontWarmUp &fontWarmUp() const { return *_fontWarmUp; }
    // Whether the pages' library is loaded and its routes are installed.
    [[nodiscard]] bool hasPages() const { return _pages != nullptr; }

private:
    void _applyLocaleAndTheme();
    // The pages' routes once they are loaded, the splash's alone before.
    void _installRoutes();
    // Loads the pages' library, once.
    void _loadPages();
    void _showPagesMissing();

    platform::Navigator *_navigator = nullptr;
    FontWarmUp *_fontWarmUp = nullptr;
    QString _pagesLibrary;
    const ClientPages *_pages = nullptr;
    bool _pagesAsked = false;
};

} // namespace corvantile
