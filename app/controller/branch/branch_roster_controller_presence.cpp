/*
 * Fills in the presence of the loaded rows for the anchor day. The presence endpoint is asked
 * first; if it fails, presence is worked out from the day's check-ins and from one leave lookup
 * per eligible employee. Both ways compare with the rows, collect those that differ and hand them
 * to _commitPresencePatch, which writes employees and then brings filteredEmployees in line.
 * During scrolling nothing is written: an endpoint map is held, while a fallback result is dropped
 * and asked for again later.
 */
#include "controller/branch/branch_roster_controller.h"

#include "controller/branch/branch_roster_parts.h"
#include "rules/roster_presence_fallback.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "utils/app_time_format.h"

#include <vector>

namespace corvantile {

using namespace Qt::StringLiterals;
using branch_roster::hasAccessToken;
using branch_roster::ymd;

namespace {

// Asks for a range of one day. A failed lookup counts as not on leave, so one employee's error
// does not end the fallback for the others.
QCoro::Task<bool> isOnLeave(QString employeeId, QString dayText, QDate day)
{
    try {
        const QSet<QDate> dates
            = co_await EmployeesApiService().fetchEmployeeLeaveDatesForRange(employeeId, dayText, dayText);
        co_return dates.contains(day);
    } catch (const std::exception &) {
        co_return false;
    }
}

} // namespace

QCoro::Task<> BranchRosterController::refreshEmployeesAttendanceForAnchorDate()
{
    if (!hasAccessToken())
        co_return;
    QPointer self(this);
    // Taken before the wait. Picking another day reloads page 1 under a new generation, so this
    // ticket also guards against an answer for the earlier day.
    const Ticket ticket = _rosterTicket();
    const CivilDate day = employeeAttendanceAnchorDate.peek();
    const QString dayText = ymd(day);
    // Carries the failure out of the handler, because C++ does not allow co_await inside a catch
    // block.
    bool failed = false;
    BranchEmployeesPresenceResult result;
    try {
        result = co_await BranchesApiService().fetchBranchEmployeesPresence(ticket.branchId, dayText);
    } catch (const std::exception &e) {
        qCDebug(lcRoster) << "presence endpoint failed, deriving it:" << e.what();
        failed = true;
    }
    if (!self || !_isCurrentRoster(ticket))
        co_return;
    if (!failed) {
        RosterPresenceMap map;
        for (const BranchEmployeePresenceItem &row : result.items)
            map.insert(row.employeeId, row);
        _applyRosterPresencePatchOrDefer(std::move(map));
        co_return;
    }
    try {
        co_await _presenceFallback(ticket, day);
    } catch (const std::exception &e) {
        qCDebug(lcRoster) << "presence fallback ended:" << e.what();
    }
}

QCoro::Task<> BranchRosterController::_presenceFallback(Ticket ticket, CivilDate day)
{
    QPointer self(this);
    const QString dayText = ymd(day);
    AttendanceFilter filter;
    filter.branchId = ticket.branchId;
    filter.attendanceType = u"check_in"_s;
    filter.workDateFrom = dayText;
    filter.workDateTo = dayText;
    const AttendanceListResult checkIns = co_await AttendanceApiService().fetchAllAttendance(filter);
    // employees is read below, so the controller and the roster are checked again before that.
    if (!self || !_isCurrentRoster(ticket))
        co_return;
    const QHash<QString, QDateTime> earliest = earliestCheckInsOn(checkIns.items, day);

    QStringList asked;
    // A QCoro::Task starts running when it is called, so the lookups run side by side and the loop
    // below merely collects their answers.
    std::vector<QCoro::Task<bool>> leaves;
    for (const BranchEmployeeItem &item : employees.peek()) {
        // Suspended rows and rows without an enrolled face get no lookup, and a repeated id is
        // asked for once. asked and leaves grow together, so leaves[2] answers for asked[2].
        if (!item.isActive || !item.faceEnrolled || asked.contains(item.id))
            continue;
        asked.append(item.id);
        leaves.push_back(isOnLeave(item.id, dayText, day.toQDate()));
    }
    QSet<QString> onLeave;
    // Touches nothing but the coroutine's own locals, so one check after the loop is enough even
    // if the controller goes away during it.
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const bool away = co_await std::move(leaves[i]);
        if (away)
            onLeave.insert(asked.at(static_cast<qsizetype>(i)));
    }
    if (!self || !_isCurrentRoster(ticket))
        co_return;
    if (_employeesTabScrolling) {
        // Set without a held map, which tells _onEmployeesTabScrollIdle to request presence again.
        _employeesPresencePatchPending = true;
        co_return;
    }
    _patchEmployeesPresenceFallback(earliest, onLeave);
}

