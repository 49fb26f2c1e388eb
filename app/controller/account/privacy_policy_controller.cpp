/*
 * Reads, replaces and deletes the privacy terms through one API service and publishes the current
 * copy in policy. save() and remove() share the saving flag, so each is refused as busy while the
 * other runs, and both report request failures in an Outcome. After a successful save the caller
 * has to call finishSave(), or later saves and removals stay refused.
 */
#include "controller/account/privacy_policy_controller.h"

#include "controller/account/me_profile_controller.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/user_roles.h"

#include "platform/controller_registry.h"

#include <QPointer>

namespace corvantile {

PrivacyPolicyController::PrivacyPolicyController(QObject *parent)
    : platform::Controller(parent)
{ }

PrivacyPolicyController::~PrivacyPolicyController() = default;

// An unregistered profile controller and a profile not yet loaded both count as not being the
// administrator.
bool PrivacyPolicyController::isAppAdmin()
{
    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<MeProfileController>())
        return false;
    const std::optional<MeProfile> &profile = registry.find<MeProfileController>()->profile.get();
    return profile && roles::isAppAdmin(profile->role);
}

QCoro::Task<> PrivacyPolicyController::load()
{
    QPointer self(this);
    loading.set(true);
    error.set(std::nullopt);
    try {
        PrivacyPolicy fetched = co_await _legal.fetchPrivacyPolicy();
        if (!self)
            co_return;
        policy.set(std::move(fetched));
    } catch (...) {
        if (!self)
            co_return;
        // A policy fetched earlier stays in place beside the error.
        error.set(displayMessage(std::current_exception()));
    }
    loading.set(false);
}

QCoro::Task<PrivacyPolicyController::Outcome> PrivacyPolicyController::save(QString title, QString body)
{
    if (saving.peek())
        co_return Outcome {Outcome::busy, {}};
    const QString trimmedTitle = title.trimmed();
    if (trimmedTitle.isEmpty())
        co_return Outcome {Outcome::titleMissing, {}};
    QPointer self(this);
    saving.set(true);
    try {
        PrivacyPolicy saved = co_await _legal.upsertPrivacyPolicy(trimmedTitle, body);
        if (self)
            policy.set(std::move(saved));
        // Reported as done even when the controller is gone, since the service has accepted the
        // terms.
        co_return Outcome {};
    } catch (...) {
        if (self)
            saving.set(false);
        co_return Outcome {Outcome::failed, displayMessage(std::current_exception())};
    }
}

QCoro::Task<PrivacyPolicyController::Outcome> PrivacyPolicyController::remove()
{
    if (saving.peek())
        co_return Outcome {Outcome::busy, {}};
    QPointer self(this);
    saving.set(true);
    // Holding the failure text lets both results share one test of self and one reset of saving.
    std::optional<QString> failure;
    try {
        co_await _legal.deletePrivacyPolicy();
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    // Here busy does not mean a refused call: it is the answer whenever the controller went away
    // during the request, whatever the request's result.
    if (!self)
        co_return Outcome {Outcome::busy, {}};
    saving.set(false);
    if (failure)
        co_return Outcome {Outcome::failed, *failure};
    // An empty policy, not null, marks the terms as deleted; null is the state before the first
    // load.
    policy.set(PrivacyPolicy::empty());
    co_return Outcome {};
}

} // namespace corvantile

#include "moc_privacy_policy_controller.cpp"
