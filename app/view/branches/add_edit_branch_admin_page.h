#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class AddBranchAdminController;

// "/branch/branch-admins/add-edit": the branch administrator form over AddBranchAdminController in three tabs
// (personal data; finance and attendance; account and branches) above a fixed save bar. While saving, a white
// layer at 55 % takes every tap.
class AddEditBranchAdminPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEditBranchAdminPage)

public:
    explicit AddEditBranchAdminPage(QWidget *parent = nullptr);
    ~AddEditBranchAdminPage() override;

    // The width of the centred form column for a window w wide: w below 720, else the smaller of 0.52 w and 760.
    [[nodiscard]] static double contentMaxWidth(double windowWidth);
    [[nodiscard]] static double contentMaxWidth();
    // The child at the top centre, no wider than contentMaxWidth().
    [[nodiscard]] static QWidget *centeredContent(QWidget *child, QWidget *parent);

    [[nodiscard]] int currentTab() const { return _tab; }
    void setCurrentTab(int tab);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] AddBranchAdminController *_controller();
    [[nodiscard]] QWidget *_tabBar(QWidget *parent);
    [[nodiscard]] QWidget *_personalTab();
    [[nodiscard]] QWidget *_financeTab();
    [[nodiscard]] QWidget *_accountTab();
    [[nodiscard]] QWidget *_saveBar(QWidget *parent);

    QPointer<AddBranchAdminController> _ctl;
    int _tab = 0;
};

} // namespace corvantile
