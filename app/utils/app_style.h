#pragma once

#include <QProxyStyle>

namespace corvantile {

// The one look of the application over Fusion: the palette from AppColors, the kit's filled buttons, scroll bars
// whose thumb stands out from the track, and a focus mark in the primary colour once the keyboard moves the focus. The
// application style sheet (resources/styles/app.qss) draws the kit's pieces.
class AppStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppStyle)

public:
    AppStyle();
    ~AppStyle() override;

    void polish(QPalette &palette) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

// The style sheet with its colour names replaced by their values.
[[nodiscard]] QString appStyleSheet();
// Sets the style and the sheet on the running application, once.
void installAppStyle();

} // namespace corvantile
