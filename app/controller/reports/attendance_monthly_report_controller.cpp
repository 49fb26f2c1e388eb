/*
 * Turns one month of a branch's attendance into a sorted list of rows and writes that list to a
 * PDF or Excel file. load() waits for the employees, records and weekdays, then for the leave
 * dates, computes each active employee's statistics and publishes the rows in one step. After each
 * wait it checks its ticket, so of several overlapping loads only the latest may change the state.
 * The export methods work on a copy of the published rows and refuse to start unless
 * rowsMatchShownMonth() holds.
 */
#include "controller/reports/attendance_monthly_report_controller.h"

#include "controller/branch/workspace.h"
#include "controller/reports/branch_month_attendance.h"
#include "controller/reports/report_month.h"
#include "controller/reports/settled_task.h"
#include "rules/employee_month_attendance_stats.h"
#include "service_layer/attendance_report_export.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"

#include <QPointer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Upper limit on per-employee leave requests awaited together; 30 employees go as groups of 12, 12
// and 6.
constexpr qsizetype kLeaveBatch = 12;

} // namespace

AttendanceMonthlyReportController::AttendanceMonthlyReportController(int year_, int month_, QObject *parent)
    : MonthlyReportController(year_, month_, parent)
{ }

AttendanceMonthlyReportController::~AttendanceMonthlyReportController() = default;

// A failed load() leaves the earlier rows in place, and these may belong to a month shown before,
// so an error counts as a mismatch just as a running load does.
bool AttendanceMonthlyReportController::rowsMatchShownMonth() const
{
    return !loading.peek() && !error.peek().has_value();
}

double AttendanceMonthlyReportController::averageRate(const QList<AttendanceMonthlyReportRow> &rows)
{
    // Without this exit an empty list would divide zero by zero and return NaN.
    if (rows.isEmpty())
        return 0;
    double sum = 0;
    for (const AttendanceMonthlyReportRow &row : rows)
        sum += row.ratePercent;
    // Each employee weighs the same whatever their number of work days: rates of 100 and 50 give
    // 75, even if one had 2 work days and the other 20.
    return sum / double(rows.size());
}

QCoro::Task<> AttendanceMonthlyReportController::load()
{
    // The controller can be destroyed while this coroutine is suspended. The QPointer then turns
    // null, and stale() tests it first so that no member is touched afterwards.
    QPointer self(this);
    const quint64 ticket = beginLoad();
    // Year and month are copied before the first wait, so the date range, the day counted as today
    // and the statistics all describe the same month even if the shown one changes meanwhile.
    const int shownYear = year.peek();
    const int shownMonth = month.peek();
    const std::optional<QString> branchId = Workspace::branchId();
    const QString from = ReportMonth::firstDay(shownYear, shownMonth);
    const QString to = ReportMonth::lastDay(shownYear, shownMonth);
    // An answer for a month no longer shown (or overtaken by a newer load) changes nothing.
    const auto stale = [&] { return !self || !isLatestLoad(ticket); };
    try {
        const BranchMonthAttendance fetched = co_await BranchMonthAttendance::fetch(branchId, from, to);
        if (stale())
            co_return;
        const QList<EmployeeListRow> &active = fetched.activeEmployees;
        const QHash<QString, QSet<QDate>> leaves = co_await _fetchLeaveDatesForEmployees(active, branchId, from, to);
        if (stale())
            co_return;
        // A branch without active employees is a successful answer: the empty list replaces the
        // rows of the previous load.
        if (active.isEmpty()) {
            rows.set({});
            loadAnswered();
            co_return;
        }

        // Grouping the records once spares a scan of the whole list for each employee. Ids are
        // trimmed first, and records with a blank id are dropped.
        QHash<QString, QList<AttendanceListRow>> byEmployee;
        for (const AttendanceListRow &record : fetched.records) {
            const QString id = record.employeeId.trimmed();
            if (!id.isEmpty())
                byEmployee[id].append(record);
        }
        const QList<int> &weekdays = fetched.workingWeekdays;
        const CivilDate today = ReportMonth::countedToday(shownYear, shownMonth);
        QList<AttendanceMonthlyReportRow> built;
        built.reserve(active.size());
        for (const EmployeeListRow &employee : active) {
            // value() gives an empty list or set for an employee without records or leave, so
            // every active employee still gets a row.
            const EmployeeMonthAttendanceStats stats = computeEmployeeMonthAttendanceStats(
                byEmployee.value(employee.id), employee.createdAt, leaves.value(employee.id), today, shownMonth,
                shownYear, employee.effectiveWorkEndTime, employee.effectiveWorkStartTime, weekdays);
            AttendanceMonthlyReportRow row;
            row.employeeId = employee.id;
            row.name = employee.fullName.trimmed();
            row.jobTitle = employee.jobTitle.trimmed();
            row.ratePercent = AttendanceReportExport::ratePercent(stats.presentDays, stats.workDays);
            row.presentDays = stats.presentDays;
            row.onTimeDays = stats.onTimeDays;
            row.lateDays = stats.lateDays;
            row.absentDays = stats.absentDays;
            row.leaveDays = stats.leaveDays;
            row.workDays = stats.workDays;
            // An empty address is left unset, so a row that has an image address has a non-empty
            // one.
            if (employee.profileImageUrl && !employee.profileImageUrl->isEmpty())
                row.profileImageUrl = employee.profileImageUrl;
            row.createdAt = employee.createdAt;
            row.workStart = employee.effectiveWorkStartTime;
            built.append(std::move(row));
        }
        // Highest rate first. The stable sort keeps employees with equal rates in the order they
        // were fetched: 80, 95, 80 becomes 95, then the first 80, then the second.
        std::stable_sort(
            built.begin(), built.end(), [](const AttendanceMonthlyReportRow &a, const AttendanceMonthlyReportRow &b) {
                return a.ratePercent > b.ratePercent;
            });
        // The rows are set before the load is reported as answered, so whoever reacts to the
        // answer finds the new rows.
        rows.set(std::move(built));
        loadAnswered();
    } catch (...) {
        // A late failure must not overwrite the state of a newer load, nor reach a destroyed
        // controller.
        if (stale())
            co_return;
        loadFailed(std::current_exception());
    }
}

