#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// Sends and checks the e-mail code of the organisation sign-up. The server has no such operation yet, so the
// default refuses every code and every resend with a message that says so; nothing proves that the official
// e-mail belongs to the organisation until the server can check a code.
class SignupCodeChecker
{
public:
    SignupCodeChecker() = default;
    virtual ~SignupCodeChecker();
    SignupCodeChecker(const SignupCodeChecker &) = delete;
    SignupCodeChecker &operator=(const SignupCodeChecker &) = delete;

    // Completes when a new code is on its way; throws ApiException otherwise.
    [[nodiscard]] virtual QCoro::Task<> sendCode(QString email);
    // Completes when the code is accepted for the e-mail; throws ApiException otherwise.
    [[nodiscard]] virtual QCoro::Task<> checkCode(QString email, QString code);

    // The refusal of the default, in the interface language.
    [[nodiscard]] static QString unavailableMessage();
};

} // namespace corvantile
