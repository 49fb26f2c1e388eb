/*
 * Holds the organisation's default hours and a week of day rows as observables, fills them from
 * the server and sends them back. load() has to succeed once before save() sends; the pickers,
 * setDayEnabled() and applyDayToOtherEnabledDays() change only the local state until then. Row
 * times are HH:mm texts while the defaults are QTime values, so times are converted wherever one
 * meets the other. The coroutines test a QPointer after a wait, since the controller can be
 * destroyed meanwhile.
 */
#include "controller/settings/work_schedule_controller.h"

#include "controller/common_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "rules/work_time_hhmm.h"
#include "utils/app_time_format.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>

/* TRANSLATOR corvantile::WorkScheduleController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString doneTitle()
{
    //: A text of the work schedule screen.
    return WorkScheduleController::tr("تم");
}

QString warningTitle()
{
    //: A text of the work schedule screen.
    return WorkScheduleController::tr("تنبيه");
}

} // namespace

WorkScheduleController::WorkScheduleController(QObject *parent)
    : QObject(parent)
{ }

WorkScheduleController::~WorkScheduleController() = default;

QString WorkScheduleController::weeklyWorkHoursLabel() const
{
    // The namespace is spelled out because the bare name would find this member function, which
    // takes no argument.
    return corvantile::weeklyWorkHoursLabel(weeklyWorkHours(days.get()));
}

QString WorkScheduleController::formatHhmmForDisplay(const QString &text)
{
    const std::optional<QTime> time = timeOfDayFromHhmm(text);
    return time ? AppTimeFormat::time12hFromTimeOfDay(*time) : text;
}

QString WorkScheduleController::formatDefault(const std::optional<QTime> &time)
{
    return time ? AppTimeFormat::time12hFromTimeOfDay(*time) : u"—"_s;
}

bool WorkScheduleController::_isEnabledRow(int row) const
{
    // The bounds are tested before at(), which must not get an index outside the list; the day
    // pickers and applyDayToOtherEnabledDays() rely on this for the row they are handed.
    return row >= 0 && row < days.peek().size() && days.peek().at(row).enabled;
}

QCoro::Task<> WorkScheduleController::load()
{
    // Each call takes a new ticket, and a reply or failure whose ticket is no longer the latest is
    // dropped. With loads 1 and 2 both running, the reply to 1 changes nothing even if it arrives
    // last, and loading stays on until 2 ends.
    const quint64 ticket = ++_loadTicket;
    QPointer self(this);
    loading.set(true);
    loadError.set(std::nullopt);
    try {
        const OrganizationWorkTimes answer = co_await _api.fetchWorkTimes();
        if (!self || ticket != _loadTicket)
            co_return;
        const QSet<int> working(answer.workingWeekdays.cbegin(), answer.workingWeekdays.cend());
        QHash<int, DailyWorkTimeSlot> perDay;
        // insert() replaces an existing entry, so if a weekday comes twice the later slot wins.
        for (const DailyWorkTimeSlot &slot : answer.dailyWorkTimes)
            perDay.insert(slot.weekday, slot);
        orgStart.set(timeOfDayFromHhmm(answer.defaultWorkStartTime));
        orgEnd.set(timeOfDayFromHhmm(answer.defaultWorkEndTime));
        days.update([&](QList<WorkWeekDay> &rows) {
            for (int row = 0; row < rows.size(); ++row) {
                // The row index is turned into the weekday number that the server's data uses. A
                // weekday without a slot of its own takes the default times, whether or not it is
                // a working day.
                const int weekday = workWeekRowWeekday(row);
                const auto slot = perDay.constFind(weekday);
                rows[row].enabled = working.contains(weekday);
                rows[row].start = slot != perDay.cend() ? slot->workStartTime : answer.defaultWorkStartTime;
                rows[row].end = slot != perDay.cend() ? slot->workEndTime : answer.defaultWorkEndTime;
            }
        });
        // A later failed load does not reset this, so saving stays possible with the rows from the
        // last good load.
        loaded.set(true);
        loading.set(false);
    } catch (...) {
        if (!self || ticket != _loadTicket)
            co_return;
        loadError.set(displayMessage(std::current_exception()));
        loading.set(false);
    }
}

QCoro::Task<> WorkScheduleController::save()
{
    // Both defaults are needed as well: a load whose default texts do not parse leaves them empty,
    // and dereferencing an empty optional below would be undefined.
    if (!canSave() || !orgStart.peek() || !orgEnd.peek())
        co_return;
    QPointer self(this);
    saving.set(true);
    const QList<WorkWeekDay> rows = days.peek();
    const QList<int> weekdays = enabledWorkWeekdays(rows);
    if (weekdays.isEmpty()) {
        showAlert(warningTitle(), tr("فعّل يوم عمل واحداً على الأقل في جدول الأسبوع."));
        saving.set(false);
        co_return;
    }
    QList<DailyWorkTimeSlot> perDayTimes;
    for (int row = 0; row < rows.size(); ++row) {
        // The times of a disabled day are not sent.
        if (rows.at(row).enabled)
            perDayTimes.append(DailyWorkTimeSlot {workWeekRowWeekday(row), rows.at(row).start, rows.at(row).end});
    }
    // The slots were gathered in row order and are sent by ascending weekday.
    std::stable_sort(perDayTimes.begin(), perDayTimes.end(),
        [](const DailyWorkTimeSlot &a, const DailyWorkTimeSlot &b) { return a.weekday < b.weekday; });
    const QString start = hhmmFromTimeOfDay(*orgStart.peek());
    const QString end = hhmmFromTimeOfDay(*orgEnd.peek());
    try {
        (void)co_await _api.updateWorkTimes(perDayTimes, end, start, weekdays);
        if (!self)
            co_return;
        saving.set(false);
        showAlert(doneTitle(), tr("تم حفظ أوقات وجدول أيام الدوام للمؤسسة"));
    } catch (...) {
        if (!self)
            co_return;
        saving.set(false);
        showAlert(warningTitle(), displayMessage(std::current_exception()));
    }
}

QCoro::Task<> WorkScheduleController::pickOrgStart()
{
    if (saving.peek())
        co_return;
    QPointer self(this);
    // The picker opens on 09:00 while no default is set, and an empty answer leaves orgStart as it
    // is. A new default does not touch the day rows; they take it when setDayEnabled() turns a day
    // on.
    const std::optional<QTime> picked
        = co_await CommonPrompts::current().pickTime(orgStart.peek().value_or(QTime(9, 0)));
    if (self && picked)
        orgStart.set(picked);
}

QCoro::Task<> WorkScheduleController::pickOrgEnd()
{
    if (saving.peek())
        co_return;
    QPointer self(this);
    const std::optional<QTime> picked
        = co_await CommonPrompts::current().pickTime(orgEnd.peek().value_or(QTime(17, 0)));
    if (self && picked)
        orgEnd.set(picked);
}

QCoro::Task<> WorkScheduleController::pickDayStart(int row)
{
    if (!_isEnabledRow(row))
        co_return;
    QPointer self(this);
    const QTime initial = timeOfDayFromHhmm(days.peek().at(row).start).value_or(QTime(9, 0));
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(initial);
    // The row was in range before the picker opened, but the list may have changed during the
    // wait, so its size is tested again before indexing.
    if (!self || !picked || row >= days.peek().size())
        co_return;
    days.update([&](QList<WorkWeekDay> &rows) { rows[row].start = hhmmFromTimeOfDay(*picked); });
}

QCoro::Task<> WorkScheduleController::pickDayEnd(int row)
{
    if (!_isEnabledRow(row))
        co_return;
    QPointer self(this);
    const QTime initial = timeOfDayFromHhmm(days.peek().at(row).end).value_or(QTime(17, 0));
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(initial);
    if (!self || !picked || row >= days.peek().size())
        co_return;
    days.update([&](QList<WorkWeekDay> &rows) { rows[row].end = hhmmFromTimeOfDay(*picked); });
}

void WorkScheduleController::setDayEnabled(int row, bool enabled)
{
    if (row < 0 || row >= days.peek().size())
        return;
    const std::optional<QTime> start = orgStart.peek();
    const std::optional<QTime> end = orgEnd.peek();
    days.update([&](QList<WorkWeekDay> &rows) {
        rows[row].enabled = enabled;
        // Enabling a day overwrites its times with the current defaults: with 09:00 and 17:00, a
        // day holding 10:00 to 14:00 becomes 09:00 to 17:00, even if it was already on. Disabling
        // keeps the times, and so does enabling while either default is unset.
        if (enabled && start && end) {
            rows[row].start = hhmmFromTimeOfDay(*start);
            rows[row].end = hhmmFromTimeOfDay(*end);
        }
    });
}

void WorkScheduleController::applyDayToOtherEnabledDays(int row)
{
    if (!_isEnabledRow(row))
        return;
    // A copy, because the rows are rewritten inside update() and the name is still read
    // afterwards. The source row is rewritten too, with its own times.
    const WorkWeekDay source = days.peek().at(row);
    days.update([&](QList<WorkWeekDay> &rows) {
        for (WorkWeekDay &day : rows) {
            if (day.enabled) {
                day.start = source.start;
                day.end = source.end;
            }
        }
    });
    showAlert(doneTitle(), tr("تم تطبيق أوقات %1 على بقية أيام الدوام المفعّلة.").arg(source.name));
}

} // namespace corvantile

#include "moc_work_schedule_controller.cpp"
