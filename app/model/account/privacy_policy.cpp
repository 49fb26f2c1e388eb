/*
 * Reads the policy document from JSON, using the default title when none is given.
 */
#include "model/account/privacy_policy.h"

#include "core/api_date_time.h"

namespace corvantile {

PrivacyPolicy PrivacyPolicy::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    PrivacyPolicy policy;
    policy.title = json::optTrimmedText(obj, "title").value_or(kDefaultTitle);
    policy.body = json::text(obj, "body");
    // An unreadable time leaves updatedAt empty instead of failing the document.
    if (const json::Json *updated = json::find(obj, "updated_at"); updated && updated->is_string())
        policy.updatedAt = tryParseApiDateTime(json::textForm(*updated));
    return policy;
}

} // namespace corvantile
