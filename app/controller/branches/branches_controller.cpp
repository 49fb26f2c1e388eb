/*
 * Loads the organisation's branches from the API into an observable list, mirrors them in a local
 * cache, and carries out the page's actions on them, together with a first-use tutorial. onInit
 * queues the first refresh; a refresh that succeeds stores the list and then queues an update of
 * the attendance record. A deletion takes the row out locally before it refreshes silently.
 * Generation counters tell overlapping requests apart, and a QPointer is tested after each service
 * call, because the controller may be destroyed while a coroutine waits.
 */
#include "controller/branches/branches_controller.h"
#include "core/user_roles.h"
#include "routes.h"

#include "controller/account/me_profile_controller.h"
#include "controller/auth/auth_post_login.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branches/branches_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "model/branch/branch_cache.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/branches_api_service.h"

#include "platform/clock.h"
#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QTimer>

#include <exception>

namespace corvantile {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcBranches, "corvantile.branches")

namespace {

platform::KeyValueStore &box()
{
    return platform::KeyValueStore::defaultBox();
}

// Empty both when no profile controller is registered and when it holds no profile, so callers
// treat the two alike: the role is unknown.
std::optional<MeProfile> signedInProfile()
{
    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<MeProfileController>())
        return std::nullopt;
    return registry.find<MeProfileController>()->profile.peek();
}

void push(const QString &route, const QVariant &argument = {})
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)navigator->push(route, argument);
}

} // namespace

BranchesController::BranchesController(QObject *parent)
    : platform::Controller(parent)
{ }

BranchesController::~BranchesController() = default;

void BranchesController::onInit()
{
    branches.set({});
    // Queued, so the refresh starts from the event loop once onInit has returned.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, refreshFromApi(false)); }, Qt::QueuedConnection);
}

bool BranchesController::_hasAccessToken()
{
    // A missing token and an empty one count the same.
    return !TokenStorage::accessToken().value_or(QString()).isEmpty();
}

void BranchesController::_clearBranches()
{
    branches.set({});
    BranchCache::clear();
}

QCoro::Task<> BranchesController::refreshFromApi(bool silent)
{
    QPointer self(this);
    // Once the route has closed nothing is refreshed, and a late answer is dropped.
    if (isClosed())
        co_return;
    // With calls 1 and 2 overlapping, the counter reads 2 when call 1 is answered, so call 1 is
    // dropped whichever answer comes first. The number is taken before the token check, so a
    // refresh that finds no token also supersedes one still waiting.
    const quint64 generation = ++_refreshGeneration;
    if (!_hasAccessToken()) {
        _clearBranches();
        // Being signed out counts as an answer with an empty list, not as a failure.
        listLoad.set(LoadState::answered());
        Q_EMIT refreshFinished();
        co_return;
    }
    if (!silent) {
        listLoad.set(listLoad.peek().retrying());
        // Overlapping loud refreshes share isLoading: the step from 0 to 1 turns it on, and the
        // last one to finish turns it off.
        if (_loudRefreshes++ == 0)
            isLoading.set(true);
    }
    std::optional<BranchesListResult> listed;
    std::exception_ptr failure;
    try {
        const BranchesApiService service;
        listed = co_await service.fetchAllBranches();
    } catch (...) {
        // Only kept here, so that the test of self comes before any member is touched, on failure
        // as on success.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (generation == _refreshGeneration && !isClosed()) {
        if (listed) {
            branches.set(listed->items);
            listLoad.set(LoadState::answered());
            persistBranches();
            // Runs detached, so refreshFinished does not wait for the attendance request.
            QMetaObject::invokeMethod(
                this, [this] { platform::detach(this, _prewarmBranchAdminAttendanceProfile()); }, Qt::QueuedConnection);
        } else {
            // The branches shown and kept stay; the page says they are not current.
            listLoad.set(listLoad.peek().failedWith(displayMessage(failure)));
        }
    }
    // Outside the generation test on purpose: a superseded refresh raised the count too, and
    // isLoading would stay true if it did not lower it.
    if (!silent && --_loudRefreshes == 0)
        isLoading.set(false);
    // Also sent after a failed or superseded refresh, so it says that this call has ended, not
    // that the list changed.
    Q_EMIT refreshFinished();
}

void BranchesController::persistBranches()
{
    if (!AuthPostLogin::saveBranchCacheForSignedInUser(branches.peek()))
        qCWarning(lcBranches) << "could not keep the branch list";
}

QCoro::Task<> BranchesController::_prewarmBranchAdminAttendanceProfile()
{
    QPointer self(this);
    const quint64 generation = ++_prewarmGeneration;
    if (isClosed())
        co_return;
    const std::optional<MeProfile> profile = signedInProfile();
    const QString userId = profile ? profile->userId.trimmed() : QString();
    // Only a known other role removes the record; while no profile is loaded, the record stays.
    if (profile && !roles::isBranchAdmin(profile->role))
        box().remove(BranchHomeController::kSelfAttendanceCacheKey);
    if (!profile || !roles::isBranchAdmin(profile->role) || userId.isEmpty()) {
        Q_EMIT attendanceProfileWarmed();
        co_return;
    }
    std::optional<BranchAdminAttendanceProfile> attendance;
    try {
        const BranchAdminsApiService service;
        attendance = co_await service.fetchAttendanceProfile(userId);
    } catch (const std::exception &error) {
        // A failed request leaves the stored record as it was.
        qCInfo(lcBranches) << "attendance profile not refreshed:" << error.what();
    }
    if (!self)
        co_return;
    if (attendance && generation == _prewarmGeneration && !isClosed()) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        record["user_id"] = userId.toStdString();
        record["enabled"] = attendance->enabled;
        record["face_registered"] = attendance->faceRegistered;
        // A default-constructed ordered_json is null, so the key is present even without a proxy
        // employee.
        record["proxy_employee_id"] = attendance->proxyEmployeeId
            ? nlohmann::ordered_json(attendance->proxyEmployeeId->toStdString())
            : nlohmann::ordered_json();
        record["cached_at_ms"] = platform::Clock::nowMsSinceEpoch();
        box().putJson(BranchHomeController::kSelfAttendanceCacheKey, record);
    }
    Q_EMIT attendanceProfileWarmed();
}

