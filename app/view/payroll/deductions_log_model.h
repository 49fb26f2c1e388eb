#pragma once

#include "model/payroll/finance_movement.h"

#include <QAbstractListModel>
#include <QList>

namespace corvantile {

// The loaded deductions of the log, in the server's order; pages are appended as rows.
class DeductionsLogModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeductionsLogModel)

public:
    enum Role { IdRole = Qt::UserRole + 1, EmployeeIdRole, AmountRole };

    explicit DeductionsLogModel(QObject *parent = nullptr);
    ~DeductionsLogModel() override;

    void setMovements(QList<FinanceMovement> movements);
    void append(const QList<FinanceMovement> &movements);
    [[nodiscard]] const FinanceMovement &movementAt(int row) const { return _movements.at(row); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<FinanceMovement> _movements;
};

} // namespace corvantile
