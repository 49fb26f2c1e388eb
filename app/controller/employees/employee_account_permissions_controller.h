#pragma once

#include "platform/controller.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace corvantile {

class BranchAdminsController;

// The account permissions of one branch administrator or employee. It works with the registered
// BranchAdminsController, found when it starts.
class EmployeeAccountPermissionsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAccountPermissionsController)

public:
    EmployeeAccountPermissionsController(
        std::optional<QString> branchAdminUserId, std::optional<QString> employeeId, QObject *parent = nullptr);
    ~EmployeeAccountPermissionsController() override;

    [[nodiscard]] const std::optional<QString> &branchAdminUserId() const { return _branchAdminUserId; }
    [[nodiscard]] const std::optional<QString> &employeeId() const { return _employeeId; }
    [[nodiscard]] BranchAdminsController *branchAdmins() const { return _branchAdmins.data(); }

protected:
    void onInit() override;

private:
    std::optional<QString> _branchAdminUserId;
    std::optional<QString> _employeeId;
    QPointer<BranchAdminsController> _branchAdmins;
};

} // namespace corvantile
