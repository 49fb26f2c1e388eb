#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

// Draws the rows of EmployeeTasksListModel: section headers (bar, title, count pill) and the task cards (status
// tile, status pill, title struck through when completed, due line).
class EmployeeTaskCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTaskCardDelegate)

public:
    explicit EmployeeTaskCardDelegate(QObject *parent = nullptr);
    ~EmployeeTaskCardDelegate() override;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The pill colours of a raw status: background, then text.
    [[nodiscard]] static std::pair<QColor, QColor> statusStyle(const QString &status);

private:
    void _paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
    void _paintCard(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
};

} // namespace corvantile
