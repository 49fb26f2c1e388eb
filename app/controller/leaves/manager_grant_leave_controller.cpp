/*
 * Collects the people, the first and last day and the paid flag of a leave grant, then sends them
 * to the employees service. The pick methods wait for a prompt and write its answer into the
 * observables; a dismissed prompt changes nothing. submit() reads those observables, stops with an
 * alert at the first missing item, and on success announces the attendance change before emitting
 * finished(). The coroutines hold a QPointer to the controller and test it after each wait,
 * because the controller can be destroyed meanwhile.
 */
#include "controller/leaves/manager_grant_leave_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/leaves/leave_directory.h"
#include "controller/leaves/leaves_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "service_layer/employees_api_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QString periodAlert()
{
    return ManagerGrantLeaveController::tr("اختر فترة الإجازة (من — إلى)");
}

} // namespace

ManagerGrantLeaveController::ManagerGrantLeaveController(QObject *parent)
    : platform::Controller(parent)
{ }

ManagerGrantLeaveController::~ManagerGrantLeaveController() = default;

QString ManagerGrantLeaveController::employeesSummary(bool all, const QList<LeavePickedEmployee> &people)
{
    if (all)
        return tr("جميع موظفي الفرع");
    if (people.isEmpty())
        return tr("اختر موظفاً أو أكثر");
    if (people.size() == 1)
        return people.first().name + u" · "_s + people.first().roleLabel;
    //: A text of the manager grant leave screen.
    return QString::number(people.size()) + tr(" موظف محدّد");
}

QString ManagerGrantLeaveController::employeesSummary() const
{
    return employeesSummary(allEmployees.get(), picked.get());
}

// Pads with zeros to a fixed width: 7 March 2025 becomes "2025/03/07".
QString ManagerGrantLeaveController::dayLabel(const QDate &day)
{
    return u"%1/%2/%3"_s.arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QDate ManagerGrantLeaveController::_deviceToday()
{
    return OrganizationTimezone::orgTodayDateOnly().toQDate();
}

QDate ManagerGrantLeaveController::firstSelectableDay()
{
    return QDate(_deviceToday().year() - 1, 1, 1);
}

QDate ManagerGrantLeaveController::lastSelectableDay()
{
    // With today in 2025, the selectable range is 2024-01-01 to 2027-12-31.
    return QDate(_deviceToday().year() + 2, 12, 31);
}

QCoro::Task<> ManagerGrantLeaveController::pickEmployees()
{
    QPointer self(this);
    const std::optional<QString> branch = Workspace::branchId();
    const bool all = allEmployees.peek();
    const QList<LeavePickedEmployee> before = picked.peek();
    const std::optional<LeaveEmployeesPickResult> result
        = co_await LeavesPrompts::current().pickEmployeesForLeave(branch, all, before);
    if (!self || !result)
        co_return;
    allEmployees.set(result->allBranchEmployees);
    picked.set(result->employees);
}

QCoro::Task<> ManagerGrantLeaveController::pickStart()
{
    QPointer self(this);
    const QDate initial = startDay.peek().value_or(_deviceToday());
    const std::optional<QDate> day
        = co_await CommonPrompts::current().pickDate(initial, firstSelectableDay(), lastSelectableDay());
    if (!self || !day)
        co_return;
    startDay.set(*day);
    // Keeps the period in order by moving the end up to the new start: with an end on the 8th,
    // choosing a start on the 10th makes it a single day, the 10th. A later end is left alone.
    if (endDay.peek() && *endDay.peek() < *day)
        endDay.set(*day);
}

QCoro::Task<> ManagerGrantLeaveController::pickEnd()
{
    QPointer self(this);
    const std::optional<QDate> start = startDay.peek();
    // Offers days from the chosen start on, so that the end normally cannot come before it.
    const QDate first = start.value_or(firstSelectableDay());
    const QDate initial = endDay.peek().value_or(start.value_or(_deviceToday()));
    const std::optional<QDate> day = co_await CommonPrompts::current().pickDate(initial, first, lastSelectableDay());
    if (!self || !day)
        co_return;
    // The start is read again because it may have changed while the picker was open, which makes
    // the bound given to the picker out of date.
    if (startDay.peek() && *day < *startDay.peek()) {
        showAlert(periodAlert());
        co_return;
    }
    endDay.set(*day);
}

QCoro::Task<> ManagerGrantLeaveController::submit()
{
    const std::optional<QString> branch = Workspace::branchId();
    if (!branch) {
        //: Stays Arabic in the Kurdish interface too.
        showAlert(tr("اختر الفرع من الشاشة الرئيسية أولاً"));
        co_return;
    }
    if (!allEmployees.peek() && picked.peek().isEmpty()) {
        showAlert(tr("اختر موظفاً أو أكثر"));
        co_return;
    }
    if (!startDay.peek() || !endDay.peek()) {
        showAlert(periodAlert());
        co_return;
    }
    // Nothing suspends between this test and setting the flag, so a second tap cannot slip in and
    // grant the leave twice.
    if (submitting.peek())
        co_return;
    QPointer self(this);
    submitting.set(true);
    QStringList ids;
    for (const LeavePickedEmployee &person : picked.peek())
        ids.append(person.id);
    // The service gets dashed dates such as "2025-03-07", not the slashed form of dayLabel().
    const QString start = startDay.peek()->toString(u"yyyy-MM-dd"_s);
    const QString end = endDay.peek()->toString(u"yyyy-MM-dd"_s);
    try {
        // The temporary service object lives until the whole awaited expression ends, so it
        // outlasts the request.
        const qint64 count = co_await EmployeesApiService().grantEmployeeLeaves(
            *branch, allEmployees.peek(), ids, start, end, paid.peek());
        if (!self)
            co_return;
        showAlert(tr("تم تسجيل الإجازة لـ %1 موظف").arg(count));
        Workspace::send(WorkspaceNotice::attendanceChanged);
        // Tested again in case a receiver of the notice led to the destruction of this controller.
        if (!self)
            co_return;
        // Cleared before finished(), since the page closes on that signal and may take the
        // controller with it.
        submitting.set(false);
        Q_EMIT finished();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        showAlert(displayMessage(failure));
        submitting.set(false);
    }
}

} // namespace corvantile

#include "moc_manager_grant_leave_controller.cpp"
