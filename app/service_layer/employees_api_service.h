#pragma once

#include "core/json_reader.h"
#include "model/employees/employee_account_permissions.h"
#include "model/employees/employee_account_permissions_patch_result.h"
#include "model/employees/employee_bulk_apply_result.h"
#include "model/employees/employee_create_request.h"
#include "model/employees/employee_detail.h"
#include "model/employees/employee_update_request.h"
#include "model/employees/employees_list_result.h"
#include "model/leaves/employee_leave_period_row.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

struct ApiResponse;

// Arguments of one page of employees.
struct EmployeesPageQuery
{
    qint64 page = 1;
    qint64 limit = 25;
    std::optional<QString> branchId; // sent only when not empty
    std::optional<bool> active;
};

// The server's "/employees" area. Holds no state; create one where it is needed. Every failure is an
// ApiException carrying the display message; ids in paths are percent-encoded.
class EmployeesApiService final
{
public:
    static constexpr qint64 kAllPagesLimit = 100;

    [[nodiscard]] QCoro::Task<EmployeesListResult> fetchEmployees(EmployeesPageQuery query = {}) const;
    // Every page of 100, one after another, until an empty page or the last page; `pages` of the result is 1.
    [[nodiscard]] QCoro::Task<EmployeesListResult> fetchAllEmployees(
        std::optional<QString> branchId, std::optional<bool> active = {}) const;
    [[nodiscard]] QCoro::Task<EmployeeDetail> fetchEmployee(QString employeeId) const;
    // A blank number gives false without a request.
    [[nodiscard]] QCoro::Task<bool> isEmployeeNumberAvailable(
        QString employeeNumber, std::optional<QString> excludeEmployeeId = {}) const;
    // A blank id sends nothing.
    [[nodiscard]] QCoro::Task<> deleteEmployee(QString employeeId) const;
    [[nodiscard]] QCoro::Task<EmployeeDetail> uploadEmployeeProfileImage(QString employeeId, QString filePath) const;
    [[nodiscard]] QCoro::Task<EmployeeDetail> uploadEmployeeIdDocument(QString employeeId, QString filePath) const;
    [[nodiscard]] QCoro::Task<EmployeeDetail> deleteEmployeeIdDocument(QString employeeId, QString storedPath) const;
    [[nodiscard]] QCoro::Task<EmployeeBulkApplyResult> bulkApplyEmployeeFields(QString branchId, bool applyToAll,
        std::optional<QStringList> employeeIds, std::optional<QString> excludeEmployeeId, json::Json updates) const;

    // Only status 200 counts as success.
    [[nodiscard]] QCoro::Task<EmployeeListRow> createEmployee(EmployeeCreateRequest request) const;
    [[nodiscard]] QCoro::Task<EmployeeDetail> updateEmployee(
        QString branchId, QString employeeId, EmployeeUpdateRequest request = {}) const;

    // Dates are "yyyy-MM-dd" texts, passed on unchanged. A blank employee id gives an empty answer, no request.
    [[nodiscard]] QCoro::Task<QList<EmployeeLeavePeriodRow>> fetchEmployeeLeavePeriods(
        QString employeeId, QString workDateFrom, QString workDateTo) const;
    [[nodiscard]] QCoro::Task<EmployeeLeavePeriodRow> updateEmployeeLeavePeriod(QString employeeId, QString leaveId,
        QString startDate, QString endDate, std::optional<QString> startTime, std::optional<QString> endTime,
        bool isPaid, QString note) const;
    [[nodiscard]] QCoro::Task<> cancelEmployeeLeavePeriod(QString employeeId, QString leaveId) const;
    [[nodiscard]] QCoro::Task<QSet<QDate>> fetchEmployeeLeaveDatesForRange(
        QString employeeId, QString workDateFrom, QString workDateTo) const;
    // Times ("HH:mm") and the note of an hourly leave go only when given.
    [[nodiscard]] QCoro::Task<QSet<QDate>> createEmployeeLeave(QString employeeId, QString startDate, QString endDate,
        std::optional<bool> isPaid = {}, std::optional<QString> startTime = {}, std::optional<QString> endTime = {},
        std::optional<QString> note = {}) const;
    // How many employees received the leave. A server without the bulk route gets one request per employee, in
    // order; when one of them fails, the message says how many had already received it.
    [[nodiscard]] QCoro::Task<qint64> grantEmployeeLeaves(QString branchId, bool allEmployees, QStringList employeeIds,
        QString startDate, QString endDate, bool isPaid) const;

    [[nodiscard]] QCoro::Task<EmployeeAccountPermissions> fetchAccountPermissions(QString employeeId) const;
    [[nodiscard]] QCoro::Task<EmployeeAccountPermissionsPatchResult> patchAccountPermissions(
        QString employeeId, json::Json body) const;

private:
    // A 404 whose detail, trimmed and in lower case, is "not found": the server has no such route at all.
    [[nodiscard]] static bool _isApiRouteNotFound(const ApiResponse &response);
    [[nodiscard]] QCoro::Task<qint64> _grantOneByOne(QString branchId, bool allEmployees, QStringList employeeIds,
        QString startDate, QString endDate, bool isPaid) const;
};

} // namespace corvantile
