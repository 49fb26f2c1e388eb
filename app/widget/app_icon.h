#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

class QPainter;

namespace corvantile {

// The few icons of the shared view kit, painted as vector shapes in one colour.
class AppIcon final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppIcon)

public:
    enum class Glyph { InfoOutline, WarningAmber, Verified, ErrorOutline, CheckCircle, BackChevron };
    Q_ENUM(Glyph)

    AppIcon(Glyph glyph, double size, QColor color, QWidget *parent = nullptr);

    [[nodiscard]] Glyph glyph() const { return _glyph; }
    [[nodiscard]] QColor color() const { return _color; }

    static void paint(QPainter &painter, const QRectF &box, Glyph glyph, const QColor &color);
    [[nodiscard]] static QIcon icon(Glyph glyph, const QColor &color, int size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph _glyph = Glyph::InfoOutline;
    QColor _color;
};

} // namespace corvantile
