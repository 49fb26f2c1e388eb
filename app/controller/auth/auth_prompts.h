#pragma once

#include "controller/prompt_seam.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What sign-in and sign-out ask of the screen without building a widget: the view layer answers by default
// (AuthViewPrompts), a test installs its own answers and restores the default.
class AuthPrompts : public PromptSeam<AuthPrompts>
{
public:
    AuthPrompts() = default;
    virtual ~AuthPrompts();

    enum class Feedback { notice, failure };

    // The sign-in feedback card; completes when it has closed.
    virtual QCoro::Task<> showFeedback(Feedback kind, QString title, QString message);
    // The sign-out question; true only when the user chose to sign out.
    virtual QCoro::Task<bool> confirmSignOut(QString question, QString cancelLabel, QString confirmLabel);
};

} // namespace corvantile
