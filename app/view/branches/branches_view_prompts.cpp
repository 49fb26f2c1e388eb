/*
 * Answers the controllers' questions by opening a dialog, a sheet or a page on whichever navigator
 * is current at the time of the call. Without a navigator nothing opens: the two pickers return an
 * empty result and the delete question ends without calling back.
 */
#include "view/branches/branches_view_prompts.h"

#include "view/branches/branch_admin_picker_dialog.h"
#include "view/branches/branch_map_picker_page.h"
#include "view/branches/delete_branch_sheet.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

BranchesViewPrompts::~BranchesViewPrompts() = default;

BranchesViewPrompts &BranchesViewPrompts::instance()
{
    static BranchesViewPrompts prompts;
    return prompts;
}

QCoro::Task<std::optional<BranchAdminFilterChoice>> BranchesViewPrompts::pickBranchAdminFilter(
    QList<BranchAdminUser> admins, std::optional<QString> error)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    // Both arguments were taken by value, so the coroutine owns them and can move them on.
    co_return co_await BranchAdminPickerDialog::show(*navigator, std::move(admins), std::move(error));
}

void BranchesViewPrompts::confirmBranchDelete(const BranchItem &branch, const std::function<void()> &confirmed)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    auto *sheet = new DeleteBranchSheet(branch);
    // The sheet closes before the deletion starts, so its outcome shows over the list.
    QObject::connect(sheet, &DeleteBranchSheet::confirmed, sheet, [sheet, confirmed] {
        // Closing the sheet may destroy it together with this lambda and its captures, so the
        // function is copied to the stack first. It must not be empty, as run() is called
        // unchecked.
        const std::function<void()> run = confirmed;
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(sheet);
        run();
    });
    QObject::connect(sheet, &DeleteBranchSheet::cancelled, sheet, [] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->pop();
    });
    (void)navigator->showBottomSheet(sheet);
}

QCoro::Task<QVariant> BranchesViewPrompts::openBranchMapPicker(BranchMapPickerRequest request)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return QVariant();
    // The builder carries its own copy of the request, so it does not depend on when the navigator
    // calls it.
    platform::PageBuilder page = [request](const QVariant &) {
        return new BranchMapPickerPage(request.initialLatitude, request.initialLongitude, request.initialRadiusMeters);
    };
    co_return co_await navigator->pushPage(std::move(page));
}

} // namespace corvantile
