/*
 * Keeps one administrator's record and attendance settings in step with the server. load() and
 * _setAttendance() both pass a successful answer through _apply(), so the observables change in
 * one place; when load() fails, it fills them from the record in admin instead. The switch and the
 * repair share _setAttendance() and are held back by isBusy, while loads are ordered by a
 * generation number. editInfo() first replaces the record, then loads the attendance again.
 */
#include "controller/branches/branch_admin_profile_controller.h"

#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "routes.h"
#include "service_layer/branch_admins_api_service.h"

#include "platform/navigator.h"

#include <QPointer>
#include <QVariantMap>

/* TRANSLATOR corvantile::BranchAdminProfileController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Null, empty and whitespace-only text all give nullopt, so callers have a single case for
// "nothing there".
std::optional<QString> trimmedOrNone(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

QString trimmedOr(const std::optional<QString> &text, const QString &fallback)
{
    return trimmedOrNone(text).value_or(fallback);
}

} // namespace

BranchAdminProfileController::BranchAdminProfileController(BranchAdminUser account, QObject *parent)
    : platform::Controller(parent)
    , admin(std::move(account))
{ }

BranchAdminProfileController::~BranchAdminProfileController() = default;

QString BranchAdminProfileController::displayName(const BranchAdminUser &account)
{
    return trimmedOr(account.fullName, account.email);
}

// A blank proxy id is stored as nullopt, which is what repairProxyEmployee() tests afterwards.
void BranchAdminProfileController::_apply(const BranchAdminAttendanceProfile &profile)
{
    attendanceEnabled.set(profile.enabled);
    faceRegistered.set(profile.faceRegistered);
    proxyEmployeeId.set(trimmedOrNone(profile.proxyEmployeeId));
    workStart.set(profile.effectiveWorkStartTime);
    workEnd.set(profile.effectiveWorkEndTime);
}

QCoro::Task<> BranchAdminProfileController::load()
{
    QPointer self(this);
    const quint64 generation = ++_loadGeneration;
    isLoading.set(true);
    // Copied before the await, so the fallback below uses the record this load asked about even if
    // admin is replaced meanwhile.
    const BranchAdminUser shown = admin.peek();
    try {
        const BranchAdminAttendanceProfile profile = co_await BranchAdminsApiService().fetchAttendanceProfile(shown.id);
        if (!self || generation != _loadGeneration)
            co_return;
        _apply(profile);
        loadError.set(std::nullopt);
    } catch (...) {
        // An outdated load must not report its failure either, or it would overwrite the values of
        // the newer one.
        if (!self || generation != _loadGeneration)
            co_return;
        loadError.set(displayMessage(std::current_exception()));
        attendanceEnabled.set(shown.attendanceEnabled);
        faceRegistered.set(shown.attendanceFaceRegistered);
        // The record supplies no proxy id here, so the one from an earlier load is cleared.
        proxyEmployeeId.set(std::nullopt);
        workStart.set(trimmedOr(shown.effectiveWorkStartTime, u"09:00"_s));
        workEnd.set(trimmedOr(shown.effectiveWorkEndTime, u"17:00"_s));
    }
    isLoading.set(false);
}

QCoro::Task<bool> BranchAdminProfileController::_setAttendance(bool enabled)
{
    QPointer self(this);
    isBusy.set(true);
    // C++ forbids co_await inside a catch handler, so the message is kept here and the dialog is
    // shown after the block.
    std::optional<QString> failure;
    try {
        const BranchAdminAttendanceProfile profile
            = co_await BranchAdminsApiService().setAttendanceEnabled(enabled, admin.peek().id);
        if (!self)
            co_return false;
        _apply(profile);
    } catch (...) {
        if (!self)
            co_return false;
        failure = displayMessage(std::current_exception());
    }
    // Cleared before the dialog, so the switch is free again while the message is still open.
    isBusy.set(false);
    if (!failure)
        co_return true;
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, *failure, {});
    co_return false;
}

QCoro::Task<> BranchAdminProfileController::toggleAttendance(bool enabled)
{
    // _setAttendance() raises isBusy before its first await, so a second tap during the request
    // ends here.
    if (isBusy.peek())
        co_return;
    co_await _setAttendance(enabled);
}

QCoro::Task<> BranchAdminProfileController::repairProxyEmployee()
{
    if (isBusy.peek() || !attendanceEnabled.peek())
        co_return;
    const bool done = co_await _setAttendance(true);
    // False can also mean that the controller is gone, so no member may be read before this
    // return.
    if (!done)
        co_return;
    // An accepted request alone is not success: _apply() has just stored the answer's proxy id,
    // and only its presence counts.
    if (proxyEmployeeId.peek())
        co_await CommonPrompts::current().showDialog(
            CommonPrompts::DialogKind::success, tr("تمت تهيئة سجل مدير الفرع بنجاح."), {});
    else
        co_await CommonPrompts::current().showDialog(
            CommonPrompts::DialogKind::warning, tr("تعذّرت التهيئة حالياً، جرّب مرة أخرى."), {});
}

QCoro::Task<> BranchAdminProfileController::editInfo()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    const QVariant argument = QVariantMap {{u"admin"_s, QVariant::fromValue(admin.peek())}};
    const QVariant result = co_await navigator->push(routes::branchBranchAdminsAddEdit, argument);
    if (!self)
        co_return;
    // The form's result is used only when it holds exactly a BranchAdminUser; anything else, such
    // as an empty result, leads to fetching the list.
    if (result.metaType() == QMetaType::fromType<BranchAdminUser>()) {
        admin.set(result.value<BranchAdminUser>());
    } else {
        const QString id = admin.peek().id;
        try {
            const QList<BranchAdminUser> all = co_await BranchAdminsApiService().fetchBranchAdmins();
            if (!self)
                co_return;
            // When the id is no longer in the list, the record shown stays as it is.
            for (const BranchAdminUser &candidate : all)
                if (candidate.id == id) {
                    admin.set(candidate);
                    break;
                }
        } catch (...) {
            // A failed list request is not reported and keeps the old record; the load below still
            // runs.
            if (!self)
                co_return;
        }
    }
    // Runs after admin is settled, because load() takes both the id and its fallback values from
    // it.
    co_await load();
}

} // namespace corvantile

#include "moc_branch_admin_profile_controller.cpp"
