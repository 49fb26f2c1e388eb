#include "controller/reports/attendance_monthly_report_controller.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/prompts.h"
#include "controller/reports/report_month.h"
#include "controller/reports/report_notice.h"
#include "controller/reports/settled_task.h"
#include "core/display_message.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "model/attendance/attendance_list_result.h"
#include "model/employees/employees_list_result.h"
#include "model/settings/organization_work_times.h"
#include "rules/employee_month_attendance_stats.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/attendance_report_export.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/financial_report_export.h"
#include "service_layer/organization_api_service.h"

#include "platform/controller_registry.h"

#include <QPointer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr qsizetype kLeaveBatch = 12;

std::optional<QString> workspaceBranchId()
{
    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<BranchHomeController>())
        return std::nullopt;
    const QString id = registry.find<BranchHomeController>()->currentBranch.peek().id.trimmed();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

} // namespace

AttendanceMonthlyReportController::AttendanceMonthlyReportController(int year_, int month_, QObject *parent)
    : platform::Controller(parent)
    , year(year_)
    , month(month_)
{ }

AttendanceMonthlyReportController::~AttendanceMonthlyReportController() = default;

bool AttendanceMonthlyReportController::rowsMatchShownMonth() const
{
    return !loading.peek() && !error.peek().has_value();
}

double AttendanceMonthlyReportController::averageRate(const QList<AttendanceMonthlyReportRow> &rows)
{
    if (rows.isEmpty())
        return 0;
    double sum = 0;
    for (const AttendanceMonthlyReportRow &row : rows)
        sum += row.ratePercent;
    return sum / double(rows.size());
}

QCoro::Task<> AttendanceMonthlyReportController::load()
{
    QPointer self(this);
    const quint64 ticket = ++_ticket;
    loading.set(true);
    error.set(std::nullopt);
    const int shownYear = year.peek();
    const int shownMonth = month.peek();
    const std::optional<QString> branchId = workspaceBranchId();
    const QString from = ReportMonth::firstDay(shownYear, shownMonth);
    const QString to = ReportMonth::lastDay(shownYear, shownMonth);
    // An answer for a month no longer shown (or overtaken by a newer load) changes nothing.
    const auto stale = [&] { return !self || ticket != _ticket; };
    try {
        AttendanceFilter filter;
        filter.branchId = branchId.value_or(QString());
        filter.workDateFrom = from;
        filter.workDateTo = to;
        auto employeesTask = settle(EmployeesApiService().fetchAllEmployees(branchId));
        auto attendanceTask = settle(AttendanceApiService().fetchAllAttendance(filter));
        auto workTimesTask = settle(OrganizationApiService().fetchWorkTimes());
        Settled<EmployeesListResult> employees = co_await std::move(employeesTask);
        Settled<AttendanceListResult> attendance = co_await std::move(attendanceTask);
        Settled<OrganizationWorkTimes> workTimes = co_await std::move(workTimesTask);
        if (stale())
            co_return;
        if (employees.failure)
            std::rethrow_exception(employees.failure);
        if (attendance.failure)
            std::rethrow_exception(attendance.failure);
        const OrganizationWorkTimes week = workTimes.value.value_or(OrganizationWorkTimes {});

        QList<EmployeeListRow> active;
        for (const EmployeeListRow &employee : employees.value->items)
            if (employee.isActive)
                active.append(employee);
        const QHash<QString, QSet<QDate>> leaves = co_await _fetchLeaveDatesForEmployees(active, branchId, from, to);
        if (stale())
            co_return;
        if (active.isEmpty()) {
            rows.set({});
            loading.set(false);
            co_return;
        }

        QHash<QString, QList<AttendanceListRow>> byEmployee;
        for (const AttendanceListRow &record : attendance.value->items) {
            const QString id = record.employeeId.trimmed();
            if (!id.isEmpty())
                byEmployee[id].append(record);
        }
        QList<int> weekdays = week.workingWeekdays;
        if (weekdays.isEmpty())
            weekdays = {7, 1, 2, 3, 4};
        const CivilDate today = ReportMonth::countedToday(shownYear, shownMonth);
        QList<AttendanceMonthlyReportRow> built;
        built.reserve(active.size());
        for (const EmployeeListRow &employee : active) {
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
            if (employee.profileImageUrl && !employee.profileImageUrl->isEmpty())
                row.profileImageUrl = employee.profileImageUrl;
            row.createdAt = employee.createdAt;
            row.workStart = employee.effectiveWorkStartTime;
            built.append(std::move(row));
        }
        std::stable_sort(
            built.begin(), built.end(), [](const AttendanceMonthlyReportRow &a, const AttendanceMonthlyReportRow &b) {
                return a.ratePercent > b.ratePercent;
            });
        rows.set(std::move(built));
        loading.set(false);
    } catch (...) {
        if (stale())
            co_return;
        error.set(displayMessage(std::current_exception()));
        loading.set(false);
    }
}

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
    const EmployeesApiService service;
    for (qsizetype start = 0; start < employees.size(); start += kLeaveBatch) {
        const qsizetype end = std::min(start + kLeaveBatch, employees.size());
        std::vector<QCoro::Task<Settled<QSet<QDate>>>> batch;
        batch.reserve(std::size_t(end - start));
        for (qsizetype index = start; index < end; ++index)
            batch.push_back(settle(service.fetchEmployeeLeaveDatesForRange(employees.at(index).id, from, to)));
        for (qsizetype index = start; index < end; ++index) {
            Settled<QSet<QDate>> dates = co_await std::move(batch[std::size_t(index - start)]);
            byEmployee.insert(employees.at(index).id, dates.value.value_or(QSet<QDate> {}));
        }
    }
    co_return byEmployee;
}

