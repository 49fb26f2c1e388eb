#pragma once

#include "model/branches/branch_item.h"

#include <QAbstractListModel>
#include <QList>

namespace corvantile {

// The branches of the list page, one row each; the branch itself under BranchRole.
class BranchListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchListModel)

public:
    enum Role { BranchRole = Qt::UserRole + 1 };

    explicit BranchListModel(QList<BranchItem> branches, QObject *parent = nullptr);
    ~BranchListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] const BranchItem &branchAt(int row) const { return _branches.at(row); }

private:
    QList<BranchItem> _branches;
};

} // namespace corvantile
