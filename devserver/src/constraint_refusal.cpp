/*
 * Tries the cases in order: a foreign-key failure returns at once, then the first known column
 * found in SQLite's message picks the 409 text.
 */
#include "constraint_refusal.h"

#include <string_view>

namespace devserver {

namespace {

struct TakenValue
{
    std::string_view column; // as SQLite names it: "<table>.<column>"
    const char *detail;
};

constexpr TakenValue kTakenValues[] = {
    {"employees.employee_number", "معرف الموظف مستخدم من قبل"},
    {"users.email", "البريد الإلكتروني مستخدم مسبقاً"},
    {"attendance.employee_id", "يوجد سجل من هذا النوع لهذا اليوم"},
};

} // namespace

ApiError constraintRefusal(const ConstraintViolation &violation)
{
    if (violation.kind() == ConstraintViolation::Kind::ForeignKey)
        return ApiError(404, "السجل المرتبط بهذا الطلب غير موجود، ربما حُذف للتو");
    const std::string_view message = violation.what();
    // A message may list several columns, and one that is in the table is enough; a constraint on
    // none of them gets the general text below.
    for (const TakenValue &taken : kTakenValues)
        if (message.find(taken.column) != std::string_view::npos)
            return ApiError(409, taken.detail);
    return ApiError(409, "هذه البيانات مسجلة مسبقاً");
}

} // namespace devserver
