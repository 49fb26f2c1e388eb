#pragma once

#include <QEasingCurve>
#include <QList>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// A horizontal row of pages, each one full view wide, shown at a fractional position: 1.5 is halfway between
// the second and the third page. In a right-to-left layout the next page lies to the left.
class SlidePager final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SlidePager)

public:
    explicit SlidePager(QWidget *parent = nullptr);
    ~SlidePager() override;

    // The pager takes the page over.
    void addPage(QWidget *page);
    [[nodiscard]] int count() const { return int(_pages.size()); }
    [[nodiscard]] QWidget *page(int index) const { return _pages.value(index); }

    [[nodiscard]] double position() const { return _position; }
    void setPosition(double position);

    // Slides from the current position to the page; the animation belongs to the pager.
    QVariantAnimation *animateTo(int index, int durationMs, const QEasingCurve &curve);
    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }

Q_SIGNALS:
    void positionChanged(double position);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _place();

    QList<QWidget *> _pages;
    QVariantAnimation *_animation = nullptr;
    double _position = 0;
};

} // namespace corvantile
