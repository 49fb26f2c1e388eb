#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// A centred row of rounded bars, the current one long and in the primary colour; a change of the current bar
// grows and tints it over kAnimationMs while the previous one shrinks.
class PageDots final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageDots)

public:
    static constexpr int kAnimationMs = 250;

    // previous: the bar that was current before, animated from; the same as current for no animation.
    PageDots(int count, int current, int previous, QWidget *parent = nullptr);
    ~PageDots() override;

    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] int current() const { return _current; }
    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }
    // Width and colour of a bar as drawn now.
    [[nodiscard]] double dotWidth(int index) const;
    [[nodiscard]] QColor dotColor(int index) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // How far a bar is current: 0 for a short light bar, 1 for the long primary one.
    [[nodiscard]] double _share(int index) const;

    QVariantAnimation *_animation = nullptr;
    int _count = 0;
    int _current = 0;
    int _previous = 0;
    double _progress = 1;
};

} // namespace corvantile
