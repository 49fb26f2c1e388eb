/*
 * Reads a page of the instant-fingerprint log: its items, then the summary counts. The page reader
 * hands each item object and the summary object to their own fromApi, and a summary that is absent
 * or of another type leaves the counts at zero.
 */
#include "model/fingerprint/instant_fingerprint_log_item.h"

#include "core/api_date_time.h"

#include "platform/clock.h"

using namespace Qt::StringLiterals;

namespace corvantile {

InstantFingerprintLogItem InstantFingerprintLogItem::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    InstantFingerprintLogItem item;
    item.id = json::text(obj, "id");
    // The dash stands in for a missing name, matching the member's initial value.
    item.employeeName = json::text(obj, "employee_name", u"—"_s);
    item.profileImageUrl = json::optText(obj, "profile_image_url");
    item.jobTitle = json::optText(obj, "job_title");
    item.status = json::text(obj, "status", u"pending"_s);
    item.durationMinutes = static_cast<int>(json::integer(obj, "duration_minutes"));
    const json::Json *created = json::find(obj, "created_at");
    // The pointer is tested before use, since the key may be missing. Null, a number or a text of
    // spaces all give an empty string here, and the next step then takes the current UTC time.
    const QString createdText = created && created->is_string() ? json::textForm(*created).trimmed() : QString();
    item.createdAt = createdText.isEmpty() ? platform::Clock::nowUtc() : parseApiDateTime(createdText);
    return item;
}

InstantFingerprintLogSummary InstantFingerprintLogSummary::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    InstantFingerprintLogSummary summary;
    summary.total = static_cast<int>(json::integer(obj, "total"));
    summary.completed = static_cast<int>(json::integer(obj, "completed"));
    summary.missed = static_cast<int>(json::integer(obj, "missed"));
    summary.pending = static_cast<int>(json::integer(obj, "pending"));
    // Taken as sent, not worked out from completed and total.
    summary.completedPercent = static_cast<int>(json::integer(obj, "completed_percent"));
    return summary;
}

InstantFingerprintLogPageData InstantFingerprintLogPageData::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    InstantFingerprintLogPageData page;
    page.items = json::objectList<InstantFingerprintLogItem>(
        obj, "items", &InstantFingerprintLogItem::fromApi, json::SkipNonObjects::Yes);
    const json::Json *summary = json::find(obj, "summary");
    if (summary && summary->is_object())
        page.summary = InstantFingerprintLogSummary::fromApi(*summary);
    return page;
}

} // namespace corvantile
