/*
 * Declares the client of the "/auth" area, whose methods are coroutines that the caller awaits.
 * Parameters are taken by value, so that they stay alive in the coroutine while a request is under
 * way. Signing in and signing up both give an AuthLoginResult, and the operations on the own
 * profile give a fresh MeProfile.
 */
#pragma once

#include "model/account/me_profile.h"
#include "model/auth/auth_login_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// "/auth": sign-in, organisation sign-up, the own profile and the own password. Holds no state.
class AuthApiService final
{
public:
    struct OrganizationRegistration
    {
        QString email;
        QString password;
        QString managerFullName;
        QString managerPhone;
        QString managerJobTitle;
        QString companyName;
        QString businessActivity;
        QString branchName;
        // The three numbers are sent as they stand, so the caller must set them; left alone they
        // go out as 0.
        double branchLatitude = 0;
        double branchLongitude = 0;
        double branchRadiusMeters = 0;
        std::optional<QString> branchAddress;
    };

    struct AdminProfileChanges
    {
        QString fullName;
        QString email;
        QString phone;
        QString notes;
        QString jobTitle;
        // Not sent to the server; it only decides whether the two organisation fields below are.
        QString role;
        std::optional<QString> organizationName;
        std::optional<QString> businessActivity;
    };

    // Exactly one of e-mail and employee number must be given (not blank). The password is sent as typed.
    [[nodiscard]] QCoro::Task<AuthLoginResult> login(
        std::optional<QString> email, std::optional<QString> employeeNumber, QString password) const;
    [[nodiscard]] QCoro::Task<bool> isRegisterOrganizationEmailAvailable(QString email) const;
    [[nodiscard]] QCoro::Task<AuthLoginResult> registerOrganization(OrganizationRegistration registration) const;
    [[nodiscard]] QCoro::Task<MeProfile> fetchMe() const;
    [[nodiscard]] QCoro::Task<MeProfile> patchMeProfile(
        QString fullName, QString phone, QString notes, QString workStartTime, QString workEndTime) const;
    [[nodiscard]] QCoro::Task<MeProfile> patchAdminMeProfile(AdminProfileChanges changes) const;
    // An empty optional leaves that setting out of the request.
    [[nodiscard]] QCoro::Task<MeProfile> patchNotificationSettings(
        std::optional<bool> managerEnabled, std::optional<bool> employeeEnabled) const;
    // Also stores the new token when the answer carries one.
    [[nodiscard]] QCoro::Task<> changePassword(QString currentPassword, QString newPassword) const;
    [[nodiscard]] QCoro::Task<MeProfile> uploadMyProfileImage(QString filePath) const;
};

} // namespace corvantile
