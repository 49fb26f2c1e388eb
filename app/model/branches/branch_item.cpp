/*
 * Converts branches between the server's JSON, the in-memory value and the text of the on-disk
 * cache. The two JSON forms use different keys for the same field, such as "employee_count" and
 * "employees", so each reader fits only its own source. Cached lists go out through encodeList and
 * toJson and come back through listFromStorage and fromJson, which makes toJson and fromJson a
 * pair that has to change together.
 */
#include "model/branches/branch_item.h"

namespace corvantile {

// The isMain flag is not read here and stays false; copyWith can set it afterwards. A missing
// attendance mode falls back to the same constants that initialise the members.
BranchItem BranchItem::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchItem branch;
    branch.id = json::text(obj, "id");
    branch.name = json::text(obj, "name");
    branch.address = json::text(obj, "address");
    branch.employees = json::integer(obj, "employee_count");
    branch.active = json::boolean(obj, "is_active");
    branch.lat = json::optNumber(obj, "latitude");
    branch.lng = json::optNumber(obj, "longitude");
    branch.radiusMeters = json::optNumber(obj, "radius_meters");
    branch.employeesAttendanceMode = json::text(obj, "employees_attendance_mode", kDefaultEmployeesMode);
    branch.delegatesAttendanceMode = json::text(obj, "delegates_attendance_mode", kDefaultDelegatesMode);
    branch.branchAdminsAttendanceMode = json::text(obj, "branch_admins_attendance_mode", kDefaultBranchAdminsMode);
    branch.terminalPunchMinGapMinutes = json::integer(obj, "terminal_punch_min_gap_minutes");
    branch.terminalCheckInWindowMinutes = json::integer(obj, "terminal_check_in_window_minutes");
    branch.terminalCheckOutWindowMinutes = json::integer(obj, "terminal_check_out_window_minutes");
    return branch;
}

// The attendance modes and terminal limits are not in this form and keep their member defaults. A
// branch whose employees' mode was "hybrid" therefore comes back from the cache as "mobile" and no
// longer compares equal to the one stored.
BranchItem BranchItem::fromJson(const json::Json &obj)
{
    json::requireObject(obj);
    BranchItem branch;
    branch.id = json::text(obj, "id");
    branch.name = json::text(obj, "name");
    branch.address = json::text(obj, "address");
    branch.employees = json::integer(obj, "employees");
    branch.active = json::boolean(obj, "active");
    branch.isMain = json::boolean(obj, "isMain");
    branch.lat = json::optNumber(obj, "lat");
    branch.lng = json::optNumber(obj, "lng");
    branch.radiusMeters = json::optNumber(obj, "radiusMeters");
    return branch;
}

json::Json BranchItem::toJson() const
{
    json::Json obj = {
        {"id", id.toStdString()},
        {"name", name.toStdString()},
        {"address", address.toStdString()},
        {"employees", employees},
        {"active", active},
        {"isMain", isMain},
    };
    // An unset geofence value leaves its key out instead of writing 0, which would read back as a
    // real coordinate or radius.
    if (lat)
        obj["lat"] = *lat;
    if (lng)
        obj["lng"] = *lng;
    if (radiusMeters)
        obj["radiusMeters"] = *radiusMeters;
    return obj;
}

// Works on a copy and leaves this branch as it was. An unset change keeps the current value, so
// isMain set to false clears the flag while an unset isMain does not touch it.
BranchItem BranchItem::copyWith(const Changes &changes) const
{
    BranchItem copy = *this;
    if (changes.isMain)
        copy.isMain = *changes.isMain;
    if (changes.employeesAttendanceMode)
        copy.employeesAttendanceMode = *changes.employeesAttendanceMode;
    if (changes.delegatesAttendanceMode)
        copy.delegatesAttendanceMode = *changes.delegatesAttendanceMode;
    if (changes.branchAdminsAttendanceMode)
        copy.branchAdminsAttendanceMode = *changes.branchAdminsAttendanceMode;
    return copy;
}

QString BranchItem::encodeList(const QList<BranchItem> &branches)
{
    json::Json array = json::Json::array();
    for (const BranchItem &branch : branches)
        array.push_back(branch.toJson());
    return QString::fromStdString(array.dump());
}

QList<BranchItem> BranchItem::listFromStorage(const std::optional<QString> &text)
{
    // Nothing stored and an empty text both count as an empty cache and do not reach the parser.
    if (!text || text->isEmpty())
        return {};
    try {
        // The view passed to the parser points into this byte array, so the array is a named local
        // that lives through the parse.
        const QByteArray utf8 = text->toUtf8();
        const json::Json array = json::parse(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
        if (!array.is_array())
            return {};
        QList<BranchItem> branches;
        branches.reserve(static_cast<qsizetype>(array.size()));
        for (const json::Json &element : array) {
            // The list is read whole or not at all: with three elements of which the second is
            // null, the result is empty, not the two good branches. That way a damaged cache
            // cannot pass for a shorter list of branches.
            if (!element.is_object())
                return {};
            branches.append(fromJson(element));
        }
        return branches;
    } catch (const ApiException &) {
        // An ApiException from the parse or from a field read ends here, and the branches read
        // before it are dropped too.
        return {};
    }
}

} // namespace corvantile
