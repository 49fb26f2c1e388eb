#pragma once

#include "model/branches/branch_item.h"

#include <QWidget>

namespace corvantile {

// The bottom sheet that confirms deleting a branch for good: one press on the red button confirms.
class DeleteBranchSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeleteBranchSheet)

public:
    explicit DeleteBranchSheet(const BranchItem &branch, QWidget *parent = nullptr);
    ~DeleteBranchSheet() override;

    [[nodiscard]] static QString message(const QString &branchName);

Q_SIGNALS:
    void confirmed();
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace corvantile
