#pragma once

#include "core/json_reader.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One branch of the organisation. Read from the server (fromApi) or from the on-disk cache (fromJson), whose
// form keeps identity, counts and geofence and drops the attendance modes and terminal limits.
struct BranchItem
{
    static inline const QString kDefaultEmployeesMode = u"mobile"_s;
    static inline const QString kDefaultDelegatesMode = u"hybrid"_s;
    static inline const QString kDefaultBranchAdminsMode = u"mobile"_s;

    QString id;
    QString name;
    QString address;
    qint64 employees = 0;
    bool active = false;
    bool isMain = false;
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<double> radiusMeters;
    QString employeesAttendanceMode = kDefaultEmployeesMode;
    QString delegatesAttendanceMode = kDefaultDelegatesMode;
    QString branchAdminsAttendanceMode = kDefaultBranchAdminsMode;
    qint64 terminalPunchMinGapMinutes = 0; // 0: no limit
    qint64 terminalCheckInWindowMinutes = 0; // 0: no limit
    qint64 terminalCheckOutWindowMinutes = 0; // 0: no limit

    struct Changes
    {
        std::optional<bool> isMain = std::nullopt;
        std::optional<QString> employeesAttendanceMode = std::nullopt;
        std::optional<QString> delegatesAttendanceMode = std::nullopt;
        std::optional<QString> branchAdminsAttendanceMode = std::nullopt;
    };

    bool operator==(const BranchItem &) const = default;

    // Server form; throws ApiParseError when a number field holds something else.
    [[nodiscard]] static BranchItem fromApi(const json::Json &obj);
    // Cache form.
    [[nodiscard]] static BranchItem fromJson(const json::Json &obj);
    [[nodiscard]] json::Json toJson() const;
    [[nodiscard]] BranchItem copyWith(const Changes &changes) const;

    // The cache text stored under "branches_data".
    [[nodiscard]] static QString encodeList(const QList<BranchItem> &branches);
    // The list read back from the cache text; any fault anywhere gives an empty list.
    [[nodiscard]] static QList<BranchItem> listFromStorage(const std::optional<QString> &text);
};

} // namespace corvantile
