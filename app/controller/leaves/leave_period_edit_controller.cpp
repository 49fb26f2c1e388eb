/*
 * Turns one stored leave period into editable form values, runs the date and time prompts, and
 * sends the edited period back as a single update. The constructor parses the row once; afterwards
 * the observables and the note hold the edit, while the row still supplies the ids and the kind.
 * The start and end pickers work together so that the end day does not fall before the start.
 * Coroutines that touch the form after an await first test a QPointer, because the form can close
 * while a prompt or request is open.
 */
#include "controller/leaves/leave_period_edit_controller.h"

#include "controller/common_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "rules/work_time_hhmm.h"
#include "service_layer/employees_api_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Text that is not a real date, such as "2025-02-30", gives none rather than an invalid QDate, so
// each caller chooses its own fallback.
std::optional<QDate> parseYmd(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

LeavePeriodEditController::LeavePeriodEditController(EmployeeLeavePeriodRow row, QObject *parent)
    : platform::Controller(parent)
    , _row(std::move(row))
{
    // An unreadable start falls back to today in the organisation's time zone, which can differ
    // from the device's date.
    const QDate start = parseYmd(_row.startDate).value_or(OrganizationTimezone::orgTodayDateOnly().toQDate());
    startDay.set(start);
    // A stored end before the start is read as the start, so the end picker starts within its range.
    endDay.set(std::max(start, parseYmd(_row.endDate).value_or(start)));
    startTime.set(storedTime(_row.startTime).value_or(QTime(9, 0)));
    endTime.set(storedTime(_row.endTime).value_or(QTime(12, 0)));
    paid.set(_row.isPaid.value_or(true));
    note = _row.note.value_or(QString());
}

LeavePeriodEditController::~LeavePeriodEditController() = default;

bool LeavePeriodEditController::isDailyKind(const std::optional<QString> &kind)
{
    // Spaces are not trimmed, and an unknown kind is neither daily nor timed, so isDaily() and
    // isTimed() can both be false.
    const QString lowered = kind.value_or(u"daily"_s).toLower();
    return lowered.isEmpty() || lowered == u"daily"_s || lowered == u"daily_paid"_s || lowered == u"daily_unpaid"_s;
}

std::optional<QTime> LeavePeriodEditController::storedTime(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // "09:30:00" splits into three parts and is read as "09:30"; text with any other number of
    // parts goes to the parser whole.
    const QStringList parts = text->split(QLatin1Char(':'));
    if (parts.size() == 3)
        return timeOfDayFromHhmm(parts.at(0) + QLatin1Char(':') + parts.at(1));
    return timeOfDayFromHhmm(text);
}

bool LeavePeriodEditController::isTimed() const
{
    return _row.leaveKind == u"timed"_s;
}

QCoro::Task<bool> LeavePeriodEditController::cancelPeriod(EmployeeLeavePeriodRow row)
{
    try {
        co_await EmployeesApiService().cancelEmployeeLeavePeriod(row.employeeId, row.id);
    } catch (const std::exception &failure) {
        showAlert(displayMessage(failure));
        co_return false;
    }
    showAlert(tr("تم إلغاء الإجازة"));
    co_return true;
}

QCoro::Task<> LeavePeriodEditController::pickStartDate()
{
    QPointer self(this);
    const QDate initial = startDay.peek();
    // The range follows the start currently chosen: from 10 March 2025 it runs from 1 January 2023
    // to 31 December 2027.
    const std::optional<QDate> day = co_await CommonPrompts::current().pickDate(
        initial, QDate(initial.year() - 2, 1, 1), QDate(initial.year() + 2, 12, 31));
    if (!self || !day)
        co_return;
    startDay.set(*day);
    // A timed leave lies within one day, so its end always follows. Otherwise the end moves only
    // when overtaken: with 3 to 5 May, a new start of 4 May keeps the 5th, while 7 May gives 7 to
    // 7 May.
    if (isTimed() || endDay.peek() < *day)
        endDay.set(*day);
}

QCoro::Task<> LeavePeriodEditController::pickEndDate()
{
    QPointer self(this);
    const QDate first = startDay.peek();
    const std::optional<QDate> day = co_await CommonPrompts::current().pickDate(
        std::max(first, endDay.peek()), first, QDate(first.year() + 2, 12, 31));
    if (!self || !day)
        co_return;
    endDay.set(*day);
}

QCoro::Task<> LeavePeriodEditController::pickTime(bool start)
{
    QPointer self(this);
    const QTime initial = start ? startTime.peek() : endTime.peek();
    const std::optional<QTime> time = co_await CommonPrompts::current().pickTime(initial);
    if (!self || !time)
        co_return;
    (start ? startTime : endTime).set(*time);
}

QCoro::Task<> LeavePeriodEditController::save()
{
    if (saving.peek())
        co_return;
    QPointer self(this);
    saving.set(true);
    const bool timed = isTimed();
    const QString start = startDay.peek().toString(Qt::ISODate);
    // A timed leave sends its start day twice, whatever endDay holds; other kinds send no times,
    // although the time fields always carry values.
    const QString end = timed ? start : endDay.peek().toString(Qt::ISODate);
    const std::optional<QString> from = timed ? std::optional(hhmmFromTimeOfDay(startTime.peek())) : std::nullopt;
    const std::optional<QString> to = timed ? std::optional(hhmmFromTimeOfDay(endTime.peek())) : std::nullopt;
    const QString trimmedNote = note.trimmed();
    try {
        (void)co_await EmployeesApiService().updateEmployeeLeavePeriod(
            _row.employeeId, _row.id, start, end, from, to, paid.peek(), trimmedNote);
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        showAlert(displayMessage(failure));
        saving.set(false);
        co_return;
    }
    if (!self)
        co_return;
    showAlert(tr("تم تحديث الإجازة"));
    // The flag is cleared before the signal, and no member is used after it, so a listener finds
    // the form idle and may close it.
    saving.set(false);
    Q_EMIT saved();
}

} // namespace corvantile

#include "moc_leave_period_edit_controller.cpp"
