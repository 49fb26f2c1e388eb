/*
 * Joins granted periods and leave requests into one kind of log entry and tests entries against
 * dates. The two factories copy each source into the common shape, and toLeavePeriodRow goes back
 * to a period. Both date tests read the entry's days through daysOf, which gives none as soon as
 * one date can't be read, so such an entry matches no window and no day.
 */
#include "model/leaves/leave_log_entry.h"

#include "core/organization_timezone.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// A "yyyy-MM-dd" date or an ISO date-time reduced to its calendar day (a zoned time to the organisation's day).
std::optional<QDate> calendarDay(const QString &text)
{
    // Ten characters is the length of a plain date, which has no zone and must not be shifted. If
    // it is no valid date, the text goes on to the date-time parser.
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return date;
    }
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!instant.isValid())
        return std::nullopt;
    // A time without a zone parses as local time and keeps its written day. A zoned one may move:
    // 2024-03-05T22:30:00Z is 6 March for an organisation at UTC+3.
    return instant.timeSpec() == Qt::LocalTime ? instant.date() : OrganizationTimezone::dateOnlyOrg(instant).toQDate();
}

std::optional<std::pair<QDate, QDate>> daysOf(const LeaveLogEntry &entry)
{
    const auto start = calendarDay(entry.startDate);
    const auto end = calendarDay(entry.endDate);
    if (!start || !end)
        return std::nullopt;
    return std::pair {*start, *end};
}

} // namespace

LeaveLogEntry LeaveLogEntry::fromLeavePeriod(const EmployeeLeavePeriodRow &period)
{
    // Values are matched to members by position, so this list must follow the order of the struct.
    // A granted period counts as approved and has no rejection reason.
    return LeaveLogEntry {period.id, period.employeeId, period.employeeName, period.jobTitle, period.leaveKind,
        period.startDate, period.endDate, period.startTime, period.endTime, period.isPaid, period.note,
        period.attachmentUrl, period.leaveRequestId, period.createdAt, u"approved"_s, std::nullopt};
}

LeaveLogEntry LeaveLogEntry::fromLeaveRequest(const LeaveRequestRow &request)
{
    // Same positional rule. The request gives no paid state, and its id fills both id and
    // leaveRequestId.
    return LeaveLogEntry {request.id, request.employeeId, request.employeeName, request.jobTitle, request.leaveKind,
        request.startDate, request.endDate, request.startTime, request.endTime, std::nullopt, request.note,
        request.attachmentUrl, request.id, request.createdAt, request.status, request.rejectionReason};
}

EmployeeLeavePeriodRow LeaveLogEntry::toLeavePeriodRow() const
{
    EmployeeLeavePeriodRow period;
    period.id = id;
    period.employeeId = employeeId;
    period.employeeName = employeeName;
    period.jobTitle = jobTitle;
    period.leaveKind = leaveKind;
    period.startDate = startDate;
    period.endDate = endDate;
    period.startTime = startTime;
    period.endTime = endTime;
    period.isPaid = isPaid;
    period.note = note;
    period.attachmentUrl = attachmentUrl;
    period.leaveRequestId = leaveRequestId;
    period.createdAt = createdAt;
    return period;
}

bool leaveLogEntryInDateWindow(const LeaveLogEntry &entry, QDate from, QDate to)
{
    const auto days = daysOf(entry);
    // Partial overlap is enough: 28 March to 2 April meets a window of 1 to 30 April, as 2 April
    // is not before its start and 28 March is not after its end.
    return days && days->second >= from && days->first <= to;
}

bool leaveLogEntryOverlapsDay(const LeaveLogEntry &entry, QDate day)
{
    const auto days = daysOf(entry);
    return days && day >= days->first && day <= days->second;
}

} // namespace corvantile
