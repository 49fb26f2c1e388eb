/*
 * Decodes JSON text and reads typed fields out of the result. Decoding checks the nesting depth
 * before the library builds any value, and parse turns library errors into ApiParseError. The
 * field readers all start from find, which makes missing and null the same case, and then either
 * convert the value or check its type. Readers that insist on a type report a mismatch through
 * throwTypeError.
 */
#include "core/json_reader.h"

#include "platform/json_depth.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace corvantile::json {

namespace {

QString invalidAnswer()
{
    return QCoreApplication::translate("ServerFailures", "استجابة غير صالحة من الخادم");
}

// Expects a value already known to be a number. Integers skip the path through double, which is
// exact only up to 2^53 and would alter larger ids.
qint64 toWhole(const Json &value, std::string_view key)
{
    if (value.is_number_integer()) {
        // An unsigned value above the signed maximum would turn negative in the conversion:
        // 9223372036854775808 would read as -9223372036854775808.
        if (value.is_number_unsigned()
            && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            throwTypeError(key, "range");
        return value.get<qint64>();
    }
    // 2.9 gives 2 and -2.9 gives -2. The range test is written as a negation so that NaN, which
    // fails both comparisons, is refused as well; casting a double that does not fit is undefined.
    const double real = std::trunc(value.get<double>());
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (!(real >= -9223372036854775808.0 && real < 9223372036854775808.0))
        throwTypeError(key, "range");
    return static_cast<qint64>(real);
}

static_assert(kMaxDepth == platform::kMaxJsonDepth, "answers and stored files share one depth limit");

bool tooDeep(std::string_view utf8)
{
    return platform::jsonNestedDeeperThan(utf8, kMaxDepth);
}

} // namespace

// expected is an internal word that selects the wording, not text for the user. A word without a
// branch, such as "range", gets the out-of-bounds wording, so a new kind needs its own branch
// here.
void throwTypeError(std::string_view key, const char *expected)
{
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    const std::string_view kind(expected);
    QString what;
    if (kind == "number")
        what = QCoreApplication::translate("ServerFailures", "يجب أن يكون رقماً");
    else if (kind == "list")
        what = QCoreApplication::translate("ServerFailures", "يجب أن يكون قائمة");
    else if (kind == "boolean")
        what = QCoreApplication::translate("ServerFailures", "يجب أن يكون قيمة منطقية");
    else if (kind == "object")
        what = QCoreApplication::translate("ServerFailures", "يجب أن يكون كائناً");
    else if (kind == "element-object")
        what = QCoreApplication::translate("ServerFailures", "يجب أن تكون عناصره كائنات");
    else
        what = QCoreApplication::translate("ServerFailures", "خارج المدى المقبول");
    // One arg call with three texts fills all the places in a single pass, so a key that itself
    // contains "%1" is not substituted again.
    throw ApiParseError(
        QCoreApplication::translate("ServerFailures", "%1: الحقل \"%2\" %3").arg(invalidAnswer(), name, what));
}

Json parse(std::string_view utf8)
{
    // Copying, printing and comparing a value recurse once per level: a hostile nesting must not reach them.
    if (tooDeep(utf8))
        throw ApiParseError(
            QCoreApplication::translate("ServerFailures", "%1: تداخل أعمق من المسموح").arg(invalidAnswer()));
    try {
        return Json::parse(utf8.begin(), utf8.end());
    } catch (const Json::exception &error) {
        throw ApiParseError(invalidAnswer() + u": "_s + QString::fromUtf8(error.what()));
    }
}

Json parseOrDiscarded(std::string_view utf8)
{
    // The library returns a discarded value too when its exceptions are off, so callers need one
    // is_discarded() test for both excessive depth and bad syntax.
    if (tooDeep(utf8))
        return Json(Json::value_t::discarded);
    return Json::parse(utf8.begin(), utf8.end(), nullptr, false);
}

Json parseObject(std::string_view utf8)
{
    Json value = parse(utf8);
    requireObject(value);
    return value;
}

void requireObject(const Json &value)
{
    if (!value.is_object())
        throw ApiParseError(
            QCoreApplication::translate("ServerFailures", "%1: المتوقع كائن JSON").arg(invalidAnswer()));
}

// The pointer leads into obj: it must not outlive obj, and adding a member to an ordered_json may
// move its members and leave the pointer dangling.
const Json *find(const Json &obj, std::string_view key)
{
    if (!obj.is_object())
        return nullptr;
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString textForm(const Json &value)
{
    // Strings are taken directly because dump would add quotes and escapes.
    if (value.is_string()) {
        const auto &s = value.get_ref<const std::string &>();
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    // Without this a null would print as the word "null".
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

QString text(const Json &obj, std::string_view key, const QString &fallback)
{
    // Only a missing or null member takes the fallback; an empty string in the answer stays empty.
    const Json *value = find(obj, key);
    return value ? textForm(*value) : fallback;
}

std::optional<QString> optText(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    if (!value)
        return std::nullopt;
    return textForm(*value);
}

std::optional<QString> optTrimmedText(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    if (!value)
        return std::nullopt;
    QString result = textForm(*value).trimmed();
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

std::optional<double> optNumber(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        throwTypeError(key, "number");
    return value->get<double>();
}

// The fallback does not cover a wrong type: the string "12" still throws.
double number(const Json &obj, std::string_view key, double fallback)
{
    return optNumber(obj, key).value_or(fallback);
}

std::optional<qint64> optInteger(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    if (!value)
        return std::nullopt;
    // toWhole relies on this check; without it, a string would raise the library's own exception,
    // not an ApiParseError.
    if (!value->is_number())
        throwTypeError(key, "number");
    return toWhole(*value, key);
}

qint64 integer(const Json &obj, std::string_view key, qint64 fallback)
{
    return optInteger(obj, key).value_or(fallback);
}

bool boolean(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    // A wrong type never throws here: the number 1 and the string "true" both read as false.
    return value && value->is_boolean() && value->get<bool>();
}

bool trueUnlessFalse(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    // Wrong types lean the other way here: 0 and the string "false" both read as true.
    return !(value && value->is_boolean() && !value->get<bool>());
}

std::optional<bool> optBoolean(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        throwTypeError(key, "boolean");
    return value->get<bool>();
}

const Json *optArray(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    if (value && !value->is_array())
        throwTypeError(key, "list");
    return value;
}

const Json *optObject(const Json &obj, std::string_view key)
{
    const Json *value = find(obj, key);
    if (value && !value->is_object())
        throwTypeError(key, "object");
    return value;
}

// Dropping nulls shifts later positions: [1, null, "a"] gives "1" and "a", so an index here need
// not match the one in the answer.
QStringList textList(const Json &obj, std::string_view key)
{
    QStringList result;
    if (const Json *array = optArray(obj, key)) {
        for (const Json &element : *array) {
            if (!element.is_null())
                result.append(textForm(element));
        }
    }
    return result;
}

} // namespace corvantile::json
