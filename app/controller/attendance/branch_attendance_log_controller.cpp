/*
 * Builds a branch's attendance log, one row per employee and per active administrator linked to an
 * employee record, each with the workdays missed this month. load() resolves the branch, starts
 * three requests together, groups the check-in days by employee id and publishes the finished rows
 * through observables. Two members steer it: _generation lets only the newest load publish, and
 * _shownFor tells a reload of the same branch from a switch to another. filtered() works only on
 * the rows passed to it, so a search needs no new load.
 */
#include "controller/attendance/branch_attendance_log_controller.h"

#include "controller/branch/workspace.h"
#include "core/civil_day_math.h"
#include "core/display_message.h"
#include "core/first_failure.h"
#include "core/organization_timezone.h"
#include "rules/attendance_workdays_helper.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"

#include <QHash>
#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::BranchAttendanceLogController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

BranchAttendanceLogController::BranchAttendanceLogController(QObject *parent)
    : platform::Controller(parent)
{ }

BranchAttendanceLogController::~BranchAttendanceLogController() = default;

QList<BranchAttendanceLogRow> BranchAttendanceLogController::filtered(
    const QList<BranchAttendanceLogRow> &rows, const QString &query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return rows;
    QList<BranchAttendanceLogRow> kept;
    for (const BranchAttendanceLogRow &row : rows) {
        if (row.displayName.toLower().contains(wanted) || row.roleLabel.toLower().contains(wanted))
            kept.append(row);
    }
    return kept;
}

std::optional<QString> BranchAttendanceLogController::currentBranchId()
{
    return Workspace::branchId();
}

// A std::exception ends here as an empty list, so load() can still show the employees when the
// administrators cannot be read. The branch id is taken by value because the coroutine keeps its
// own copy across the suspension.
QCoro::Task<QList<BranchAttendanceLogRow>> BranchAttendanceLogController::_loadBranchManagerRows(QString branchId)
{
    QList<BranchAttendanceLogRow> rows;
    try {
        const QList<BranchAdminUser> admins = co_await BranchAdminsApiService().fetchBranchAdmins(branchId);
        for (const BranchAdminUser &admin : admins) {
            // An administrator without a linked employee id has no attendance to look up; an id of
            // spaces counts as missing.
            const QString proxy = admin.proxyEmployeeId.value_or(QString()).trimmed();
            if (proxy.isEmpty() || !admin.isActive)
                continue;
            BranchAttendanceLogRow row;
            // The employee id is used, not the administrator's own, because load() finds check-ins
            // by this key.
            row.id = proxy;
            const QString name = admin.fullName.value_or(QString()).trimmed();
            row.displayName = name.isEmpty() ? admin.email : name;
            //: A label of the branch attendance log screen.
            row.roleLabel = tr("مدير فرع");
            if (admin.createdAt)
                row.createdAtUtc = admin.createdAt->toUTC();
            row.profileImageUrl = admin.profileImageUrl;
            rows.append(row);
        }
    } catch (const std::exception &) {
        // Rows built before the failure are dropped, so the answer is complete or empty.
        rows.clear();
    }
    co_return rows;
}

