/*
 * Reads one entry of the administrators' action log, with the changed record's values kept as raw
 * JSON because their keys are not fixed here.
 */
#include "model/branches/branch_admin_action_log_row.h"

#include "model/record_instants.h"

namespace corvantile {

namespace {

// A text, number or list under the key gives none instead of an error. The object is returned as a
// copy, so the row does not depend on the parsed answer staying alive.
std::optional<json::Json> objectOrNone(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (!value || !value->is_object())
        return std::nullopt;
    return *value;
}

} // namespace

BranchAdminActionLogRow BranchAdminActionLogRow::fromApi(const json::Json &obj)
{
    BranchAdminActionLogRow row;
    row.id = json::text(obj, "id");
    // Without a readable time, parsing the same entry twice can give rows that compare unequal,
    // since operator== includes this field.
    row.createdAt = records::instantOrNow(obj, "created_at");
    row.actorEmail = json::text(obj, "actor_email");
    row.actorName = json::optTrimmedText(obj, "actor_name");
    row.action = json::text(obj, "action");
    row.entityType = json::text(obj, "entity_type");
    row.entityId = json::text(obj, "entity_id");
    row.entityLabel = json::optTrimmedText(obj, "entity_label");
    row.employeeNumber = json::optTrimmedText(obj, "employee_number");
    row.employeeName = json::optTrimmedText(obj, "employee_name");
    row.before = objectOrNone(obj, "before");
    row.after = objectOrNone(obj, "after");
    return row;
}

} // namespace corvantile
