/*
 * Reads ISO date and instant texts into time points and works out the organisation's days and
 * months from them. parseInstant is the way in for text, and wire::isoUtc gives the single UTC
 * form in which instants are stored and compared. Adding wire::kOrgUtcOffset moves an instant to
 * the organisation's clock to find its day; subtracting it turns a local midnight back into a UTC
 * bound. Bad input gives nothing, or false, rather than an error.
 */
#include "org_calendar.h"

#include "wire.h"

#include <cstdio>
#include <regex>

namespace devserver::calendar {

namespace {

using namespace std::chrono;

std::string dateText(year_month_day date)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

} // namespace

std::optional<Instant> parseInstant(const std::string &text)
{
    static const std::regex pattern(
        R"((\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?(Z|[+-]\d{2}:?\d{2})?)?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return std::nullopt;
    const year_month_day date {year {std::stoi(match[1])}, month {static_cast<unsigned>(std::stoi(match[2]))},
        day {static_cast<unsigned>(std::stoi(match[3]))}};
    // The pattern checks digits only, so 2023-02-30 gets this far and is turned down here.
    if (!date.ok())
        return std::nullopt;
    Instant instant = sys_days {date};
    if (match[4].matched) {
        const int h = std::stoi(match[4]);
        const int m = std::stoi(match[5]);
        const int s = match[6].matched ? std::stoi(match[6]) : 0;
        if (h > 23 || m > 59 || s > 59)
            return std::nullopt;
        instant += hours {h} + minutes {m} + seconds {s};
        if (match[7].matched) {
            std::string fraction = match[7].str();
            // Pads or cuts the fraction to six digits so that it reads as microseconds: "5"
            // becomes 500000 and "123456789" becomes 123456.
            fraction.resize(6, '0');
            instant += microseconds {std::stoi(fraction)};
        }
        if (match[8].matched && match[8].str() != "Z") {
            const std::string zone = match[8].str();
            const int sign = zone[0] == '-' ? -1 : 1;
            const std::string digits = std::regex_replace(zone.substr(1), std::regex(":"), "");
            const int offsetMinutes = std::stoi(digits.substr(0, 2)) * 60 + std::stoi(digits.substr(2, 2));
            // A zone ahead of UTC is subtracted: 10:00+03:00 gives 180 minutes and so 07:00 UTC.
            instant -= minutes {sign * offsetMinutes};
        }
    }
    return instant;
}

std::optional<std::string> normalizedInstant(const std::string &text)
{
    const auto instant = parseInstant(text);
    if (!instant)
        return std::nullopt;
    return wire::isoUtc(*instant);
}

std::string orgDateOf(Instant instant)
{
    return dateText(year_month_day {floor<days>(instant + wire::kOrgUtcOffset)});
}

bool OrgMonth::contains(const std::string &isoInstant) const
{
    const auto instant = parseInstant(isoInstant);
    if (!instant)
        return false;
    const std::string stored = wire::isoUtc(*instant);
    // Comparing texts gives the order in time because both sides were written by isoUtc.
    return stored >= startIso && stored < endIso;
}

std::optional<OrgMonth> orgMonth(int y, int m)
{
    if (y < 1900 || y > 9999 || m < 1 || m > 12)
        return std::nullopt;
    const year_month first {year {y}, month {static_cast<unsigned>(m)}};
    const year_month next = first + months {1};
    OrgMonth result;
    result.year = y;
    result.month = m;
    const sys_days firstDay {first / 1};
    const sys_days nextFirstDay {next / 1};
    // Counting from one first day to the next covers leap years: February 2024 gives 29.
    result.days = static_cast<int>((nextFirstDay - firstDay).count());
    result.startIso = wire::isoUtc(firstDay - wire::kOrgUtcOffset);
    result.endIso = wire::isoUtc(nextFirstDay - wire::kOrgUtcOffset);
    result.firstDate = dateText(year_month_day {firstDay});
    result.lastDate = dateText(year_month_day {nextFirstDay - days {1}});
    return result;
}

std::optional<std::string> nextDate(const std::string &date)
{
    const auto instant = parseInstant(date);
    // The length test refuses a date with a time, which parseInstant alone would accept.
    if (!instant || date.size() != 10)
        return std::nullopt;
    return dateText(year_month_day {floor<days>(*instant) + days {1}});
}

} // namespace devserver::calendar
