#pragma once

#include <QFrame>

#include <functional>

namespace corvantile {

// Stands in for the finance or attendance section while the administrator has no proxy employee: a title, a note
// and "تهيئة سجل المدير", disabled and reading "جاري التهيئة..." while busy.
class BranchAdminRepairCard final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminRepairCard)

public:
    BranchAdminRepairCard(const QString &title, const QString &note, bool busy, std::function<void()> onRepair,
        QWidget *parent = nullptr);
    ~BranchAdminRepairCard() override;
};

} // namespace corvantile
