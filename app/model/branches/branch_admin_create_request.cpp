/*
 * Builds the request body for a new branch administrator. Branch ids and salary type pass through
 * the helpers of the patch request and the user model, so their rules are shared.
 */
#include "model/branches/branch_admin_create_request.h"

#include "model/branches/branch_admin_patch_request.h"
#include "model/branches/branch_admin_user.h"
#include "model/json_body.h"

namespace corvantile {

using records::jsonText;

json::Json BranchAdminCreateRequest::toJson() const
{
    json::Json body = json::Json::object();
    body["email"] = jsonText(email.trimmed());
    // Sent untrimmed, unlike the email, because spaces are part of a password.
    body["password"] = jsonText(password);
    body["branch_ids"] = records::jsonTextList(BranchAdminPatchRequest::cleanBranchIds(branchIds));
    body["salary_type"] = jsonText(BranchAdminUser::normalizedSalaryType(salaryType));
    body["salary"] = salary;
    if (firstSalaryPayoutAt)
        body["first_salary_payout_at"] = jsonText(*firstSalaryPayoutAt);
    body["full_name"] = jsonText(fullName.trimmed());
    // An unset phone leaves the key out; one holding only spaces is still sent, trimmed.
    if (phone)
        body["phone"] = jsonText(phone->trimmed());
    return body;
}

} // namespace corvantile