void BranchesController::openBranch(const BranchItem &branch)
{
    // Tests whether a step is set, not its value, so step 0 blocks the tap too.
    if (tutorialStep.peek())
        return;
    box().putString(BranchHomeController::kLastBranchIdKey, branch.id.trimmed());
    push(routes::branchHome, QVariant::fromValue(branch));
}

void BranchesController::editBranch(const BranchItem &branch)
{
    if (tutorialStep.peek())
        return;
    push(routes::branchAddEdit, QVariant::fromValue(branch));
}

void BranchesController::onFabAdd()
{
    // No argument means a new branch; editBranch passes the one to change.
    push(routes::branchAddEdit);
}

bool BranchesController::canDeleteBranch() const
{
    const std::optional<MeProfile> profile = signedInProfile();
    return profile && roles::isOrgAdmin(profile->role);
}

void BranchesController::confirmDelete(const BranchItem &branch)
{
    if (!canDeleteBranch() || tutorialStep.peek())
        return;
    // The branch is captured by value because the callback can run after the caller's reference
    // has ended, and the QPointer covers a controller destroyed meanwhile.
    BranchesPrompts::current().confirmBranchDelete(branch, [self = QPointer(this), branch] {
        if (self)
            platform::detach(self, self->deleteBranchConfirmed(branch));
    });
}

// The branch is taken by value so that it lives in the coroutine's frame across the co_awaits.
QCoro::Task<> BranchesController::deleteBranchConfirmed(BranchItem branch)
{
    QPointer self(this);
    if (!_hasAccessToken()) {
        showAlert(tr("يجب تسجيل الدخول لحذف الفرع"));
        Q_EMIT deleteFinished();
        co_return;
    }
    std::exception_ptr failure;
    try {
        const BranchesApiService service;
        co_await service.deleteBranch(branch.id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        showAlert(displayMessage(failure));
        Q_EMIT deleteFinished();
        co_return;
    }
    // The removal is newer than any refresh still on its way.
    ++_refreshGeneration;
    branches.update([&branch](QList<BranchItem> &list) {
        list.removeIf([&branch](const BranchItem &item) { return item.id == branch.id; });
    });
    // List and cache lose the branch before the refresh, so a refresh that fails does not leave
    // the deleted branch on show.
    persistBranches();
    co_await refreshFromApi(true);
    if (!self)
        co_return;
    //: A notice's title of the branches screen.
    showAlert(tr("تم"), tr("تم حذف الفرع"));
    Q_EMIT deleteFinished();
}

bool BranchesController::tutorialDone() const
{
    return box().getBool(kTutorialDoneKey).value_or(false);
}

void BranchesController::_afterFrame(std::function<void()> step)
{
    // The timer has this as its context, so a destroyed controller gets no call; isClosed covers
    // one that is closed but still exists.
    QTimer::singleShot(0, this, [this, step = std::move(step)] {
        if (!isClosed())
            step();
    });
}

void BranchesController::_measureTargets()
{
    // The callbacks belong to the page, so once it is gone they are not called and the last
    // rectangles stay.
    if (!_targets.owner)
        return;
    _cardRect = _targets.cardRect ? _targets.cardRect() : std::nullopt;
    _editRect = _targets.editRect ? _targets.editRect() : std::nullopt;
}

void BranchesController::maybeScheduleTutorial(BranchesTutorialTargets targets)
{
    if (_tutorialScheduled || branches.peek().isEmpty() || tutorialDone())
        return;
    // Set before the first timer, so a second call during the three passes returns early.
    _tutorialScheduled = true;
    _targets = std::move(targets);
    _afterFrame([this] {
        if (_targets.owner && _targets.scrollToTop)
            _targets.scrollToTop();
        _afterFrame([this] {
            _measureTargets();
            _afterFrame([this] {
                _measureTargets();
                tutorialStep.set(0);
            });
        });
    });
}

void BranchesController::tutorialNext()
{
    const std::optional<int> step = tutorialStep.peek();
    // The steps run 0, 1, 2; at 2 a further call changes nothing, and the tutorial ends through
    // tutorialFinish or tutorialSkip.
    if (!step || *step >= kTutorialLastStep)
        return;
    tutorialStep.set(*step + 1);
    _afterFrame([this] { tutorialStep.refresh(); });
}

void BranchesController::_endTutorial()
{
    tutorialStep.set(std::nullopt);
    // Skipping and finishing both store this flag. It is what stops another start, since the
    // scheduled flag is reset below.
    box().putBool(kTutorialDoneKey, true);
    _tutorialScheduled = false;
}

void BranchesController::tutorialSkip()
{
    _endTutorial();
}

void BranchesController::tutorialFinish()
{
    _endTutorial();
}

} // namespace corvantile

#include "moc_branches_controller.cpp"
