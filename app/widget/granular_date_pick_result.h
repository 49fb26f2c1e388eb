#pragma once

#include <optional>

namespace corvantile {

// Answer of the granular date picker: a year with an optional month and day, or the order to clear the filter.
struct GranularDatePickResult
{
    bool cleared = false;
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;

    [[nodiscard]] static GranularDatePickResult chosen(int year, std::optional<int> month, std::optional<int> day)
    {
        return GranularDatePickResult {false, year, month, day};
    }
    [[nodiscard]] static GranularDatePickResult clearOrder()
    {
        return GranularDatePickResult {true, std::nullopt, std::nullopt, std::nullopt};
    }

    friend bool operator==(const GranularDatePickResult &, const GranularDatePickResult &) = default;
};

} // namespace corvantile
