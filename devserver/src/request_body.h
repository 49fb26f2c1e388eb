#pragma once

#include "database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

// A parsed JSON object body with typed field reads. Every failed read answers 422 naming the field.
// Required reads refuse a missing key and null; optional reads give nothing for both.
class RequestBody final
{
public:
    explicit RequestBody(Json object);

    [[nodiscard]] const Json &json() const { return _object; }
    // The key is present, also when its value is null.
    [[nodiscard]] bool has(const std::string &key) const;

    [[nodiscard]] std::string text(const std::string &key) const;
    [[nodiscard]] std::optional<std::string> optText(const std::string &key) const;
    // A text that is not blank after trimming; gives the trimmed text.
    [[nodiscard]] std::string nonBlankText(const std::string &key) const;
    [[nodiscard]] double number(const std::string &key) const;
    [[nodiscard]] std::optional<double> optNumber(const std::string &key) const;
    // A whole number (a JSON integer, or a real without fraction).
    [[nodiscard]] std::int64_t integer(const std::string &key) const;
    [[nodiscard]] std::optional<std::int64_t> optInteger(const std::string &key) const;
    [[nodiscard]] bool boolean(const std::string &key) const;
    [[nodiscard]] std::optional<bool> optBoolean(const std::string &key) const;

private:
    [[nodiscard]] const Json *_value(const std::string &key) const;
    [[noreturn]] void _missing(const std::string &key) const;
    [[noreturn]] void _wrongType(const std::string &key, const char *expected) const;

    Json _object;
};

std::string trimmed(const std::string &text);

} // namespace devserver
