// Runs after every other demo seed: each demo employee gets the fields the employee form requires, so that editing
// one and saving works as it is. A monthly salary without a first payout date takes the day the employee was
// added, which is the date the salary's due day already counted from.
#include "module.h"

namespace devserver {

namespace {

void completeRequiredFields(DemoSeed &seed)
{
    seed.db.execute("UPDATE employees SET first_salary_payout_at = created_at WHERE org_id = ? AND salary_type = "
                    "'monthly' AND (first_salary_payout_at IS NULL OR first_salary_payout_at = '')",
        {seed.orgId});
    seed.db.execute("UPDATE employees SET job_title = 'موظف' WHERE org_id = ? AND length(trim(coalesce(job_title, "
                    "''))) < 2",
        {seed.orgId});
}

} // namespace

Module demoFormFieldsModule()
{
    Module module;
    module.name = "demo_form_fields";
    module.seedDemo = completeRequiredFields;
    return module;
}

} // namespace devserver
