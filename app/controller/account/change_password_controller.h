#pragma once

#include "platform/controller.h"
#include "platform/observable.h"
#include "service_layer/auth_api_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The change of the own password: three fields checked in order, then one request. Passwords go as typed.
class ChangePasswordController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangePasswordController)

public:
    explicit ChangePasswordController(QObject *parent = nullptr);
    ~ChangePasswordController() override;

    platform::Observable<QString> currentPassword;
    platform::Observable<QString> newPassword;
    platform::Observable<QString> confirmPassword;
    platform::Observable<bool> hideCurrentPassword {true};
    platform::Observable<bool> hideNewPassword {true};
    platform::Observable<bool> hideConfirmPassword {true};
    platform::Observable<bool> isSubmitting {false};

    // Never fails: every outcome is a snackbar; success also closes the form's own page, with whatever was opened
    // over it.
    QCoro::Task<> submit();
    // The recovery link: the support chat; a failure shows under "تنبيه" (the page is Arabic in both languages).
    static QCoro::Task<> requestRecovery();

private:
    AuthApiService _auth;
};

} // namespace corvantile