QCoro::Task<> AttendanceMonthlyReportController::shiftMonth(int step)
{
    int y = year.peek();
    int m = month.peek();
    ReportMonth::shift(y, m, step);
    year.set(y);
    month.set(m);
    co_await load();
}

QCoro::Task<> AttendanceMonthlyReportController::pickMonth()
{
    QPointer self(this);
    const std::optional<Prompts::MonthChoice> choice
        = co_await Prompts::current().pickMonth(year.peek(), month.peek(), ReportMonth::organisationYear());
    if (!self || !choice)
        co_return;
    year.set(choice->year);
    month.set(choice->month);
    co_await load();
}

QCoro::Task<> AttendanceMonthlyReportController::showExportChooser(bool asSheet)
{
    if (rows.peek().isEmpty() || !rowsMatchShownMonth() || exporting.peek())
        co_return;
    QPointer self(this);
    const AppLocalizations &l10n = appL10n();
    QStringList labels {l10n.pick(u"PDF — ملخص عام"_s, u"PDF — پوختەی گشتی"_s),
        l10n.pick(u"Excel — ملخص عام"_s, u"Excel — پوختەی گشتی"_s)};
    const std::optional<int> chosen = co_await Prompts::current().chooseRow(
        l10n.pick(u"تصدير"_s, u"هەناردەکردن"_s), std::move(labels), l10n.pick(u"إلغاء"_s, u"هەڵوەشاندنەوە"_s), asSheet);
    if (!self || !chosen)
        co_return;
    co_await exportSummary(*chosen == 0 ? FileKind::pdf : FileKind::excel);
}

QCoro::Task<> AttendanceMonthlyReportController::exportSummary(FileKind kind)
{
    if (exporting.peek() || !rowsMatchShownMonth() || rows.peek().isEmpty())
        co_return;
    QPointer self(this);
    exporting.set(true);
    const AppLocalizations &l10n = appL10n();
    const int y = year.peek();
    const int m = month.peek();
    QList<AttendanceMonthlyReportRow> shown = rows.peek();
    bool handedOver = false;
    try {
        QString path;
        if (kind == FileKind::pdf)
            path = co_await AttendanceReportExport::exportSummaryPdf(l10n, y, m, std::move(shown));
        else
            path = co_await AttendanceReportExport::exportSummaryExcel(l10n, y, m, std::move(shown));
        co_await FinancialReportExport::shareFile(path);
        handedOver = true;
    } catch (...) {
        handedOver = false;
    }
    if (!self)
        co_return;
    showReportExportNotice(l10n, handedOver);
    exporting.set(false);
}

} // namespace corvantile
