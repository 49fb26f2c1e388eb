/*
 * Converts between calendar text and instants and wraps lists as pages. Dates enter through
 * parseDate(), which isDate(), weekdayOf() and isoFromOrgWall() share. Bad input throws nothing:
 * it gives false, 0 or an empty string, which callers have to check for.
 */
#include "wire.h"

#include <cstdio>
#include <regex>

namespace devserver::wire {

namespace {

using namespace std::chrono;

bool parseDate(const std::string &text, year_month_day &date)
{
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    // The scan alone accepts one-digit fields, so the hyphens are checked by position: "2025-1-15
    // " has ten characters but no hyphen at 7. ok() then refuses days such as 2025-02-30.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3 || text[4] != '-'
        || text[7] != '-')
        return false;
    date = year_month_day {year {y}, month {m}, day {d}};
    return date.ok();
}

} // namespace

std::string isoUtc(system_clock::time_point instant)
{
    // Rounding down keeps the time of day non-negative before 1970: one millisecond before the
    // epoch is 1969-12-31T23:59:59.999Z.
    const auto millis = floor<milliseconds>(instant);
    const auto dayPoint = floor<days>(millis);
    const year_month_day date {dayPoint};
    const hh_mm_ss time {millis - dayPoint};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
        static_cast<int>(time.subseconds().count()));
    return buffer;
}

std::string isoFromOrgWall(const std::string &date, const std::string &time)
{
    year_month_day ymd {};
    if (!parseDate(date, ymd) || !isTimeOfDay(time))
        return {};
    const auto minutesOfDay = minutes {std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2))};
    // 2026-05-01 at 01:30 is minute 90 of the day; three hours earlier gives
    // 2026-04-30T22:30:00.000Z.
    return isoUtc(sys_days {ymd} + minutesOfDay - kOrgUtcOffset);
}

int weekdayOf(const std::string &date)
{
    year_month_day ymd {};
    if (!parseDate(date, ymd))
        return 0;
    const unsigned weekday = std::chrono::weekday {sys_days {ymd}}.c_encoding(); // 0 = Sunday
    return weekday == 0 ? 7 : static_cast<int>(weekday);
}

bool isDate(const std::string &text)
{
    year_month_day ymd {};
    return parseDate(text, ymd);
}

bool isTimeOfDay(const std::string &text)
{
    static const std::regex pattern(R"(([01][0-9]|2[0-3]):[0-5][0-9])");
    return std::regex_match(text, pattern);
}

Json pageJson(Json items, const PageRequest &page, std::int64_t total)
{
    Json result = Json::object();
    result["items"] = std::move(items);
    result["page"] = page.page;
    result["limit"] = page.limit;
    result["total"] = total;
    // Rounds up: 41 items at 20 a page give 60 / 20 = 3 pages, and 40 give 59 / 20 = 2. The limit
    // must not be 0 when there are items.
    result["pages"] = total == 0 ? 0 : (total + page.limit - 1) / page.limit;
    return result;
}

} // namespace devserver::wire
