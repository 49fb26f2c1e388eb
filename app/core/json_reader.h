#pragma once

// Field readers that every record's fromApi uses: lenient about missing values, strict about types.
//   - a missing key or a JSON null gives the field's default;
//   - text fields take the text form of any value (12 -> "12", 12.5 -> "12.5", true -> "true");
//   - number fields take a JSON number or null; any other type throws ApiParseError naming the key;
//   - a fraction read into a whole-number field is truncated toward zero;
//   - booleans are true only for JSON true (trueUnlessFalse for the opposite default).
// Example:
//   BranchItem item;
//   item.id = json::text(obj, "id");
//   item.employees = json::integer(obj, "employee_count");
//   item.lat = json::optNumber(obj, "latitude");
//   auto rows = json::objectList<Row>(obj, "items", &Row::fromApi);

#include "core/api_exception.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace corvantile::json {

using Json = nlohmann::ordered_json;

enum class SkipNonObjects { No, Yes };

// Deepest nesting of arrays and objects an answer may have.
inline constexpr int kMaxDepth = 64;

// Decodes a UTF-8 text; invalid JSON and nesting deeper than kMaxDepth throw ApiParseError.
[[nodiscard]] Json parse(std::string_view utf8);
// As parse, but a discarded value in place of the error.
[[nodiscard]] Json parseOrDiscarded(std::string_view utf8);
// As parse, and the top level must be an object.
[[nodiscard]] Json parseObject(std::string_view utf8);
// Throws ApiParseError unless value is an object.
void requireObject(const Json &value);

// The member under key, or nullptr when it is missing or null (or obj is not an object).
[[nodiscard]] const Json *find(const Json &obj, std::string_view key);

// The text form of a value: a text as it is, numbers and booleans printed, lists and objects as compact JSON.
[[nodiscard]] QString textForm(const Json &value);

[[nodiscard]] QString text(const Json &obj, std::string_view key, const QString &fallback = {});
[[nodiscard]] std::optional<QString> optText(const Json &obj, std::string_view key);
// Text form trimmed; a blank result counts as missing.
[[nodiscard]] std::optional<QString> optTrimmedText(const Json &obj, std::string_view key);

[[nodiscard]] double number(const Json &obj, std::string_view key, double fallback = 0);
[[nodiscard]] std::optional<double> optNumber(const Json &obj, std::string_view key);
[[nodiscard]] qint64 integer(const Json &obj, std::string_view key, qint64 fallback = 0);
[[nodiscard]] std::optional<qint64> optInteger(const Json &obj, std::string_view key);

[[nodiscard]] bool boolean(const Json &obj, std::string_view key);
[[nodiscard]] bool trueUnlessFalse(const Json &obj, std::string_view key);
// A field that must be a boolean or null: missing or null gives nothing, any other type throws.
[[nodiscard]] std::optional<bool> optBoolean(const Json &obj, std::string_view key);

// A list of text forms; missing or null gives an empty list, null elements are left out, a non-list throws.
[[nodiscard]] QStringList textList(const Json &obj, std::string_view key);

// The array under key (missing or null gives nullptr); any other type throws.
[[nodiscard]] const Json *optArray(const Json &obj, std::string_view key);
// The object under key (missing or null gives nullptr); any other type throws.
[[nodiscard]] const Json *optObject(const Json &obj, std::string_view key);

[[noreturn]] void throwTypeError(std::string_view key, const char *expected);

// Each element read by `read`; an element that is not an object throws unless skip is Yes.
template <typename T, typename Read>
[[nodiscard]] QList<T> objectList(
    const Json &obj, std::string_view key, Read &&read, SkipNonObjects skip = SkipNonObjects::No)
{
    QList<T> result;
    const Json *array = optArray(obj, key);
    if (!array)
        return result;
    result.reserve(static_cast<qsizetype>(array->size()));
    for (const Json &element : *array) {
        if (!element.is_object()) {
            if (skip == SkipNonObjects::Yes)
                continue;
            throwTypeError(key, "element-object");
        }
        result.append(std::invoke(read, element));
    }
    return result;
}

} // namespace corvantile::json
