#pragma once

#include "platform/controller.h"

#include <QPointer>
#include <QVariant>

namespace corvantile {

class BranchAdminsController;

// The branch administrator form. It works with the registered BranchAdminsController, found when it starts.
class AddBranchAdminController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddBranchAdminController)

public:
    // The administrator record to edit as the route passed it; an invalid value creates a new one.
    explicit AddBranchAdminController(QVariant admin, QObject *parent = nullptr);
    ~AddBranchAdminController() override;

    [[nodiscard]] const QVariant &admin() const { return _admin; }
    [[nodiscard]] bool isEditing() const { return _admin.isValid() && !_admin.isNull(); }
    [[nodiscard]] BranchAdminsController *branchAdmins() const { return _branchAdmins.data(); }

protected:
    void onInit() override;

private:
    QVariant _admin;
    QPointer<BranchAdminsController> _branchAdmins;
};

} // namespace corvantile
