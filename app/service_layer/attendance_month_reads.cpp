/*
 * Reads work times and leave dates, replacing a failed read with a default or empty value. Each
 * read is awaited inside its try block, because a task's exception surfaces at the co_await and
 * would otherwise miss the handler.
 */
#include "service_layer/attendance_month_reads.h"

#include "service_layer/employees_api_service.h"
#include "service_layer/organization_api_service.h"

namespace corvantile {

QCoro::Task<OrganizationWorkTimes> fetchWorkTimesOrDefaults()
{
    try {
        co_return co_await OrganizationApiService().fetchWorkTimes();
    } catch (const std::exception &) {
        co_return OrganizationWorkTimes {};
    }
}

QCoro::Task<QSet<QDate>> fetchLeaveDatesOrNone(QString employeeId, QString from, QString to)
{
    try {
        co_return co_await EmployeesApiService().fetchEmployeeLeaveDatesForRange(employeeId, from, to);
    } catch (const std::exception &) {
        co_return QSet<QDate> {};
    }
}

} // namespace corvantile
