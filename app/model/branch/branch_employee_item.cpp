/*
 * Converts roster rows into the items shown, and gives the means to change an item's presence and
 * to tell whether two items differ. A row's presence code becomes an enum value and a blank time
 * becomes a dash on the way in. Items are changed by copying, so the one a caller already holds
 * stays as it was.
 */
#include "model/branch/branch_employee_item.h"

namespace corvantile {

using namespace Qt::StringLiterals;

BranchEmployeePresence presenceFromRosterApi(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed == u"present"_s)
        return BranchEmployeePresence::present;
    if (trimmed == u"late"_s)
        return BranchEmployeePresence::late;
    if (trimmed == u"vacation"_s)
        return BranchEmployeePresence::vacation;
    if (trimmed == u"suspended"_s)
        return BranchEmployeePresence::suspended;
    // Unknown codes end here too: "no_face" and "Late" both give absent, while " late " is trimmed
    // and matches above.
    return BranchEmployeePresence::absent;
}

QString BranchEmployeeItem::shownTimeLabel(const QString &label)
{
    const QString trimmed = label.trimmed();
    return trimmed.isEmpty() ? u"—"_s : trimmed;
}

BranchEmployeeItem BranchEmployeeItem::fromRosterItem(const BranchEmployeeRosterItem &row)
{
    BranchEmployeeItem item;
    // The id is trimmed here, so an id taken straight from a roster row may need trimming before
    // it is compared with this one.
    item.id = row.employeeId.trimmed();
    item.name = row.fullName;
    item.jobTitle = row.jobTitle;
    item.timeLabel = shownTimeLabel(row.timeLabel);
    item.presence = presenceFromRosterApi(row.presence);
    item.workStart = row.effectiveWorkStartTime;
    item.workEnd = row.effectiveWorkEndTime;
    item.profileImageUrl = row.profileImageUrl;
    item.isActive = row.isActive;
    item.faceEnrolled = row.faceEncodingSaved;
    return item;
}

// Stores the label exactly as given. A caller with a raw server label must pass it through
// shownTimeLabel first to get the dash for a blank one.
BranchEmployeeItem BranchEmployeeItem::withPresence(BranchEmployeePresence newPresence, QString label) const
{
    BranchEmployeeItem copy = *this;
    copy.presence = newPresence;
    copy.timeLabel = std::move(label);
    return copy;
}

bool BranchEmployeeItem::sameAs(const BranchEmployeeItem &other) const
{
    const auto shared = [](const QString &a, const QString &b) { return a.isSharedWith(b) || a == b; };
    // The has_value comparison comes first because both optionals are dereferenced after it: two
    // missing pictures are equal, one missing picture is a difference.
    const bool picturesEqual = profileImageUrl.has_value() == other.profileImageUrl.has_value()
        && (!profileImageUrl || shared(*profileImageUrl, *other.profileImageUrl));
    // Every field of the struct has to appear in this test. The defaulted operator== picks up a
    // new field by itself, but this one would go on calling items equal that differ in it.
    return presence == other.presence && isActive == other.isActive && faceEnrolled == other.faceEnrolled
        && shared(id, other.id) && shared(timeLabel, other.timeLabel) && shared(name, other.name)
        && shared(jobTitle, other.jobTitle) && shared(workStart, other.workStart) && shared(workEnd, other.workEnd)
        && picturesEqual;
}

} // namespace corvantile
