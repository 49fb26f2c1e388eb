/*
 * Reads how many employees a bulk change touched. The id list is looked up first because its
 * length is the fallback: three ids without "updated_count" give 3.
 */
#include "model/employees/employee_bulk_apply_result.h"

namespace corvantile {

EmployeeBulkApplyResult EmployeeBulkApplyResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    const json::Json *ids = json::optArray(obj, "employee_ids");
    EmployeeBulkApplyResult result;
    result.updatedCount = json::integer(obj, "updated_count", ids ? static_cast<qint64>(ids->size()) : 0);
    return result;
}

} // namespace corvantile
