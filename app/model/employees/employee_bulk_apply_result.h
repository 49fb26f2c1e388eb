#pragma once

#include "core/json_reader.h"

namespace corvantile {

// The answer to applying one group of fields to many employees.
struct EmployeeBulkApplyResult
{
    qint64 updatedCount = 0;

    // "updated_count", or when missing the length of "employee_ids" (which must be a list when present).
    [[nodiscard]] static EmployeeBulkApplyResult fromApi(const json::Json &obj);
};

} // namespace corvantile