// Asks for the whole branch in one request when there is a branch, and otherwise, or if that
// request throws, for each employee separately. The parameters are taken by value because the
// coroutine still reads them after suspending, when a caller's references might be gone.
QCoro::Task<QHash<QString, QSet<QDate>>> AttendanceMonthlyReportController::_fetchLeaveDatesForEmployees(
    QList<EmployeeListRow> employees, std::optional<QString> branchId, QString from, QString to)
{
    QHash<QString, QSet<QDate>> byEmployee;
    if (branchId) {
        try {
            const BranchLeaveDatesMap map = co_await BranchesApiService().fetchBranchLeaveDatesMap(*branchId, from, to);
            for (const BranchLeaveDatesMap::Entry &entry : map.entries)
                byEmployee.insert(entry.employeeId, entry.dates);
            co_return byEmployee;
        } catch (...) {
            // The per-employee requests below stand in for the branch map.
        }
    }
    // The fallback stands after the try block because co_await is not permitted inside a catch
    // handler.
    const EmployeesApiService service;
    for (qsizetype start = 0; start < employees.size(); start += kLeaveBatch) {
        const qsizetype end = std::min(start + kLeaveBatch, employees.size());
        std::vector<QCoro::Task<Settled<QSet<QDate>>>> batch;
        batch.reserve(std::size_t(end - start));
        for (qsizetype index = start; index < end; ++index)
            batch.push_back(settle(service.fetchEmployeeLeaveDatesForRange(employees.at(index).id, from, to)));
        // The whole group is awaited before the next one is created, which is what keeps the
        // limit. Batch positions start at zero, so employee 14 in the group starting at 12 is at
        // position 2.
        for (qsizetype index = start; index < end; ++index) {
            Settled<QSet<QDate>> dates = co_await std::move(batch[std::size_t(index - start)]);
            // A failed request becomes an empty set, so one employee's missing leave dates do not
            // fail the report.
            byEmployee.insert(employees.at(index).id, dates.value.value_or(QSet<QDate> {}));
        }
    }
    co_return byEmployee;
}

QCoro::Task<> AttendanceMonthlyReportController::showExportChooser(bool asSheet)
{
    if (rows.peek().isEmpty() || !rowsMatchShownMonth() || exporting.peek())
        co_return;
    QPointer self(this);
    const std::optional<FileKind> chosen = co_await chooseFile(FileSet::summary, asSheet);
    // Nothing is exported if the controller was destroyed while the chooser was open or no file
    // kind was picked.
    if (!self || !chosen)
        co_return;
    co_await exportSummary(*chosen);
}

QCoro::Task<> AttendanceMonthlyReportController::exportSummary(FileKind kind)
{
    // Checked again after showExportChooser(), because a load or another export may have begun
    // while the chooser was open.
    if (exporting.peek() || !rowsMatchShownMonth() || rows.peek().isEmpty())
        co_return;
    // The writer owns copies of the month and the rows, so a later load or month change cannot
    // alter the file being written. It is mutable so the rows can be moved out, which makes it
    // good for a single call.
    FileWriter write = [kind, y = year.peek(), m = month.peek(), shown = rows.peek()](
                           const std::shared_ptr<ReportProgress> &progress) mutable {
        if (kind == FileKind::pdf)
            return AttendanceReportExport::exportSummaryPdf(y, m, std::move(shown), progress);
        return AttendanceReportExport::exportSummaryExcel(y, m, std::move(shown), progress);
    };
    co_await runExport(std::move(write));
}

} // namespace corvantile

#include "moc_attendance_monthly_report_controller.cpp"
