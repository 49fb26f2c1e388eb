#pragma once

#include <QColor>
#include <QWidget>

namespace platform {
class Timer;
}

namespace corvantile {

// The small turning ring a busy button shows in place of its label.
class ProgressRing final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressRing)

public:
    ProgressRing(QColor color, int side, QWidget *parent = nullptr);
    ~ProgressRing() override;

    [[nodiscard]] QColor color() const { return _color; }
    [[nodiscard]] bool isTurning() const;

    // Puts a ring of the given colour in the middle of a button whose label it replaces.
    static ProgressRing *centreIn(QWidget *button, QColor color, int side);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    platform::Timer *_turn = nullptr;
    QColor _color;
    int _angle = 0;
};

} // namespace corvantile
