/*
 * Gives typed access to the fields of a JSON object and refuses a bad field through
 * failValidation, with its key in the error location. The optional reads do the work: they look
 * the key up through _value and check its type. The required reads call them and turn an empty
 * result into the "missing" error, so both kinds apply the same type rules.
 */
#include "request_body.h"

#include "api_error.h"

#include <cmath>

namespace devserver {

std::string trimmed(const std::string &text)
{
    const auto begin = text.find_first_not_of(" \t\r\n\f\v");
    // Empty or all-blank text stops here; passing npos on to substr would throw.
    if (begin == std::string::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(begin, end - begin + 1);
}

RequestBody::RequestBody(Json object)
    : _object(std::move(object))
{ }

bool RequestBody::has(const std::string &key) const
{
    return _object.contains(key);
}

// Gives null for a missing key and for a JSON null alike. The pointer leads into _object, so it
// must not outlive this body.
const Json *RequestBody::_value(const std::string &key) const
{
    const auto it = _object.find(key);
    if (it == _object.end() || it->is_null())
        return nullptr;
    return &*it;
}

void RequestBody::_missing(const std::string &key) const
{
    failValidation("الحقل \"" + key + "\" مطلوب", {"body", key}, "missing");
}

void RequestBody::_wrongType(const std::string &key, const char *expected) const
{
    failValidation("قيمة الحقل \"" + key + "\" غير صالحة: " + expected, {"body", key}, "type_error");
}

std::string RequestBody::text(const std::string &key) const
{
    if (auto value = optText(key))
        return *value;
    // No return follows because _missing never comes back.
    _missing(key);
}

std::optional<std::string> RequestBody::optText(const std::string &key) const
{
    const Json *value = _value(key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        _wrongType(key, "نص");
    return value->get<std::string>();
}

std::string RequestBody::nonBlankText(const std::string &key) const
{
    // A missing key fails inside text() as "missing"; a blank one fails below as
    // "string_too_short".
    std::string value = trimmed(text(key));
    if (value.empty())
        failValidation("الحقل \"" + key + "\" لا يمكن أن يكون فارغاً", {"body", key}, "string_too_short");
    return value;
}

double RequestBody::number(const std::string &key) const
{
    if (auto value = optNumber(key))
        return *value;
    _missing(key);
}

std::optional<double> RequestBody::optNumber(const std::string &key) const
{
    const Json *value = _value(key);
    if (!value)
        return std::nullopt;
    if (!value->is_number() || !std::isfinite(value->get<double>()))
        _wrongType(key, "رقم");
    return value->get<double>();
}

std::int64_t RequestBody::integer(const std::string &key) const
{
    if (auto value = optInteger(key))
        return *value;
    _missing(key);
}

std::optional<std::int64_t> RequestBody::optInteger(const std::string &key) const
{
    const Json *value = _value(key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    if (value->is_number_float()) {
        const double real = value->get<double>();
        // Accepts 5.0 as 5 and refuses 5.5. The limit of 9e15 lies below 2^53, up to which a
        // double holds every whole number exactly, and keeps the cast in range.
        if (std::isfinite(real) && std::trunc(real) == real && std::fabs(real) < 9e15)
            return static_cast<std::int64_t>(real);
    }
    _wrongType(key, "عدد صحيح");
}

bool RequestBody::boolean(const std::string &key) const
{
    if (auto value = optBoolean(key))
        return *value;
    _missing(key);
}

std::optional<bool> RequestBody::optBoolean(const std::string &key) const
{
    const Json *value = _value(key);
    if (!value)
        return std::nullopt;
    // Only JSON true and false pass; 1, 0 and "true" are type errors.
    if (!value->is_boolean())
        _wrongType(key, "قيمة منطقية");
    return value->get<bool>();
}

} // namespace devserver
