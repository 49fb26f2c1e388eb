#pragma once

#include "model/branch/branch_employee_roster_item.h"

#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// Presence on the anchor day; the roster's filter index is the position plus one.
enum class BranchEmployeePresence { present, absent, late, vacation, suspended };

// "present", "late", "vacation" and "suspended" after trimming, compared exactly; anything else is absent.
[[nodiscard]] BranchEmployeePresence presenceFromRosterApi(const QString &code);

// One employee as the roster shows him. A change of presence replaces the whole item.
struct BranchEmployeeItem
{
    QString id;
    QString name;
    QString jobTitle;
    QString timeLabel;
    BranchEmployeePresence presence = BranchEmployeePresence::absent;
    QString workStart = u"09:00"_s;
    QString workEnd = u"17:00"_s;
    std::optional<QString> profileImageUrl;
    bool isActive = true;
    bool faceEnrolled = false;

    friend bool operator==(const BranchEmployeeItem &, const BranchEmployeeItem &) = default;

    [[nodiscard]] static BranchEmployeeItem fromRosterItem(const BranchEmployeeRosterItem &row);
    // "—" for a label that is blank after trimming.
    [[nodiscard]] static QString shownTimeLabel(const QString &label);
    [[nodiscard]] BranchEmployeeItem withPresence(BranchEmployeePresence newPresence, QString label) const;
    // Equal, decided first by shared text data, so that an unchanged copy compares in a few pointer tests.
    [[nodiscard]] bool sameAs(const BranchEmployeeItem &other) const;
};

} // namespace corvantile
