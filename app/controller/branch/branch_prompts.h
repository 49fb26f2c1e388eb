#pragma once

#include "controller/prompt_seam.h"
#include "model/branches/branch_item.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the branch workspace ask of the screen without building a widget: the view layer answers by default
// (BranchViewPrompts), a test installs its own answers and restores the default.
class BranchPrompts : public PromptSeam<BranchPrompts>
{
public:
    BranchPrompts() = default;
    virtual ~BranchPrompts();

    // The branch picker; chosen runs once for the row the user picks, after which the picker closes.
    virtual void pickBranch(
        QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen);
    // The first question before deleting the organisation, dismissible outside; true only for the proceed button.
    virtual QCoro::Task<bool> confirmOrganizationDeletion(
        QString title, QString message, QString cancelLabel, QString proceedLabel);
    // The password question that follows it, not dismissible outside; the text as typed, none when cancelled.
    virtual QCoro::Task<std::optional<QString>> askCurrentPassword(
        QString title, QString fieldLabel, QString cancelLabel, QString confirmLabel);
    // A centred spinner that only the returned call closes. Without a screen nothing shows and the call does nothing.
    virtual std::function<void()> showBlockingProgress();
};

} // namespace corvantile