QCoro::Task<> BranchAttendanceLogController::load()
{
    QPointer self(this);
    // Taken before any wait. If load A holds ticket 1 and load B then takes 2, A finds 1 != 2 on
    // resuming and leaves everything, the loading flag included, to B.
    const quint64 ticket = ++_generation;
    const std::optional<QString> branchId = currentBranchId();
    if (!branchId) {
        loading.set(false);
        rows.set({});
        _shownFor.clear();
        listLoad.set(LoadState().failedWith(tr("تعذر تحديد الفرع. افتح هذه الصفحة من لوحة الفرع.")));
        co_return;
    }
    // Another branch's rows never stand for this one's.
    if (*branchId != _shownFor) {
        rows.set({});
        // Set again only on success, so a retry after a failed first load starts from a fresh
        // state too.
        _shownFor.clear();
        listLoad.set(LoadState());
    } else {
        listLoad.set(listLoad.peek().retrying());
    }
    loading.set(true);
    // Only the organisation's month that the count covers is asked for.
    const QDate today = OrganizationTimezone::orgTodayDateOnly().toQDate();
    AttendanceFilter month;
    month.branchId = *branchId;
    // Both ends are included: in February 2024 the range runs from 2024-02-01 to 2024-02-29.
    month.workDateFrom = QDate(today.year(), today.month(), 1).toString(Qt::ISODate);
    month.workDateTo = QDate(today.year(), today.month(), today.daysInMonth()).toString(Qt::ISODate);
    // The three asks go out at once, so a slow server costs one time limit, not three; each is awaited to its end
    // before a failure is read.
    const EmployeesApiService employeesService;
    const AttendanceApiService attendanceService;
    QCoro::Task<EmployeesListResult> employeesAsk = employeesService.fetchAllEmployees(*branchId, true);
    QCoro::Task<QList<BranchAttendanceLogRow>> adminsAsk = _loadBranchManagerRows(*branchId);
    QCoro::Task<AttendanceListResult> attendanceAsk = attendanceService.fetchAllAttendanceInParallel(month, {});
    std::exception_ptr failure;
    const EmployeesListResult employees = co_await answerOrFirstFailure(std::move(employeesAsk), failure);
    // Needs no failure slot, since this ask turns its own failure into an empty list.
    const QList<BranchAttendanceLogRow> admins = co_await std::move(adminsAsk);
    const AttendanceListResult attendance = co_await answerOrFirstFailure(std::move(attendanceAsk), failure);
    // self is tested first because _generation is a member and cannot be read once the controller
    // is gone.
    if (!self || ticket != _generation)
        co_return;
    loading.set(false);
    if (failure) {
        listLoad.set(listLoad.peek().failedWith(displayMessage(failure)));
        co_return;
    }
    // Days are kept in a set, so two check-ins on one day count as one day present.
    QHash<QString, QSet<CivilDate>> present;
    for (const AttendanceListRow &record : attendance.items) {
        if (record.attendanceType != u"check_in"_s)
            continue;
        // Filed under the organisation's date of its work date, whatever the machine's zone.
        const CivilDate day = OrganizationTimezone::dateOnlyOrg(record.workDate);
        if (day.year == today.year() && day.month == today.month())
            present[record.employeeId].insert(day);
    }
    // Someone without check-ins gets an empty set from value() and is still counted over the
    // month.
    const auto absent = [&present](const QString &id, const std::optional<QDateTime> &created) {
        return absentWorkdaysThisMonth(present.value(id), created);
    };
    QList<BranchAttendanceLogRow> built;
    built.reserve(employees.items.size() + admins.size());
    for (const EmployeeListRow &employee : employees.items) {
        BranchAttendanceLogRow row;
        row.id = employee.id;
        row.displayName = employee.fullName.isEmpty() ? u"—"_s : employee.fullName;
        //: A label of the branch attendance log screen.
        row.roleLabel = employee.jobTitle.isEmpty() ? tr("موظف") : employee.jobTitle;
        row.createdAtUtc = employee.createdAt;
        row.workStart = employee.effectiveWorkStartTime;
        row.profileImageUrl = employee.profileImageUrl;
        row.absentWorkdays = absent(row.id, row.createdAtUtc);
        built.append(row);
    }
    // Each row is copied so its absences can be filled in; its workStart stays at the 09:00
    // default, as nothing sets it for administrators.
    for (BranchAttendanceLogRow row : admins) {
        row.absentWorkdays = absent(row.id, row.createdAtUtc);
        built.append(row);
    }
    _shownFor = *branchId;
    rows.set(built);
    listLoad.set(LoadState::answered());
}

} // namespace corvantile

#include "moc_branch_attendance_log_controller.cpp"
