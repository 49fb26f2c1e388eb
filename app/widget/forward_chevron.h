#pragma once

#include <QColor>
#include <QWidget>

namespace corvantile {

// The chevron at the end of a row or tile that opens another page: it points the way the reading goes, to the
// left in a right-to-left layout. Drawn from the line icons of the assets.
class ForwardChevron final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ForwardChevron)

public:
    ForwardChevron(const QColor &color, int size, QWidget *parent = nullptr);
    ~ForwardChevron() override;

    // The asset's name for the direction: "chevron_left" right to left, else "chevron_right".
    [[nodiscard]] static QString iconName(Qt::LayoutDirection direction);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    int _size = 0;
};

} // namespace corvantile
