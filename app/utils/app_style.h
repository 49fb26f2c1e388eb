#pragma once

#include <QProxyStyle>

namespace corvantile {

// The one look of the application over Fusion: the palette from AppColors, the kit's filled and text buttons, fields
// and footer and header bars (chosen by their kind, widget/style_properties.h), a field's room inside its painted look,
// a button's icon after its text when asked, scroll bars whose thumb stands out from the track, a
// bullet for each character of a password, and the keyboard's focus mark (KeyboardFocus) on every control Tab reaches;
// plain scroll areas are no Tab stop. No application-wide style sheet: with one, every widget made would be matched
// against it.
class AppStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppStyle)

public:
    AppStyle();
    ~AppStyle() override;

    void polish(QPalette &palette) override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
        const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
};

// Sets the style on the running application, once.
void installAppStyle();

} // namespace corvantile
