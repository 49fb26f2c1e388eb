#pragma once

#include "core/json_reader.h"

#include <QString>

#include <optional>

namespace corvantile {

// The signed-in user's own profile as "/auth/me" returns it. Every update answers a whole new profile.
struct MeProfile
{
    QString userId;
    std::optional<QString> employeeId;
    QString email;
    QString role;
    QString organizationName;
    std::optional<QString> businessActivity;
    std::optional<QString> branchName;
    std::optional<QString> branchAddress;
    std::optional<QString> fullName;
    std::optional<QString> jobTitle;
    std::optional<QString> employeeNumber;
    std::optional<double> salary;
    std::optional<QString> salaryType;
    std::optional<QString> phone;
    std::optional<QString> notes;
    std::optional<QString> profileImageUrl;
    std::optional<QString> workStartTime;
    std::optional<QString> workEndTime;
    bool pushManagerNotificationsEnabled = true;
    bool pushEmployeeNotificationsEnabled = true;

    bool operator==(const MeProfile &) const = default;

    [[nodiscard]] static MeProfile fromApi(const json::Json &obj);
    // The trimmed full name, or the e-mail when the name is blank.
    [[nodiscard]] QString displayName() const;
};

} // namespace corvantile
