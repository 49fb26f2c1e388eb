#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace corvantile {

// One question of the support centre's list with a grey chevron at the end; a tap anywhere runs the tap action.
class FaqRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FaqRow)

public:
    FaqRow(const QString &question, std::function<void()> onTap, QWidget *parent = nullptr);
    ~FaqRow() override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onTap;
};

} // namespace corvantile
