/*
 * Loads the branches and their administrators, resolves branch ids to names, opens the related
 * pages and carries out suspension, activation and deletion. The first load is queued from
 * onInit(); each later change to an account ends in loadAll(), so the lists come from the server
 * and are not patched locally. Loads share a generation number, and an outdated one leaves the
 * observables to its successor. The two confirm coroutines follow the same path: question,
 * request, failure dialog or reload, then a success dialog. After each await they check that the
 * controller still exists and is open.
 */
#include "controller/branches/branch_admins_controller.h"

#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "routes.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/branches_api_service.h"

#include "platform/detach.h"
#include "platform/navigator.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariantMap>

#include <exception>

/* TRANSLATOR corvantile::BranchAdminsController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Doubles as the "not found" marker: branchNamesByIds() compares against it to leave out ids
// without a name.
const QString kNoBranch = u"—"_s;

// Does nothing without a current navigator. The result of the push is dropped, so callers continue
// at once.
void push(const QString &route, const QVariant &argument = {})
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)navigator->push(route, argument);
}

// The record travels by value under the "admin" key, so the opened page does not depend on this
// controller's list.
QVariant adminArgument(const BranchAdminUser &admin)
{
    return QVariantMap {{u"admin"_s, QVariant::fromValue(admin)}};
}

} // namespace

BranchAdminsController::BranchAdminsController(QObject *parent)
    : platform::Controller(parent)
{ }

BranchAdminsController::~BranchAdminsController() = default;

void BranchAdminsController::onInit()
{
    // The queued call starts the load from the event loop, after onInit() has returned. With this
    // as context, Qt drops the call if the controller is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, loadAll()); }, Qt::QueuedConnection);
}

QCoro::Task<> BranchAdminsController::loadAll()
{
    QPointer self(this);
    const quint64 generation = ++_loadGeneration;
    isLoading.set(true);
    errorText.set(std::nullopt);
    // Holds the exception past the try block, so success and failure share the checks and the
    // closing steps below.
    std::exception_ptr failure;
    try {
        const BranchesApiService branchesApi;
        BranchesListResult listed = co_await branchesApi.fetchAllBranches();
        if (!self)
            co_return;
        // Published before the administrators are requested, so a failure of that second request
        // still leaves the new branches in place. If the branches fail, the administrators are not
        // requested at all.
        if (generation == _loadGeneration)
            branches.set(std::move(listed.items));
        const BranchAdminsApiService adminsApi;
        QList<BranchAdminUser> fetched = co_await adminsApi.fetchBranchAdmins();
        if (!self)
            co_return;
        if (generation == _loadGeneration) {
            // Set before the list, so answered() is already true when admins changes. It stays
            // true through later failed reloads.
            _answered = true;
            admins.set(std::move(fetched));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // An outdated load ends without touching isLoading or emitting loadFinished; the newer load
    // does both when it finishes.
    if (!self || generation != _loadGeneration)
        co_return;
    if (failure)
        errorText.set(displayMessage(failure));
    isLoading.set(false);
    // Emitted after a failure too, once errorText and isLoading are final, so listeners can read
    // the outcome from them.
    Q_EMIT loadFinished();
}

QString BranchAdminsController::branchNameById(const QString &id) const
{
    // Both sides are trimmed, so " 12 " finds a branch whose id is "12".
    const QString wanted = id.trimmed();
    if (wanted.isEmpty())
        return kNoBranch;
    for (const BranchItem &branch : branches.peek())
        if (branch.id.trimmed() == wanted)
            return branch.name;
    return kNoBranch;
}

QStringList BranchAdminsController::branchNamesByIds(const QStringList &ids) const
{
    QStringList names;
    for (const QString &id : ids)
        if (QString name = branchNameById(id); name != kNoBranch)
            names.append(std::move(name));
    return names;
}

QStringList BranchAdminsController::cardBranchNames(const BranchAdminUser &admin) const
{
    // The two sources are not merged: a single name from the server is enough for the ids to be
    // ignored.
    return admin.branchNames.isEmpty() ? branchNamesByIds(admin.branchIds) : admin.branchNames;
}

void BranchAdminsController::openAdd()
{
    push(routes::branchBranchAdminsAddEdit);
}

void BranchAdminsController::openProfile(const BranchAdminUser &admin)
{
    push(routes::branchBranchAdminsProfile, adminArgument(admin));
}

void BranchAdminsController::openEdit(const BranchAdminUser &admin)
{
    push(routes::branchBranchAdminsAddEdit, adminArgument(admin));
}

void BranchAdminsController::openPermissions(const BranchAdminUser &admin)
{
    // Unlike the profile and the form, this page receives only the account's id, not the record.
    push(routes::branchEmployeeAccountPermissions, QVariantMap {{u"branch_admin_user_id"_s, admin.id}});
}

// The record is taken by value because the coroutine outlives the call: a reference into admins
// could dangle once a reload replaces the list.
QCoro::Task<> BranchAdminsController::confirmToggleActive(BranchAdminUser admin)
{
    QPointer self(this);
    // The target state is fixed before the question, so the wording, the request and the closing
    // message agree even if the list reloads meanwhile. An active account gives false, which means
    // suspend.
    const bool activate = !admin.isActive;
    const QString question = activate ? tr("هل تريد تفعيل حساب مدير الفرع (%1)؟").arg(admin.email)
                                      : tr("هل تريد تعليق حساب مدير الفرع (%1)؟").arg(admin.email);
    //: The button of the prompt that activates a branch admin's account.
    const QString activateLabel = tr("تفعيل");
    //: The button of the prompt that suspends a branch admin's account.
    const QString suspendLabel = tr("تعليق");
    const QString confirmLabel = activate ? activateLabel : suspendLabel;
    const CommonPrompts::DialogKind confirmKind
        = activate ? CommonPrompts::DialogKind::success : CommonPrompts::DialogKind::danger;
    const bool confirmed
        //: A text of the branch admins screen.
        = co_await CommonPrompts::current().confirmInDialog(question, tr("إلغاء"), confirmLabel, confirmKind);
    // The dialog may stay open for long, so the controller can be destroyed or closed before the
    // answer; either one cancels the action, as a refusal does.
    if (!self || !confirmed || isClosed())
        co_return;
    // Keeps the message for after the catch handler, where co_await is allowed again.
    std::optional<QString> failed;
    try {
        BranchAdminPatchRequest request;
        // Only isActive is filled in; no other field of the request is set here.
        request.isActive = activate;
        const BranchAdminsApiService adminsApi;
        (void)co_await adminsApi.patchBranchAdmin(admin.id, request);
    } catch (...) {
        failed = displayMessage(std::current_exception());
    }
    if (!self || isClosed())
        co_return;
    // A refused change returns without a reload, so the lists stay as they were.
    if (failed) {
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, *failed, {});
        co_return;
    }
    // The reload comes before the success message, so the list is renewed by the time the dialog
    // opens. A failed reload does not throw; it lands in errorText and the message still follows.
    co_await loadAll();
    if (!self || isClosed())
        co_return;
    const QString done = activate ? tr("تم تفعيل الحساب") : tr("تم تعليق الحساب");
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::success, done, {});
}

// By value for the same reason as in confirmToggleActive(): the id is needed after the dialog has
// been awaited.
QCoro::Task<> BranchAdminsController::confirmDelete(BranchAdminUser admin)
{
    QPointer self(this);
    const QString question
        = tr("حذف نهائي: هل تريد حذف مدير الفرع (%1)؟\nلن يمكن استرجاع الحساب بعد الحذف.").arg(admin.email);
    const bool confirmed = co_await CommonPrompts::current().confirmInDialog(
        //: A text of the branch admins screen.
        question, tr("إلغاء"),
        //: The button of the prompt that deletes a branch admin for good.
        tr("حذف نهائي"), CommonPrompts::DialogKind::danger);
    if (!self || !confirmed || isClosed())
        co_return;
    std::optional<QString> failed;
    try {
        const BranchAdminsApiService adminsApi;
        // Nothing is removed from admins here; the row goes when the reload below brings the new
        // list.
        co_await adminsApi.deleteBranchAdmin(admin.id);
    } catch (...) {
        failed = displayMessage(std::current_exception());
    }
    if (!self || isClosed())
        co_return;
    if (failed) {
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, *failed, {});
        co_return;
    }
    co_await loadAll();
    if (!self || isClosed())
        co_return;
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::success, tr("تم حذف مدير الفرع"), {});
}

} // namespace corvantile

#include "moc_branch_admins_controller.cpp"
