#pragma once

#include <string_view>

namespace devserver::roles {

// The account roles as stored in users.role and sent in tokens and answers.
inline constexpr std::string_view orgAdmin = "org_admin";
inline constexpr std::string_view branchAdmin = "branch_admin";
inline constexpr std::string_view employee = "employee";
inline constexpr std::string_view appAdmin = "app_admin";

[[nodiscard]] constexpr bool isManager(std::string_view role)
{
    return role == orgAdmin || role == branchAdmin;
}

} // namespace devserver::roles
