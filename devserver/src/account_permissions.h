#pragma once

#include "database.h"

#include <optional>
#include <string>

namespace devserver {

class RequestContext;

namespace permissions {

void migrate(Database &db);

// The account type, sign-in data and rights of a user with its employee row (null when it has none).
Json permissionsJson(Database &db, const Json &user, const Json &employee);

// Applies a PATCH body and answers {permissions, role_changed, credentials_revision}.
void patch(RequestContext &ctx, const Json &user, const Json &employee);

} // namespace permissions
} // namespace devserver
