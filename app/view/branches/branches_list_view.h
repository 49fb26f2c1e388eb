#pragma once

#include "model/branches/branch_item.h"

#include <QListView>
#include <QPoint>
#include <QTimer>

namespace corvantile {

class BranchCardDelegate;
class BranchListModel;

// The list of branch cards: a tap on a card, on its edit or on its delete button, and a long press on a card
// (the mouse held for the platform's press-and-hold interval, only with the delete permission; without it a hold
// does nothing), each for the card's branch. A press that moves, or that a pull to refresh takes over, is none.
class BranchesListView final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchesListView)

public:
    BranchesListView(BranchListModel *model, BranchCardDelegate *delegate, QWidget *parent = nullptr);
    ~BranchesListView() override;

    [[nodiscard]] BranchCardDelegate *cardDelegate() const { return _delegate; }
    // The first card and its edit button in the viewport's coordinates; empty without rows.
    [[nodiscard]] QRect firstCardRect() const;
    [[nodiscard]] QRect firstEditRect() const;

Q_SIGNALS:
    void cardTapped(const corvantile::BranchItem &branch);
    void editTapped(const corvantile::BranchItem &branch);
    void deleteTapped(const corvantile::BranchItem &branch);
    void cardLongPressed(const corvantile::BranchItem &branch);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _onHeld();
    [[nodiscard]] int _hit(const QPoint &at, QModelIndex *index) const;

    BranchListModel *_model = nullptr;
    BranchCardDelegate *_delegate = nullptr;
    QTimer _hold;
    QPoint _pressAt;
    QPersistentModelIndex _pressed;
    int _pressedPart = 0;
    bool _held = false;
};

} // namespace corvantile
