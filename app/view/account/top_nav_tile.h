#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace corvantile {

// A shortcut tile: from the right an icon box filled with the tint, the bold label, and a primary chevron at the
// far end. A tap anywhere runs the tap action.
class TopNavTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TopNavTile)

public:
    TopNavTile(const QString &label, const QString &icon, const QColor &tint, const QColor &iconColour,
        std::function<void()> onTap, QWidget *parent = nullptr);
    ~TopNavTile() override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onTap;
};

} // namespace corvantile
