/*
 * Collects a person, a day, two times and a note for an hourly leave, then checks the times
 * against that person's shift and records the leave. Picking a person also loads the record
 * holding the shift, and submit() refuses to go on until it is there. The pickers can run in any
 * order, and a dismissed prompt leaves the earlier value in place. After the server accepts, other
 * parts of the workspace are notified before created() is emitted.
 */
#include "controller/leaves/leave_timed_request_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/leaves/leaves_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "rules/timed_leave_evaluation.h"
#include "rules/work_time_hhmm.h"
#include "service_layer/employees_api_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

LeaveTimedRequestController::LeaveTimedRequestController(QObject *parent)
    : platform::Controller(parent)
{ }

LeaveTimedRequestController::~LeaveTimedRequestController() = default;

QString LeaveTimedRequestController::formatTime(QTime time)
{
    // Hours 0 and 12 both show as 12: 00:05 becomes "12:05 ص", 12:00 becomes "12:00 م" and 13:30
    // becomes "01:30 م".
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    //: The mark of a morning hour (AM) in a time of the hourly leave request.
    const QString morning = tr("ص");
    //: The mark of an afternoon hour (PM) in a time of the hourly leave request.
    const QString afternoon = tr("م");
    const QString period = time.hour() < 12 ? morning : afternoon;
    return u"%1:%2 %3"_s.arg(hour, 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0')).arg(period);
}

QCoro::Task<> LeaveTimedRequestController::pickEmployee()
{
    QPointer self(this);
    const std::optional<LeavePickedEmployee> person = co_await LeavesPrompts::current().pickEmployeeForLeave();
    if (!self || !person)
        co_return;
    picked.set(person);
    // The previous person's record is dropped at once, so a leave cannot be checked against the
    // wrong shift while the new one loads.
    _detail.reset();
    loadingDetail.set(true);
    try {
        EmployeeDetail loaded = co_await EmployeesApiService().fetchEmployee(person->id);
        // A later pick owns the row now; its own load stores its record.
        if (!self || picked.peek() != person)
            co_return;
        // The record is not observable, so it is stored before loadingDetail changes; whoever
        // reacts to that flag already finds it.
        _detail = std::move(loaded);
        loadingDetail.set(false);
    } catch (const std::exception &failure) {
        if (!self || picked.peek() != person)
            co_return;
        // The person stays picked but without a record, so submit() keeps refusing until a pick
        // loads one.
        loadingDetail.set(false);
        showAlert(displayMessage(failure));
    }
}

QCoro::Task<> LeaveTimedRequestController::pickDay()
{
    QPointer self(this);
    const QDate today = OrganizationTimezone::orgTodayDateOnly().toQDate();
    // The range is anchored on today, not on the chosen day: in 2025 it runs from 1 January 2024
    // to 31 December 2027.
    const std::optional<QDate> chosen = co_await CommonPrompts::current().pickDate(
        day.peek().value_or(today), QDate(today.year() - 1, 1, 1), QDate(today.year() + 2, 12, 31));
    if (!self || !chosen)
        co_return;
    day.set(chosen);
}

QCoro::Task<> LeaveTimedRequestController::pickStartTime()
{
    QPointer self(this);
    const std::optional<QTime> time
        = co_await CommonPrompts::current().pickTime(startTime.peek().value_or(defaultStart()));
    if (!self || !time)
        co_return;
    startTime.set(time);
}

QCoro::Task<> LeaveTimedRequestController::pickEndTime()
{
    QPointer self(this);
    // The end is not limited by the chosen start here; the two times are first judged together in
    // submit().
    const std::optional<QTime> time = co_await CommonPrompts::current().pickTime(endTime.peek().value_or(defaultEnd()));
    if (!self || !time)
        co_return;
    endTime.set(time);
}

QCoro::Task<> LeaveTimedRequestController::submit()
{
    // This copy outlives the await, so created() names the person the leave was sent for even if
    // another is picked meanwhile.
    const std::optional<LeavePickedEmployee> person = picked.peek();
    if (!person || !_detail || loadingDetail.peek() || !day.peek() || !startTime.peek() || !endTime.peek()) {
        showAlert(tr("أكمل اختيار الموظف والفترة والوقت"));
        co_return;
    }
    const TimedLeaveEvaluation evaluation = evaluateTimedLeave(
        *startTime.peek(), *endTime.peek(), _detail->effectiveWorkStartTime, _detail->effectiveWorkEndTime);
    // No punches means the leave is refused; the reason and the hint appear as two lines of one
    // alert.
    if (evaluation.punches.isEmpty()) {
        showAlert(evaluation.message + QLatin1Char('\n') + evaluation.hint);
        co_return;
    }
    if (submitting.peek())
        co_return;
    QPointer self(this);
    submitting.set(true);
    const QString date = day.peek()->toString(u"yyyy-MM-dd"_s);
    const QString trimmedNote = note.trimmed();
    // A note of spaces only is sent as none.
    const std::optional<QString> sentNote = trimmedNote.isEmpty() ? std::nullopt : std::optional(trimmedNote);
    const QString from = hhmmFromTimeOfDay(*startTime.peek());
    const QString to = hhmmFromTimeOfDay(*endTime.peek());
    try {
        (void)co_await EmployeesApiService().createEmployeeLeave(
            person->id, date, date, std::nullopt, from, to, sentNote);
        // Sent before the page is checked, so the attendance views hear of the new leave even if
        // the page has closed.
        Workspace::send(WorkspaceNotice::attendanceChanged);
    } catch (const std::exception &failure) {
        // Only the flag needs the controller; the alert is shown even after the page has gone.
        if (self)
            submitting.set(false);
        showAlert(displayMessage(failure));
        co_return;
    }
    if (!self)
        co_return;
    submitting.set(false);
    Q_EMIT created(
        QVariantMap {{u"employee_id"_s, person->id}, {u"name"_s, person->name}, {u"role"_s, person->roleLabel}});
}

} // namespace corvantile

#include "moc_leave_timed_request_controller.cpp"
