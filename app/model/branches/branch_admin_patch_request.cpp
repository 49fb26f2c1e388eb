/*
 * Turns the set fields of a branch administrator edit into the JSON body of the PATCH call. Each
 * optional is tested on its own and cleaned up in its own way before it becomes a key.
 */
#include "model/branches/branch_admin_patch_request.h"

#include "model/branches/branch_admin_user.h"
#include "model/json_body.h"

namespace corvantile {

using records::jsonText;

QStringList BranchAdminPatchRequest::cleanBranchIds(const QStringList &ids)
{
    QStringList cleaned;
    for (const QString &id : ids)
        if (const QString trimmedId = id.trimmed(); !trimmedId.isEmpty())
            cleaned.append(trimmedId);
    return cleaned;
}

json::Json BranchAdminPatchRequest::toJson() const
{
    json::Json body = json::Json::object();
    if (email)
        body["email"] = jsonText(email->trimmed());
    // A set but empty password is left out as well, whereas a set but empty email, full name or
    // phone still goes out as a key.
    if (password && !password->isEmpty())
        body["password"] = jsonText(*password);
    // A given list that cleans down to nothing, such as one holding only " ", still sets the key;
    // only an unset optional leaves it out.
    if (branchIds)
        body["branch_ids"] = records::jsonTextList(cleanBranchIds(*branchIds));
    if (salaryType)
        body["salary_type"] = jsonText(BranchAdminUser::normalizedSalaryType(*salaryType));
    if (salary)
        body["salary"] = *salary;
    if (firstSalaryPayoutAt)
        body["first_salary_payout_at"] = jsonText(*firstSalaryPayoutAt);
    if (fullName)
        body["full_name"] = jsonText(fullName->trimmed());
    if (phone)
        body["phone"] = jsonText(phone->trimmed());
    if (isActive)
        body["is_active"] = *isActive;
    return body;
}

} // namespace corvantile
