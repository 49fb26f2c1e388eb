#pragma once

#include "core/civil_date.h"
#include "core/civil_date_time.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <utility>

namespace corvantile {

// The organisation's wall clock ("Asia/Baghdad"), whatever the computer's own zone. Every "now" comes from
// platform::Clock; every result is either a UTC instant or a zone-less civil value.
class OrganizationTimezone final
{
public:
    OrganizationTimezone() = delete;

    [[nodiscard]] static const QTimeZone &zone();

    [[nodiscard]] static QDateTime orgNowUtc();
    [[nodiscard]] static QDateTime nowInstant();
    [[nodiscard]] static CivilDate orgTodayDateOnly();
    [[nodiscard]] static CivilDate dateOnlyOrg(const QDateTime &instant);
    // Seconds and smaller parts are dropped.
    [[nodiscard]] static CivilDateTime utcToOrgWallNaive(const QDateTime &instant);
    // The instant at which the organisation's clock shows date and time.
    [[nodiscard]] static QDateTime wallToUtc(const CivilDate &date, QTime time);
    // The organisation's date and time 60 seconds from now (default of pickers for something in the future).
    [[nodiscard]] static std::pair<CivilDate, QTime> orgDateTimeAfterNowUtc();

    // "2025-03-01T06:30:00.000Z"; three more digits only when the microseconds are not zero.
    [[nodiscard]] static QString instantToApiIso(const QDateTime &instant);
    [[nodiscard]] static QString instantToApiIso(platform::Clock::TimePoint instant);
};

} // namespace corvantile
