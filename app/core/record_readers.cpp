/*
 * Looks up one field of a JSON object and converts it: the two lenient readers replace an unusable
 * value with a default, while the strict one throws on a wrong type.
 */
#include "core/record_readers.h"

#include <cmath>

namespace corvantile {

qint64 lenientWholeNumber(const json::Json &obj, std::string_view key, qint64 fallback)
{
    const json::Json *value = json::find(obj, key);
    if (value && value->is_number()) {
        const double real = value->get<double>();
        // 9.0e15 lies just under 2^53 (9007199254740992), so whole numbers that pass are exact in
        // a double and the cast below cannot overflow.
        if (!std::isfinite(real) || std::fabs(real) > 9.0e15)
            return fallback;
        return static_cast<qint64>(std::trunc(real));
    }
    bool ok = false;
    const qint64 parsed = (value ? json::textForm(*value) : QString()).trimmed().toLongLong(&ok);
    return ok ? parsed : fallback;
}

double lenientReal(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (value && value->is_number())
        return value->get<double>();
    bool ok = false;
    const double parsed = (value ? json::textForm(*value) : QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(parsed) ? parsed : 0;
}

bool strictBoolean(const json::Json &obj, std::string_view key, bool fallback)
{
    const json::Json *value = json::find(obj, key);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        json::throwTypeError(key, "boolean");
    return value->get<bool>();
}

} // namespace corvantile
