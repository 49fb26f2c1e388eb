#pragma once

#include "model/payroll/finance_movement.h"
#include "widget/paged_list_model.h"

#include <QList>

namespace corvantile {

// The loaded deductions of the log, in the server's order; pages are appended as rows. While a next page loads,
// one more row after the deductions stands for it.
class DeductionsLogModel final : public PagedListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeductionsLogModel)

public:
    enum Role { IdRole = Qt::UserRole + 1, EmployeeIdRole, AmountRole };

    explicit DeductionsLogModel(QObject *parent = nullptr);
    ~DeductionsLogModel() override;

    void setMovements(QList<FinanceMovement> movements);
    void append(const QList<FinanceMovement> &movements);
    [[nodiscard]] int movementCount() const { return int(_movements.size()); }
    [[nodiscard]] const FinanceMovement &movementAt(int row) const { return _movements.at(row); }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] int loadedRowCount() const override { return movementCount(); }

private:
    QList<FinanceMovement> _movements;
};

} // namespace corvantile
