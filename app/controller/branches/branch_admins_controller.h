#pragma once

#include "model/branches/branch_admin_user.h"
#include "model/branches/branch_item.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// Every branch administrator of the organisation and every branch, for the administrators list, the
// administrator form (its branch checklist and the reload after a save) and the account permissions page (its
// branch checklist). Loads once when it starts; when loads overlap, the one started last wins.
class BranchAdminsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminsController)

public:
    explicit BranchAdminsController(QObject *parent = nullptr);
    ~BranchAdminsController() override;

    platform::Observable<bool> isLoading {true};
    // The last failed load's message; none while loading or after a success.
    platform::Observable<std::optional<QString>> errorText;
    // In the server's order; a failed reload keeps what was there (not current while errorText is set).
    platform::Observable<QList<BranchAdminUser>> admins;
    // In the server's order; a failed load keeps what was there.
    platform::Observable<QList<BranchItem>> branches;

    // Branches, then administrators. Never fails: a failure lands in errorText.
    [[nodiscard]] QCoro::Task<> loadAll();
    // Whether a load has brought the administrators.
    [[nodiscard]] bool answered() const { return _answered; }

    // The name of the first loaded branch whose trimmed id equals the trimmed id; "—" for a blank or unknown id.
    [[nodiscard]] QString branchNameById(const QString &id) const;
    // Each id's name in order; blank and unknown ids add nothing, a repeated one repeats its name.
    [[nodiscard]] QStringList branchNamesByIds(const QStringList &ids) const;
    // What an administrator's card lists: the server's "branch_names" when there are any, else the names of its ids.
    [[nodiscard]] QStringList cardBranchNames(const BranchAdminUser &admin) const;

    // Navigation from the list; none waits for a result.
    void openAdd();
    void openProfile(const BranchAdminUser &admin);
    void openEdit(const BranchAdminUser &admin);
    void openPermissions(const BranchAdminUser &admin);

    // Suspends an active account or activates a suspended one after the question; then reloads and, while the
    // list is still open, says it is done. Never fails: a refusal is a danger dialog.
    [[nodiscard]] QCoro::Task<> confirmToggleActive(BranchAdminUser admin);
    // Deletes the account for good after the question, the same way.
    [[nodiscard]] QCoro::Task<> confirmDelete(BranchAdminUser admin);

Q_SIGNALS:
    void loadFinished();

protected:
    void onInit() override;

private:
    quint64 _loadGeneration = 0;
    bool _answered = false;
};

} // namespace corvantile
