/*
 * Computes one employee's attendance statistics for a month and exports them as a detail file.
 * load() sends the attendance, work times and leave requests side by side, and reads the
 * employee's record too when something the opener passed is missing or still a default. Only an
 * attendance failure fails the load; the other answers have fallbacks. The exports copy the
 * statistics held, so they need a finished, successful load first.
 */
#include "controller/reports/employee_attendance_report_detail_controller.h"

#include "controller/reports/branch_month_attendance.h"
#include "controller/reports/report_month.h"
#include "controller/reports/settled_task.h"
#include "model/attendance/attendance_list_result.h"
#include "model/employees/employee_detail.h"
#include "model/settings/organization_work_times.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/attendance_report_export.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/organization_api_service.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// These two values also serve as markers for "not known yet": load() compares the work hours with
// them to decide whether the employee's record may replace them.
const QString kDefaultStart = u"09:00"_s;
const QString kDefaultEnd = u"17:00"_s;

// Being a coroutine in both cases lets load() settle and await the result in the same way, whether
// or not a request was sent.
QCoro::Task<std::optional<EmployeeDetail>> fetchEmployeeIf(bool needed, QString employeeId)
{
    if (!needed)
        co_return std::nullopt;
    co_return co_await EmployeesApiService().fetchEmployee(std::move(employeeId));
}

} // namespace

// The image address is copied before the subject is moved, and the later members read _subject,
// not the emptied parameter. Members initialise in declaration order, so _subject must stay
// declared ahead of _createdAt and _workStart.
EmployeeAttendanceReportDetailController::EmployeeAttendanceReportDetailController(
    EmployeeAttendanceReportSubject subject, QObject *parent)
    : MonthlyReportController(subject.year, subject.month, parent)
    , profileImageUrl(subject.profileImageUrl)
    , _subject(std::move(subject))
    , _createdAt(_subject.createdAt)
    , _workStart(_subject.workStart)
{ }

EmployeeAttendanceReportDetailController::~EmployeeAttendanceReportDetailController() = default;

std::optional<int> EmployeeAttendanceReportDetailController::ratePercent() const
{
    const std::optional<EmployeeMonthAttendanceStats> &shown = stats.get();
    if (!shown)
        return std::nullopt;
    // Rounds to the nearest whole number with halves going up: 66.5 shows as 67.
    return int(std::llround(AttendanceReportExport::ratePercent(shown->presentDays, shown->workDays)));
}

