#pragma once

#include "service_layer/auth_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// Sign-in by the organisation's e-mail or by an employee number, always with a password.
class LoginController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginController)

public:
    explicit LoginController(QObject *parent = nullptr);
    ~LoginController() override;

    // False: an employee account (employee number); true: an organisation account (e-mail).
    platform::Observable<bool> isOrganizationAccount {false};
    platform::Observable<bool> obscurePassword {true};
    platform::Observable<bool> isLoading {false};
    platform::Observable<QString> identifier;
    platform::Observable<QString> password;
    // The page opened because the server ended the session: it says so until the next sign-in.
    platform::Observable<bool> sessionEnded {false};

    void selectEmployee() { isOrganizationAccount.set(false); }
    void selectOrganization() { isOrganizationAccount.set(true); }
    void togglePasswordVisibility() { obscurePassword.set(!obscurePassword.peek()); }
    // Hint of the identifier field for the current account kind.
    [[nodiscard]] QString emailHint() const;

    // Checks the input, signs in, stores the session and opens the home of the role; every failure is explained
    // in a dialog. A second call while one runs does nothing.
    QCoro::Task<> onLogin();
    // Opens the support chat; a failure shows in a snackbar.
    QCoro::Task<> onForgotPassword();
    void onCreateOrganizationAccount();

    // Trimmed, with every "@." turned into "@" until none is left.
    [[nodiscard]] static QString normalizeEmailTypo(const QString &text);
    // The reason shown for a failed sign-in, from the error's text.
    [[nodiscard]] static QString sanitizeLoginError(const QString &text);
    // The reason shown for a failed sign-in: the client's own words for a refusal of the identifier and password,
    // else sanitizeLoginError() of the error's text.
    [[nodiscard]] static QString loginFailureReason(const std::exception_ptr &failure);

protected:
    void onInit() override;

private:
    [[nodiscard]] QCoro::Task<> _signIn();
    [[nodiscard]] static QCoro::Task<> _showMissingInput(QString message);

    AuthApiService _auth;
};

} // namespace corvantile
