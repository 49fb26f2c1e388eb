/*
 * Lets the user choose the due date and time and manage the visit's stops. Each picker waits for a
 * prompt, then checks that the controller still exists and that the answer is usable before it
 * writes anything. A time that would put the task in the past is refused, while a new date is
 * stored first and the time is dealt with afterwards. A stop's sortOrder is its index in the list,
 * which is why removing one renumbers the rest.
 */
#include "controller/tasks/add_task_controller.h"

#include "controller/common_prompts.h"
#include "controller/tasks/add_task_form_parts.h"
#include "controller/tasks/tasks_prompts.h"
#include "core/organization_timezone.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

using add_task_form::nonBlank;

namespace {

// Accepts numeric types only. Text such as "33.3" gives nothing although QVariant could convert
// it, and so do NaN and infinity.
std::optional<double> numberOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// The form's pickers: the due date and time, and the visit's stops.
QCoro::Task<> AddTaskController::pickDueDate()
{
    const QDate today = OrganizationTimezone::orgTodayDateOnly().toQDate();
    const QDate current = dueDate.peek().toQDate();
    // The starting date must lie within the picker's range, so a due date already past, as with an
    // old task being edited, starts at today. The range ends on 31 December three years on: from
    // any day in 2030 it runs to the end of 2033.
    const QDate initial = current < today ? today : current;
    const QDate last(today.year() + 3, 12, 31);
    QPointer self(this);
    const std::optional<QDate> picked = co_await CommonPrompts::current().pickDate(initial, today, last);
    if (!self || !picked || !picked->isValid())
        co_return;
    dueDate.set(CivilDate::fromQDate(*picked));
    _syncDueLabels();
    // Picking today can leave the kept time behind the present, such as 09:00 when it is already
    // 14:00, so this runs once the new date is stored.
    _clampDueIfNowInPast();
}

QCoro::Task<> AddTaskController::pickDueTime()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(dueTime.peek());
    if (!self || !picked || !picked->isValid())
        co_return;
    // Seconds are dropped, so 14:30:45 becomes 14:30. The check uses this value before it is
    // stored, and a refused time leaves the old one in place.
    const QTime time(picked->hour(), picked->minute());
    if (_isPast(dueDate.peek(), time)) {
        _showPastDueDialog();
        co_return;
    }
    dueTime.set(time);
    _syncDueLabels();
}

void AddTaskController::toggleDueAmPm()
{
    const QTime current = dueTime.peek();
    // Moves by half a day within the same date: 09:15 becomes 21:15, and 21:15 wraps round to
    // 09:15.
    const QTime moved((current.hour() + 12) % 24, current.minute());
    if (_isPast(dueDate.peek(), moved)) {
        _showPastDueDialog();
        return;
    }
    dueTime.set(moved);
    _syncDueLabels();
}

QCoro::Task<> AddTaskController::pickVisitLocation()
{
    if (isPoolTask.peek())
        co_return;
    QPointer self(this);
    const QVariant result = co_await TasksPrompts::current().pickVisitStop();
    // An answer that is not a map, such as that of a dismissed prompt, adds no stop.
    if (!self || result.metaType() != QMetaType::fromType<QVariantMap>())
        co_return;
    const QVariantMap map = result.toMap();
    const std::optional<double> latitude = numberOf(map.value(u"latitude"_s));
    const std::optional<double> longitude = numberOf(map.value(u"longitude"_s));
    if (!latitude || !longitude)
        co_return;
    const QVariant addressValue = map.value(u"address"_s);
    const std::optional<QString> address = addressValue.isNull() ? std::nullopt : nonBlank(addressValue.toString());
    // Read after the prompt has closed, so that the stop takes the end of the list as it is now.
    const qsizetype position = visitLocations.peek().size();
    VisitLocation stop;
    stop.id = newVisitLocationId();
    stop.lat = *latitude;
    stop.lng = *longitude;
    stop.label = _visitStopShortLabel(address, position);
    stop.sortOrder = position;
    stop.address = address;
    stop.radiusMeters = numberOf(map.value(u"radius"_s)).value_or(kDefaultStopRadiusMeters);
    visitLocations.update([&stop](QList<VisitLocation> &stops) { stops.append(stop); });
}

QString AddTaskController::_visitStopShortLabel(const std::optional<QString> &address, qsizetype position)
{
    QString text = address.value_or(QString()).trimmed();
    if (text.isEmpty())
        //: A text of the add task screen.
        //: Stays Arabic in the Kurdish interface too.
        return tr("موقع %1").arg(position + 1);
    // Keeps a label within 80 characters: an address of 81 is cut to 79 and given an ellipsis.
    if (text.size() > 80)
        return text.left(79).trimmed() + u"…"_s;
    return text;
}

void AddTaskController::removeVisitLocationAt(qsizetype index)
{
    if (index < 0 || index >= visitLocations.peek().size())
        return;
    visitLocations.update([index](QList<VisitLocation> &stops) { stops.removeAt(index); });
    _reindexVisitLocations();
}

void AddTaskController::_setVisitLocations(QList<VisitLocation> stops)
{
    visitLocations.update([&stops](QList<VisitLocation> &current) { current = std::move(stops); });
}

// Without this, orders could repeat: removing the middle of 0, 1, 2 leaves 0, 2, and the next stop
// added would take its position from the size, 2 again.
void AddTaskController::_reindexVisitLocations()
{
    visitLocations.update([](QList<VisitLocation> &stops) {
        for (qsizetype i = 0; i < stops.size(); ++i)
            stops[i].sortOrder = i;
    });
}

} // namespace corvantile