QCoro::Task<> EmployeeAttendanceReportDetailController::load()
{
    QPointer self(this);
    const quint64 ticket = beginLoad();
    const int shownYear = year.peek();
    const int shownMonth = month.peek();
    const QString from = ReportMonth::firstDay(shownYear, shownMonth);
    const QString to = ReportMonth::lastDay(shownYear, shownMonth);
    const auto stale = [&] { return !self || !isLatestLoad(ticket); };
    // The opener passes no work end: while it is the default the record is read, so an overnight shift is
    // counted as on the summary row.
    const bool recordNeeded
        = !_createdAt || _workStart == kDefaultStart || !profileImageUrl.peek() || _workEnd == kDefaultEnd;
    try {
        AttendanceFilter filter;
        filter.employeeId = _subject.employeeId;
        filter.workDateFrom = from;
        filter.workDateTo = to;
        // All four tasks are created before the first is awaited, so the requests overlap instead
        // of queueing. settle() keeps a failure in one from skipping the waits for the others.
        auto attendanceTask = settle(AttendanceApiService().fetchAllAttendance(filter));
        auto workTimesTask = settle(OrganizationApiService().fetchWorkTimes());
        auto leavesTask = settle(EmployeesApiService().fetchEmployeeLeaveDatesForRange(_subject.employeeId, from, to));
        auto recordTask = settle(fetchEmployeeIf(recordNeeded, _subject.employeeId));
        Settled<AttendanceListResult> attendance = co_await std::move(attendanceTask);
        Settled<OrganizationWorkTimes> workTimes = co_await std::move(workTimesTask);
        Settled<QSet<QDate>> leaves = co_await std::move(leavesTask);
        Settled<std::optional<EmployeeDetail>> record = co_await std::move(recordTask);
        // Must come before the assignments below, which write to members of a controller that may
        // be gone or already reloading.
        if (stale())
            co_return;
        // The outer optional is empty when the request failed, the inner one when no record was
        // needed. Either way the known values stay as they are.
        if (record.value && record.value->has_value()) {
            const EmployeeDetail &employee = **record.value;
            if (!_createdAt)
                _createdAt = employee.createdAt;
            // A start passed by the opener wins unless it equals the default: "08:30" stays, while
            // "09:00" gives way to a recorded "10:00". The result is kept for later months too.
            if (_workStart == kDefaultStart && !employee.effectiveWorkStartTime.trimmed().isEmpty())
                _workStart = employee.effectiveWorkStartTime.trimmed();
            if (_workEnd == kDefaultEnd && !employee.effectiveWorkEndTime.trimmed().isEmpty())
                _workEnd = employee.effectiveWorkEndTime.trimmed();
            // Unlike the hours, the image is replaced whenever the record has a non-blank one,
            // even if the opener passed another.
            if (employee.profileImageUrl && !employee.profileImageUrl->trimmed().isEmpty())
                profileImageUrl.set(employee.profileImageUrl->trimmed());
        }
        // Rethrown only now, so the details taken from the record are kept even when the
        // attendance request failed.
        if (attendance.failure)
            std::rethrow_exception(attendance.failure);
        const QList<int> weekdays = BranchMonthAttendance::weekdaysOf(workTimes.value);
        // Uses the hours and creation date as just completed from the record, so this call has to
        // follow that step. Failed leave dates count as none.
        EmployeeMonthAttendanceStats computed = computeEmployeeMonthAttendanceStats(attendance.value->items, _createdAt,
            leaves.value.value_or(QSet<QDate> {}), ReportMonth::countedToday(shownYear, shownMonth), shownMonth,
            shownYear, _workEnd, _workStart, weekdays);
        stats.set(std::move(computed));
        loadAnswered();
    } catch (...) {
        if (stale())
            co_return;
        // Statistics are dropped on failure, so the previous month's figures are not shown or
        // exported under the new month.
        stats.set(std::nullopt);
        loadFailed(std::current_exception());
    }
}

QCoro::Task<> EmployeeAttendanceReportDetailController::showExportChooser()
{
    // The loading check matters because the statistics of the previous load remain held until the
    // running one ends.
    if (!stats.peek() || loading.peek() || exporting.peek())
        co_return;
    QPointer self(this);
    const std::optional<FileKind> chosen = co_await chooseFile(FileSet::detail, false);
    if (!self || !chosen)
        co_return;
    co_await exportDetail(*chosen);
}

QCoro::Task<> EmployeeAttendanceReportDetailController::exportDetail(FileKind kind)
{
    // Repeated because the state may have changed while the chooser was open; it also guarantees
    // that the statistics dereferenced below exist.
    if (exporting.peek() || loading.peek() || !stats.peek())
        co_return;
    // Everything the file needs is copied here, so the writer does not depend on the controller's
    // later state.
    FileWriter write = [kind, y = year.peek(), m = month.peek(), name = _subject.displayName, shown = *stats.peek()](
                           const std::shared_ptr<ReportProgress> &progress) mutable {
        if (kind == FileKind::pdf)
            return AttendanceReportExport::exportDetailPdf(y, m, std::move(name), std::move(shown), progress);
        return AttendanceReportExport::exportDetailExcel(y, m, std::move(name), std::move(shown), progress);
    };
    co_await runExport(std::move(write));
}

} // namespace corvantile

#include "moc_employee_attendance_report_detail_controller.cpp"
