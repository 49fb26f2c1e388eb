/*
 * Loads the two push switches and saves changes to them. load() prefers the profile held by a
 * registered MeProfileController and falls back to its own request. save() shows the new values
 * first, sends them, passes the answered profile on to the shared controller, and restores the
 * earlier values on failure. The flags and the error that load() sets also decide whether save()
 * may run.
 */
#include "controller/account/notification_settings_controller.h"

#include "controller/account/me_profile_controller.h"
#include "controller/show_alert.h"
#include "core/api_exception.h"
#include "core/display_message.h"

#include "platform/controller_registry.h"
#include "platform/next_change.h"

#include <QPointer>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace corvantile {

namespace {

// Tests for registration first, so callers get null when there is no shared controller.
MeProfileController *registeredProfile()
{
    auto &registry = platform::ControllerRegistry::instance();
    return registry.isRegistered<MeProfileController>() ? registry.find<MeProfileController>() : nullptr;
}

} // namespace

NotificationSettingsController::NotificationSettingsController(QObject *parent)
    : platform::Controller(parent)
{ }

NotificationSettingsController::~NotificationSettingsController() = default;

QCoro::Task<> NotificationSettingsController::load()
{
    QPointer self(this);
    loading.set(true);
    loadError.set(std::nullopt);
    try {
        std::optional<MeProfile> profile;
        if (MeProfileController *shared = registeredProfile()) {
            // A load already running (the route's reload) is awaited instead of asking twice.
            // The wait ends too when the controller goes; then it is read no more and this asks itself.
            bool sharedAlive = true;
            // sharedAlive is tested first because shared must not be touched once it is false. A
            // wake-up that finds the flag still set waits again.
            while (sharedAlive && shared->isLoading.peek())
                sharedAlive = (co_await platform::nextChange(shared->isLoading)).toBool();
            // A profile kept through a failed reload is not current: it is asked again.
            if (sharedAlive && !shared->error.peek())
                profile = shared->profile.peek();
        }
        if (!self)
            co_return;
        // The profile is missing here when no controller is registered, when it went away during
        // the wait, when its last load failed, or when it holds none.
        if (!profile)
            profile = co_await _auth.fetchMe();
        if (!self)
            co_return;
        manager.set(profile->pushManagerNotificationsEnabled);
        employee.set(profile->pushEmployeeNotificationsEnabled);
        loading.set(false);
    } catch (...) {
        if (!self)
            co_return;
        const QString message = displayMessage(std::current_exception());
        loadError.set(message);
        loading.set(false);
        showAlert(message);
    }
}

QCoro::Task<> NotificationSettingsController::save(std::optional<bool> managerOn, std::optional<bool> employeeOn)
{
    if (saving.peek() || loading.peek() || loadError.peek())
        co_return;
    // Both values are kept, so the failure branch need not know which switch was sent. With both
    // on, save(false, nullopt) turns manager off at once; if the request fails, manager goes back
    // to on and employee is set to the on it already had.
    const bool managerBefore = manager.peek();
    const bool employeeBefore = employee.peek();
    QPointer self(this);
    saving.set(true);
    if (managerOn)
        manager.set(*managerOn);
    if (employeeOn)
        employee.set(*employeeOn);
    try {
        MeProfile saved = co_await _auth.patchNotificationSettings(managerOn, employeeOn);
        // Done before the test of self: the shared controller is a separate object and takes the
        // saved profile even when this one is gone. It is looked up after the await, because a
        // pointer taken earlier might no longer be valid.
        if (MeProfileController *shared = registeredProfile())
            shared->applyMeProfile(std::move(saved));
        if (!self)
            co_return;
        //: A notice's title of the notification settings screen.
        showAlert(tr("الإشعارات"), tr("تم حفظ إعدادات الإشعارات"), 2000ms);
    } catch (...) {
        if (!self)
            co_return;
        manager.set(managerBefore);
        employee.set(employeeBefore);
        showAlert(displayMessage(std::current_exception()));
    }
    saving.set(false);
}

} // namespace corvantile

#include "moc_notification_settings_controller.cpp"
