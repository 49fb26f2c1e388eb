#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

namespace corvantile {

// A success page's mark: a white icon on the primary disc with its shadow, inside pale rings of the primary colour.
class SuccessBurstIcon final : public QWidget
{
public:
    // Each ring is (diameter as a multiple of the disc's, opacity), drawn in order.
    using Ring = std::pair<double, double>;

    SuccessBurstIcon(const QString &iconName, int iconSize, QList<Ring> rings, QWidget *parent);

    // The primary colour at the given opacity, as the success pages paint their pale shapes.
    [[nodiscard]] static QColor primaryAt(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Ring> _rings;
};

} // namespace corvantile
