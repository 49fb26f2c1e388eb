#pragma once

#include <QWidget>

namespace corvantile {

// A styled box that reports a left click released inside it.
class TapTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TapTile)

public:
    explicit TapTile(QWidget *parent = nullptr);
    ~TapTile() override;

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace corvantile
