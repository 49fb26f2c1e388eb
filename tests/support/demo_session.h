#pragma once

#include <QString>

#include <string>

namespace testsupport {

class DevServerFixture;

// Signs in over HTTP, straight to the stand-in, as the first demo account of the role (org_admin, branch_admin,
// employee, app_admin) and stores that session; gives the token. Throws std::runtime_error when refused.
QString signInAsDemo(const DevServerFixture &server, const std::string &role);

// Signs in to the stand-in (its base URL must already be configured) and stores the session, so that every
// following request carries that user's token. identifierKey is "email" or "employee_number".
// Throws corvantile::ApiException when the stand-in refuses.
void signInToDemo(const QString &identifierKey, const QString &identifier, const QString &password);

// The employee id of the signed-in user, from /auth/me ("" when the account has none).
QString signedInEmployeeId();

// The user id of the signed-in user, from /auth/me.
QString signedInUserId();

} // namespace testsupport
