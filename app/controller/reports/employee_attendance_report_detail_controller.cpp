#include "controller/reports/employee_attendance_report_detail_controller.h"

#include "controller/prompts.h"
#include "controller/reports/report_month.h"
#include "controller/reports/report_notice.h"
#include "controller/reports/settled_task.h"
#include "core/display_message.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "model/attendance/attendance_list_result.h"
#include "model/employees/employee_detail.h"
#include "model/settings/organization_work_times.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/attendance_report_export.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/financial_report_export.h"
#include "service_layer/organization_api_service.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QString kDefaultStart = u"09:00"_s;
const QString kDefaultEnd = u"17:00"_s;

QCoro::Task<std::optional<EmployeeDetail>> fetchEmployeeIf(bool needed, QString employeeId)
{
    if (!needed)
        co_return std::nullopt;
    co_return co_await EmployeesApiService().fetchEmployee(std::move(employeeId));
}

} // namespace

EmployeeAttendanceReportDetailController::EmployeeAttendanceReportDetailController(
    EmployeeAttendanceReportSubject subject, QObject *parent)
    : platform::Controller(parent)
    , year(subject.year)
    , month(subject.month)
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
    return int(std::llround(AttendanceReportExport::ratePercent(shown->presentDays, shown->workDays)));
}

QCoro::Task<> EmployeeAttendanceReportDetailController::load()
{
    QPointer self(this);
    const quint64 ticket = ++_ticket;
    loading.set(true);
    error.set(std::nullopt);
    const int shownYear = year.peek();
    const int shownMonth = month.peek();
    const QString from = ReportMonth::firstDay(shownYear, shownMonth);
    const QString to = ReportMonth::lastDay(shownYear, shownMonth);
    const auto stale = [&] { return !self || ticket != _ticket; };
    // The opener passes no work end: while it is the default the record is read, so an overnight shift is
    // counted as on the summary row.
    const bool recordNeeded
        = !_createdAt || _workStart == kDefaultStart || !profileImageUrl.peek() || _workEnd == kDefaultEnd;
    try {
        AttendanceFilter filter;
        filter.employeeId = _subject.employeeId;
        filter.workDateFrom = from;
        filter.workDateTo = to;
        auto attendanceTask = settle(AttendanceApiService().fetchAllAttendance(filter));
        auto workTimesTask = settle(OrganizationApiService().fetchWorkTimes());
        auto leavesTask = settle(EmployeesApiService().fetchEmployeeLeaveDatesForRange(_subject.employeeId, from, to));
        auto recordTask = settle(fetchEmployeeIf(recordNeeded, _subject.employeeId));
        Settled<AttendanceListResult> attendance = co_await std::move(attendanceTask);
        Settled<OrganizationWorkTimes> workTimes = co_await std::move(workTimesTask);
        Settled<QSet<QDate>> leaves = co_await std::move(leavesTask);
        Settled<std::optional<EmployeeDetail>> record = co_await std::move(recordTask);
        if (stale())
            co_return;
        if (record.value && record.value->has_value()) {
            const EmployeeDetail &employee = **record.value;
            if (!_createdAt)
                _createdAt = employee.createdAt;
            if (_workStart == kDefaultStart && !employee.effectiveWorkStartTime.trimmed().isEmpty())
                _workStart = employee.effectiveWorkStartTime.trimmed();
            if (_workEnd == kDefaultEnd && !employee.effectiveWorkEndTime.trimmed().isEmpty())
                _workEnd = employee.effectiveWorkEndTime.trimmed();
            if (employee.profileImageUrl && !employee.profileImageUrl->trimmed().isEmpty())
                profileImageUrl.set(employee.profileImageUrl->trimmed());
        }
        if (attendance.failure)
            std::rethrow_exception(attendance.failure);
        QList<int> weekdays = workTimes.value ? workTimes.value->workingWeekdays : QList<int> {7, 1, 2, 3, 4};
        if (weekdays.isEmpty())
            weekdays = {7, 1, 2, 3, 4};
        EmployeeMonthAttendanceStats computed = computeEmployeeMonthAttendanceStats(attendance.value->items, _createdAt,
            leaves.value.value_or(QSet<QDate> {}), ReportMonth::countedToday(shownYear, shownMonth), shownMonth,
            shownYear, _workEnd, _workStart, weekdays);
        stats.set(std::move(computed));
        loading.set(false);
    } catch (...) {
        if (stale())
            co_return;
        error.set(displayMessage(std::current_exception()));
        stats.set(std::nullopt);
        loading.set(false);
    }
}

QCoro::Task<> EmployeeAttendanceReportDetailController::shiftMonth(int step)
{
    int y = year.peek();
    int m = month.peek();
    ReportMonth::shift(y, m, step);
    year.set(y);
    month.set(m);
    co_await load();
}

QCoro::Task<> EmployeeAttendanceReportDetailController::pickMonth()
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

QCoro::Task<> EmployeeAttendanceReportDetailController::showExportChooser()
{
    if (!stats.peek() || loading.peek() || exporting.peek())
        co_return;
    QPointer self(this);
    const AppLocalizations &l10n = appL10n();
    QStringList labels {
        l10n.pick(u"PDF — تفصيلي"_s, u"PDF — وردەکاری"_s), l10n.pick(u"Excel — تفصيلي"_s, u"Excel — وردەکاری"_s)};
    const std::optional<int> chosen = co_await Prompts::current().chooseRow(
        l10n.pick(u"تصدير"_s, u"هەناردەکردن"_s), std::move(labels), l10n.pick(u"إلغاء"_s, u"هەڵوەشاندنەوە"_s), false);
    if (!self || !chosen)
        co_return;
    co_await exportDetail(*chosen == 0 ? FileKind::pdf : FileKind::excel);
}

QCoro::Task<> EmployeeAttendanceReportDetailController::exportDetail(FileKind kind)
{
    if (exporting.peek() || loading.peek() || !stats.peek())
        co_return;
    QPointer self(this);
    exporting.set(true);
    const AppLocalizations &l10n = appL10n();
    const int y = year.peek();
    const int m = month.peek();
    EmployeeMonthAttendanceStats shown = *stats.peek();
    bool handedOver = false;
    try {
        QString path;
        if (kind == FileKind::pdf)
            path = co_await AttendanceReportExport::exportDetailPdf(l10n, y, m, _subject.displayName, std::move(shown));
        else
            path = co_await AttendanceReportExport::exportDetailExcel(
                l10n, y, m, _subject.displayName, std::move(shown));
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
