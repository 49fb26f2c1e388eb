#pragma once

#include <QColor>
#include <QWidget>

namespace corvantile {

// The tutorial arrow: a triangle 22 wide and 13 high pointing up, its tip at a share of the width kept 11 in
// from either end.
class UpTrianglePainter final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpTrianglePainter)

public:
    UpTrianglePainter(double tipFraction, QColor color, QWidget *parent = nullptr);
    ~UpTrianglePainter() override;

    [[nodiscard]] double tipFraction() const { return _tipFraction; }
    [[nodiscard]] QColor color() const { return _color; }
    // Repaints only when the fraction or the colour changes.
    void setTip(double tipFraction, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double _tipFraction = 0.5;
    QColor _color;
};

} // namespace corvantile
