#pragma once

#include "model/branches/branch_item.h"

#include <QList>
#include <QWidget>

namespace corvantile {

// The bottom sheet of the branches a manager may open; the current one is marked.
class BranchPickerSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchPickerSheet)

public:
    BranchPickerSheet(const QList<BranchItem> &branches, const QString &currentId, QWidget *parent = nullptr);
    ~BranchPickerSheet() override;

Q_SIGNALS:
    void branchChosen(const corvantile::BranchItem &branch);

private:
    QWidget *_row(const BranchItem &branch, bool current);
};

} // namespace corvantile