void BranchRosterController::_applyRosterPresencePatchOrDefer(RosterPresenceMap map)
{
    if (_employeesTabScrolling) {
        // A newer map replaces one already held, so just the latest is applied when scrolling
        // stops.
        _deferredRosterPresencePatch = std::move(map);
        _employeesPresencePatchPending = true;
        return;
    }
    // An older held map must not overwrite this one later.
    _deferredRosterPresencePatch.reset();
    _applyRosterPresencePatch(map);
}

void BranchRosterController::_applyRosterPresencePatch(const RosterPresenceMap &map)
{
    const QList<BranchEmployeeItem> &list = employees.peek();
    QList<PatchedRow> patched;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BranchEmployeeItem &item = list.at(i);
        const auto found = map.constFind(item.id);
        // A row the map does not mention keeps the presence it has.
        if (found == map.cend())
            continue;
        const BranchEmployeePresence presence = presenceFromRosterApi(found->presence);
        QString label = BranchEmployeeItem::shownTimeLabel(found->timeLabel);
        // Equal rows are left out, so the view is not told of changes that are none. If the map
        // covers 3 rows and one already matches, 2 are patched.
        if (presence == item.presence && label == item.timeLabel)
            continue;
        patched.append({i, item.withPresence(presence, std::move(label))});
    }
    _commitPresencePatch(std::move(patched));
}

// Decides for each loaded row, unlike the map patch: a missing check-in is itself an input, passed
// as nullopt.
void BranchRosterController::_patchEmployeesPresenceFallback(
    const QHash<QString, QDateTime> &checkIns, const QSet<QString> &onLeave)
{
    using Reason = RosterFallbackPresence::Reason;
    const QList<BranchEmployeeItem> &list = employees.peek();
    QList<PatchedRow> patched;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BranchEmployeeItem &item = list.at(i);
        const auto checkIn = checkIns.constFind(item.id);
        const RosterFallbackPresence decided = rosterFallbackPresence(item,
            checkIn == checkIns.cend() ? std::nullopt : std::optional<QDateTime>(*checkIn), onLeave.contains(item.id));
        QString label;
        // Without a default branch, compilers can warn when a new reason has no label here.
        switch (decided.reason) {
        case Reason::suspended:
            //: A label of the branch roster screen.
            label = tr("معلق");
            break;
        case Reason::onLeave:
            //: A label of the branch roster screen.
            label = tr("مجاز");
            break;
        case Reason::noCheckIn:
            label = tr("لم يحضر اليوم");
            break;
        case Reason::checkedIn:
            label = AppTimeFormat::time12hFromTimeOfDay(decided.checkInTime.value_or(QTime()));
            break;
        case Reason::noFace:
            label = tr("لا يمتلك بصمه حضور");
            break;
        }
        if (decided.presence == item.presence && label == item.timeLabel)
            continue;
        patched.append({i, item.withPresence(decided.presence, std::move(label))});
    }
    _commitPresencePatch(std::move(patched));
}

// Writes only the patched rows, so that a list no other holder shares is patched where it stands, not copied.
void BranchRosterController::_commitPresencePatch(QList<PatchedRow> patched)
{
    // Returning early avoids a change notice with nothing behind it.
    if (patched.isEmpty())
        return;
    QList<qsizetype> rows;
    rows.reserve(patched.size());
    employees.update([&](QList<BranchEmployeeItem> &list) {
        for (PatchedRow &change : patched) {
            rows.append(change.row);
            // The positions were taken from this list with no wait in between, so they still point
            // at the same rows.
            list[change.row] = std::move(change.item);
        }
    });
    // Runs after employees is written, because it copies the patched rows from there.
    _syncFilteredEmployeesAfterPresencePatch(rows);
}

} // namespace corvantile
