#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace devserver::calendar {

using Instant = std::chrono::system_clock::time_point;

// An ISO-8601 instant text: "yyyy-MM-dd", or a date, "T" (or a blank), HH:mm[:ss[.fraction]] and an optional
// "Z" or ±HH:mm / ±HHmm. A text without a zone is UTC; a bare date is UTC midnight.
std::optional<Instant> parseInstant(const std::string &text);
// The same instant written the one way the server stores and sends instants.
std::optional<std::string> normalizedInstant(const std::string &text);

// "yyyy-MM-dd" of the organisation's calendar day of an instant.
std::string orgDateOf(Instant instant);

// A civil month of the organisation with its UTC bounds as stored texts: start inclusive, end exclusive.
struct OrgMonth
{
    int year = 0;
    int month = 0;
    int days = 0;
    std::string startIso;
    std::string endIso;
    std::string firstDate; // yyyy-MM-dd
    std::string lastDate;

    [[nodiscard]] bool contains(const std::string &isoInstant) const;
};

// Nothing when the year or month is out of range.
std::optional<OrgMonth> orgMonth(int year, int month);

// "yyyy-MM-dd" of the day after a date; nothing when the text is not a date.
std::optional<std::string> nextDate(const std::string &date);

} // namespace devserver::calendar
