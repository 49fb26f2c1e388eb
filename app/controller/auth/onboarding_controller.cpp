/*
 * Steps through the introduction and leaves it for the sign-in page. Slide changes go through
 * onPageChanged(), which clamps the index, while nextPage() on the last slide and skip() both end
 * in _finishOnboarding().
 */
#include "controller/auth/onboarding_controller.h"
#include "routes.h"

#include "controller/auth/auth_post_login.h"

#include "platform/key_value_store.h"
#include "platform/navigator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOnboarding, "corvantile.onboarding")

namespace corvantile {

OnboardingController::OnboardingController(QObject *parent)
    : platform::Controller(parent)
{ }

OnboardingController::~OnboardingController() = default;

void OnboardingController::onPageChanged(int index)
{
    currentPage.set(qBound(0, index, kSlideCount - 1));
}

void OnboardingController::nextPage()
{
    // With three slides the last index is 2: a call at 2 finishes, a call at 1 moves on.
    if (currentPage.peek() >= kSlideCount - 1) {
        _finishOnboarding();
        return;
    }
    onPageChanged(currentPage.peek() + 1);
}

void OnboardingController::previousPage()
{
    if (currentPage.peek() > 0)
        onPageChanged(currentPage.peek() - 1);
}

void OnboardingController::skip()
{
    _finishOnboarding();
}

void OnboardingController::_finishOnboarding()
{
    // A failed write is only logged and navigation still follows, so storage trouble can't hold
    // the user on the introduction.
    if (!platform::KeyValueStore::defaultBox().putBool(AuthPostLogin::kHasSeenOnboardingKey, true))
        qCWarning(lcOnboarding) << "could not store that the introduction was seen";
    if (auto *navigator = platform::Navigator::current())
        (void)navigator->replaceAll(routes::login);
}

} // namespace corvantile

#include "moc_onboarding_controller.cpp"
