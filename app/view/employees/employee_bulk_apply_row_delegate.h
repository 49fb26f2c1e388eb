#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

// One checkbox row of the apply dialog: the tick, the full name with the employee number under it, and for the
// edited employee an amber third line (and an amber background while unticked); ticked rows are faintly primary.
class EmployeeBulkApplyRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeBulkApplyRowDelegate)

public:
    explicit EmployeeBulkApplyRowDelegate(QObject *parent = nullptr);
    ~EmployeeBulkApplyRowDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace corvantile
