/*
 * Reads a waiting instant-fingerprint request and the counts returned after creating a batch, each
 * after a check that the JSON is an object.
 */
#include "model/fingerprint/instant_fingerprint_assignment_row.h"

namespace corvantile {

InstantFingerprintAssignmentRow InstantFingerprintAssignmentRow::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    InstantFingerprintAssignmentRow row;
    row.id = json::text(obj, "id");
    row.durationMinutes = static_cast<int>(json::integer(obj, "duration_minutes"));
    // This is the time left as the server stated it; nothing here counts it down, so it ages from
    // the moment of parsing.
    row.remainingSeconds = static_cast<int>(json::integer(obj, "remaining_seconds"));
    return row;
}

InstantFingerprintCreateResult InstantFingerprintCreateResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    InstantFingerprintCreateResult result;
    result.created = static_cast<int>(json::integer(obj, "created"));
    result.notified = static_cast<int>(json::integer(obj, "notified"));
    return result;
}

} // namespace corvantile
