#pragma once

#include "controller/auth/auth_prompts.h"

namespace corvantile {

// The screen's answers to what sign-in and sign-out ask: the app's dialogs and sheets over the current navigator.
class AuthViewPrompts final : public AuthPrompts
{
public:
    AuthViewPrompts() = default;
    ~AuthViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static AuthViewPrompts &instance();

    QCoro::Task<> showFeedback(Feedback kind, QString title, QString message) override;
    QCoro::Task<bool> confirmSignOut(QString question, QString cancelLabel, QString confirmLabel) override;
};

} // namespace corvantile
