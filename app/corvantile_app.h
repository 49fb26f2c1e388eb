#pragma once

#include <QWidget>

namespace platform {
class Navigator;
}

namespace corvantile {

class FontWarmUp;

// The root view: the navigator's window area scaled from the 1280 by 720 design size, themed from the palette,
// right to left, opened at "/splash". On a locale change the theme and the route table are made again and every
// open page rebuilds; the stack and the controllers stay. Once the first frame is painted it readies the fonts that the
// first page did not need (FontWarmUp).
class CorvantileApp final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CorvantileApp)

public:
    explicit CorvantileApp(QWidget *parent = nullptr);
    ~CorvantileApp() override;

    [[nodiscard]] platform::Navigator &navigator() const { return *_navigator; }
    [[nodiscard]] const FontWarmUp &fontWarmUp() const { return *_fontWarmUp; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _applyLocaleAndTheme();

    platform::Navigator *_navigator = nullptr;
    FontWarmUp *_fontWarmUp = nullptr;
};

} // namespace corvantile
