#pragma once

#include "controller/prompt_seam.h"
#include "model/branches/branch_admin_user.h"
#include "model/branches/branch_item.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// Where the full-screen geofence map picker of a branch opens; either coordinate missing: its default centre.
struct BranchMapPickerRequest
{
    std::optional<double> initialLatitude;
    std::optional<double> initialLongitude;
    double initialRadiusMeters = 100;
};

// The administrator picked in the action log's filter dialog, or "all".
struct BranchAdminFilterChoice
{
    bool all = false;
    std::optional<QString> email;
    QString label;
};

// What the branch and administrator pages ask of the screen without building a widget: the view layer answers by
// default (BranchesViewPrompts), a test installs its own answers and restores the default.
class BranchesPrompts : public PromptSeam<BranchesPrompts>
{
public:
    BranchesPrompts() = default;
    virtual ~BranchesPrompts();

    // The action log's administrator picker over the list (or its failure); none when closed without a choice.
    virtual QCoro::Task<std::optional<BranchAdminFilterChoice>> pickBranchAdminFilter(
        QList<BranchAdminUser> admins, std::optional<QString> error);
    // The sheet that confirms deleting a branch for good; confirmed runs after the sheet has closed, once, only when
    // the user confirmed. Without a screen to ask, nothing is confirmed.
    virtual void confirmBranchDelete(const BranchItem &branch, const std::function<void()> &confirmed);
    // The branch's geofence map picker, pushed full-screen; the map it closed with ("latitude", "longitude",
    // "radius", "address"), or an empty value when it was left without a choice.
    virtual QCoro::Task<QVariant> openBranchMapPicker(BranchMapPickerRequest request);
};

} // namespace corvantile
