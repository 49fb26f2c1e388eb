#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace corvantile {

// The geofence pin of the map picker and the preview: a filled location pin of the given size in the primary
// colour, with a white dot ringed in the primary colour over the centre of its square.
class MapGeofencePinMarker final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MapGeofencePinMarker)

public:
    static constexpr double kDotDiameter = 10;
    static constexpr double kDotBorder = 2;

    explicit MapGeofencePinMarker(double size, QWidget *parent = nullptr);

    [[nodiscard]] double pinSize() const { return _size; }
    // The pin of that size centred in a transparent square of side box (a map marker's picture).
    [[nodiscard]] static QPixmap pixmap(double size, double box, qreal devicePixelRatio = 2);
    // The same pin in another colour (its dot's ring in that colour too).
    [[nodiscard]] static QPixmap pixmap(double size, double box, qreal devicePixelRatio, const QColor &colour);
    static void paint(QPainter &painter, const QRectF &square);
    static void paint(QPainter &painter, const QRectF &square, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double _size = 0;
};

} // namespace corvantile
