/*
 * Gives the base answers: feedback completes at once without showing anything, and sign-out is
 * declined.
 */
#include "controller/auth/auth_prompts.h"

namespace corvantile {

AuthPrompts::~AuthPrompts() = default;

QCoro::Task<> AuthPrompts::showFeedback(Feedback, QString, QString)
{
    co_return;
}

QCoro::Task<bool> AuthPrompts::confirmSignOut(QString, QString, QString)
{
    co_return false;
}

} // namespace corvantile
