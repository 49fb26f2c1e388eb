#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

// One own attendance record as a white card: the type chip and the organisation time on the first line, then
// the face line and the position line when the record has them; 10 units between cards.
class EmployeeMyAttendanceRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeMyAttendanceRowDelegate)

public:
    explicit EmployeeMyAttendanceRowDelegate(QObject *parent = nullptr);
    ~EmployeeMyAttendanceRowDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace corvantile
