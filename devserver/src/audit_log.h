#pragma once

#include "database.h"

#include <string>

namespace devserver {

class RequestContext;

// One change to record in the branch administrators' action log.
struct AuditEntry
{
    std::string action; // e.g. "employee.create"
    std::string entityType; // e.g. "employee"
    std::string entityId;
    std::string entityLabel;
    Json employee; // the employees row concerned, or null
    Json before; // object or null
    Json after; // object or null
};

// Records the entry when the signed-in user is a branch administrator; other users are not logged.
void recordBranchAdminAction(RequestContext &ctx, const AuditEntry &entry);

} // namespace devserver
