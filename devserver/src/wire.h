#pragma once

#include "database.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace devserver::wire {

// The content type of every JSON answer. With the charset named, cpp-httplib leaves the body uncompressed;
// bare "application/json" would be brotli-compressed at its slowest setting for any client that offers "br"
// (Qt does), which costs far more than the request itself on a local server.
inline constexpr const char *kJsonContentType = "application/json; charset=utf-8";

// Instants always go out as UTC with milliseconds and "Z": 2026-05-01T06:30:00.000Z
std::string isoUtc(std::chrono::system_clock::time_point instant);

// The organisation's calendar: Asia/Baghdad, UTC+3 all year.
inline constexpr std::chrono::hours kOrgUtcOffset {3};
// The UTC instant of an organisation wall time: date "yyyy-MM-dd", time "HH:mm".
std::string isoFromOrgWall(const std::string &date, const std::string &time);
// Weekday of an organisation date, 1..7 with 7 = Sunday.
int weekdayOf(const std::string &date);

bool isDate(const std::string &text); // yyyy-MM-dd and a real calendar day
bool isTimeOfDay(const std::string &text); // HH:mm, 00:00..23:59

// 0/1 columns as JSON booleans.
inline bool flag(const Json &row, const char *column)
{
    const Json &value = row.at(column);
    return value.is_number() && value.get<double>() != 0;
}

struct PageRequest
{
    int page = 1;
    int limit = 20;
    [[nodiscard]] std::int64_t offset() const { return static_cast<std::int64_t>(page - 1) * limit; }
};

// {"items", "page", "limit", "total", "pages"}
Json pageJson(Json items, const PageRequest &page, std::int64_t total);

} // namespace devserver::wire
