#pragma once

#include "model/branches/branch_item.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QStyledItemDelegate>

namespace corvantile {

// Where the parts of one branch card lie within its row, in the row's coordinates.
struct BranchCardGeometry
{
    QRect card;
    QRect iconBox;
    QRect chip; // empty for an inactive branch
    QRect name;
    QRect placeIcon;
    QRect address;
    QRect divider;
    QRect count;
    QRect deleteButton; // empty without the delete permission
    QRect editButton;
};

// Paints a branch card: building icon, the "نشط" chip of an active branch, the name, the address with a place
// icon (wrapped over as many lines as it needs), a divider, the employee count and the round delete (only with
// the permission) and edit buttons at the far end. The list's first row is padded above, its last row below so
// that the last card clears the add button.
class BranchCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchCardDelegate)

public:
    enum class Hit { none, card, edit, remove };

    static constexpr double kListTopPadding = 6;
    static constexpr double kListBottomPadding = 100;

    explicit BranchCardDelegate(bool canDelete, QObject *parent = nullptr);
    ~BranchCardDelegate() override;

    [[nodiscard]] bool canDelete() const { return _canDelete; }
    [[nodiscard]] BranchCardGeometry geometry(
        const QRect &row, const BranchItem &branch, bool firstRow, Qt::LayoutDirection direction) const;
    [[nodiscard]] Hit hitTest(const QRect &row, const BranchItem &branch, bool firstRow, Qt::LayoutDirection direction,
        const QPoint &at) const;
    [[nodiscard]] int rowHeight(int width, const BranchItem &branch, bool firstRow, bool lastRow) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    [[nodiscard]] const QFont &_font(const QString &text, double size, QFont::Weight weight = QFont::Normal) const;
    [[nodiscard]] int _addressHeight(const QString &address, int width) const;
    [[nodiscard]] int _textWidth(int cardWidth) const;

    bool _canDelete = false;
    mutable QHash<QString, QFont> _fonts;
};

} // namespace corvantile
