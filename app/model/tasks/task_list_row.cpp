/*
 * Builds task rows from server JSON and answers questions about their visit stops and recurring
 * series. TaskListRow::fromApi reads the object key by key through the small helpers at the top,
 * which turn missing or blank values into empty optionals. Some keys are read in both snake_case
 * and camelCase. The query methods compute from the stored fields on each call; those about stops
 * go through effectiveVisitLocations, so they agree on which stops a task has.
 */
#include "model/tasks/task_list_row.h"

#include "core/api_date_time.h"
#include "core/organization_timezone.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The first of the keys that is present and not null.
const json::Json *firstPresent(const json::Json &obj, std::initializer_list<std::string_view> keys)
{
    // Keys are tried in the order given, so the caller lists the preferred spelling first.
    for (std::string_view key : keys) {
        if (const json::Json *value = json::find(obj, key))
            return value;
    }
    return nullptr;
}

// Blank text counts as missing, so a name or note of spaces never reaches the optional fields as a
// value.
std::optional<QString> trimmedNonEmpty(const json::Json *value)
{
    if (!value)
        return std::nullopt;
    QString text = json::textForm(*value).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// A value that is not a string, such as a numeric timestamp, is treated as missing and never
// reaches the parser.
std::optional<QDateTime> optInstant(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return parseApiDateTime(json::textForm(*value));
}

// Strict test: only a JSON boolean true counts, while the number 1 or the text "true" gives false.
bool isTrue(const json::Json *value)
{
    return value && value->is_boolean() && value->get<bool>();
}

} // namespace

QString TaskListRow::normalizedStatus(const QString &text)
{
    QString status = text.trimmed();
    // "TaskStatus.IN_PROGRESS" is cut to "IN_PROGRESS" and then lowered to "in_progress"; text
    // without a dot stays whole.
    if (const qsizetype dot = status.lastIndexOf(u'.'); dot >= 0)
        status = status.mid(dot + 1);
    status = status.toLower();
    return status.isEmpty() ? u"pending"_s : status;
}

TaskListRow TaskListRow::fromApi(const json::Json &obj)
{
    TaskListRow task;
    task.id = json::text(obj, "id");
    task.employeeId = json::text(obj, "employee_id");
    // The key is chosen by presence before the text is trimmed, so a blank first match gives no
    // name and the later keys are not tried.
    task.assigneeName = trimmedNonEmpty(firstPresent(obj, {"assignee_name", "employee_full_name", "assigneeName"}));
    task.title = json::text(obj, "title");
    if (std::optional<QString> description = json::optText(obj, "description"); description && !description->isEmpty())
        task.description = description;
    // A missing or unreadable due date becomes the current time, which lets dueDate be a plain
    // value instead of an optional.
    task.dueDate = optInstant(obj, "due_date").value_or(OrganizationTimezone::orgNowUtc());
    if (const json::Json *status = json::find(obj, "status"))
        task.status = normalizedStatus(json::textForm(*status));
    task.createdAt = optInstant(obj, "created_at");
    task.completedAt = optInstant(obj, "completed_at");
    task.deductionAmount = json::number(obj, "deduction_amount");
    task.completionNote = trimmedNonEmpty(firstPresent(obj, {"completion_note", "completionNote"}));
    task.completionImageUrl = trimmedNonEmpty(firstPresent(obj, {"completion_image_url", "completionImageUrl"}));
    task.completedLate = isTrue(json::find(obj, "completed_late")) || isTrue(json::find(obj, "completedLate"));
    task.isPool = json::boolean(obj, "is_pool");
    task.rewardMode = json::text(obj, "reward_mode", task.rewardMode);
    task.rewardAmountIqd = json::optNumber(obj, "reward_amount_iqd");
    task.rewardPoints = json::optNumber(obj, "reward_points");
    // Only "visit", in any letter case, changes the kind; other values leave the default
    // "general".
    if (json::text(obj, "kind").trimmed().toLower() == u"visit")
        task.kind = u"visit"_s;
    if (const json::Json *stop = json::find(obj, "visit_location"); stop && stop->is_object())
        task.visitLocation = VisitLocation::fromApi(*stop);
    if (const json::Json *stops = json::find(obj, "visit_locations"); stops && stops->is_array()) {
        for (const json::Json &element : *stops) {
            if (element.is_object())
                task.visitLocations.append(VisitLocation::fromApi(element));
        }
    }
    if (const json::Json *ids = json::find(obj, "visited_location_ids"); ids && ids->is_array()) {
        for (const json::Json &element : *ids) {
            // A null element is caught before the conversion to text, so it is dropped like a
            // blank id.
            QString id = element.is_null() ? QString() : json::textForm(element).trimmed();
            if (!id.isEmpty())
                task.visitedLocationIds.append(id);
        }
    }
    // The list sizes are fallbacks for missing counts, so both lists must be filled first: three
    // stops and one visited id give 3 and 1.
    task.visitLocationsTotal = json::integer(obj, "visit_locations_total", task.visitLocations.size());
    task.visitLocationsDone = json::integer(obj, "visit_locations_done", task.visitedLocationIds.size());
    task.recurringSeriesId = json::optText(obj, "recurring_series_id");
    task.recurringSeriesCount = json::optInteger(obj, "recurring_series_count");
    return task;
}

bool TaskListRow::isPartOfRecurringSeries() const
{
    // A series of one does not count, and a missing series count is taken as 0.
    return recurringSeriesId && !recurringSeriesId->isEmpty() && recurringSeriesCount.value_or(0) > 1;
}

// The list wins over the single location, which is used only when the list is empty; the two are
// never merged.
QList<VisitLocation> TaskListRow::effectiveVisitLocations() const
{
    if (!visitLocations.isEmpty())
        return visitLocations;
    if (visitLocation)
        return {*visitLocation};
    return {};
}

QList<VisitLocation> TaskListRow::uncheckedVisitStops() const
{
    QList<VisitLocation> unchecked;
    for (const VisitLocation &stop : effectiveVisitLocations()) {
        if (!visitedLocationIds.contains(stop.id))
            unchecked.append(stop);
    }
    return unchecked;
}

std::optional<VisitLocation> TaskListRow::nextUncheckedVisitStop() const
{
    const QList<VisitLocation> unchecked = uncheckedVisitStops();
    if (unchecked.isEmpty())
        return std::nullopt;
    return unchecked.first();
}

// A task without stops is not done: zero stops give false even though zero visited ids would match
// the count.
bool TaskListRow::visitStopsAllDone() const
{
    const qsizetype stops = effectiveVisitLocations().size();
    return stops > 0 && visitedLocationIds.size() >= stops;
}

} // namespace corvantile
