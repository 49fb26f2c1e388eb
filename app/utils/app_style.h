#pragma once

#include <QProxyStyle>

namespace corvantile {

// The one look of the application over Fusion: the palette from AppColors, the kit's filled buttons and footer bar
// (chosen by their "kind" property), scroll bars whose thumb stands out from the track, and a focus mark in the
// primary colour once the keyboard moves the focus. No application-wide style sheet: with one, every widget made
// would be matched against it.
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
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

// Sets the style on the running application, once.
void installAppStyle();

} // namespace corvantile
