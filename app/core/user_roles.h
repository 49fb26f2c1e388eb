#pragma once

#include <QCoreApplication>
#include <QString>

/* TRANSLATOR Roles

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile::roles {

using namespace Qt::StringLiterals;

// The roles the server gives a signed-in user ("role" of the profile and of the sign-in answer).
inline constexpr QStringView orgAdmin = u"org_admin";
inline constexpr QStringView branchAdmin = u"branch_admin";
inline constexpr QStringView employee = u"employee";
inline constexpr QStringView appAdmin = u"app_admin";

[[nodiscard]] inline bool isOrgAdmin(QStringView role)
{
    return role == orgAdmin;
}
[[nodiscard]] inline bool isBranchAdmin(QStringView role)
{
    return role == branchAdmin;
}
[[nodiscard]] inline bool isEmployee(QStringView role)
{
    return role == employee;
}
[[nodiscard]] inline bool isAppAdmin(QStringView role)
{
    return role == appAdmin;
}
// The organisation's or a branch's manager: the roles that open the branch workspace.
[[nodiscard]] inline bool isManagerRole(QStringView role)
{
    return isOrgAdmin(role) || isBranchAdmin(role);
}
// A role the client has screens for.
[[nodiscard]] inline bool isKnownRole(QStringView role)
{
    return isEmployee(role) || isManagerRole(role);
}

// The role as the account pages show it; an unknown role as given.
[[nodiscard]] inline QString label(const QString &role)
{
    if (isOrgAdmin(role))
        //: A text of the user roles.
        return QCoreApplication::translate("Roles", "مدير المؤسسة");
    if (isBranchAdmin(role))
        //: A text of the user roles.
        return QCoreApplication::translate("Roles", "مدير الفرع");
    if (isEmployee(role))
        //: A text of the user roles.
        return QCoreApplication::translate("Roles", "موظف");
    return role;
}

} // namespace corvantile::roles
