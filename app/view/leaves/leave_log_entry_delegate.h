#pragma once

#include "model/leaves/leave_log_entry.h"

#include <QStyledItemDelegate>

namespace corvantile {

// The card of one leave log line over a LeaveLogModel: an accent strip on the leading edge, the status icon box,
// name and job title, the status pill, the period, the kind, the paid line of a granted leave, the rejection
// reason and the attachment mark. The model's header row is left to the widget the view places on it.
class LeaveLogEntryDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveLogEntryDelegate)

public:
    static constexpr int kGap = 10;

    explicit LeaveLogEntryDelegate(QObject *parent = nullptr);
    ~LeaveLogEntryDelegate() override;

    // The texts of the card, in order from the top (status pill after the name and job title).
    [[nodiscard]] static QStringList cardLines(const LeaveLogEntry &entry);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The header row's widget takes the whole row.
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace corvantile
