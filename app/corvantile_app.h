#pragma once

#include <QWidget>

namespace platform {
class Navigator;
}

namespace corvantile {

// The root view: the navigator's window area scaled from the 1280 by 720 design size, themed from the palette,
// right to left, opened at "/splash". On a locale change the theme and the route table are made again and every
// open page rebuilds; the stack and the controllers stay.
class CorvantileApp final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CorvantileApp)

public:
    explicit CorvantileApp(QWidget *parent = nullptr);
    ~CorvantileApp() override;

    [[nodiscard]] platform::Navigator &navigator() const { return *_navigator; }

private:
    void _applyLocaleAndTheme();

    platform::Navigator *_navigator = nullptr;
};

} // namespace corvantile
