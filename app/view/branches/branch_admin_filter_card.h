#pragma once

#include <QFrame>

#include <functional>

namespace corvantile {

// The administrator filter above the action log: "مدير الفرع" over the label, a clear button while a clear action
// is given, and a chevron; the whole card opens the picker.
class BranchAdminFilterCard final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminFilterCard)

public:
    BranchAdminFilterCard(
        const QString &label, std::function<void()> onOpen, std::function<void()> onClear, QWidget *parent = nullptr);
    ~BranchAdminFilterCard() override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void _paintLook(bool hovered);

    std::function<void()> _onOpen;
};

} // namespace corvantile
