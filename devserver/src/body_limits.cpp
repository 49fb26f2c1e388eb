/*
 * Walks a JSON request body and stops at the first value that breaks a size, content or range
 * rule. checkBodyLimits hands each top-level pair to checkValue, which recurses through arrays and
 * objects and passes strings to checkText and numbers to checkNumber. The rule for a string comes
 * from its key alone: kindOf sorts the key into a TextKind and limitOf turns that into a length.
 * Lengths and invisible characters are judged on code points from forEachCodePoint, which
 * onlyInvisible and looksLikeEmail share. No state is kept between calls.
 */
#include "body_limits.h"

#include "api_error.h"

#include <cmath>
#include <string>

namespace devserver {

namespace {

enum class TextKind { Other, Name, Note, Address, Code, NetworkAddress, Password, Email, Encoded };

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Matches a whole word or a word after an underscore, so "note" and "cancel_reason" count but
// "footnote" does not. The size test keeps the index of the preceding character from going below
// zero.
bool isNoteKey(std::string_view key)
{
    for (const std::string_view word : {"note", "notes", "reason", "description", "body", "message"})
        if (key == word
            || (endsWith(key, word) && key.size() > word.size() && key[key.size() - word.size() - 1] == '_'))
            return true;
    return false;
}

// The first match wins, so the order of the tests is part of the rule. "full_name" gives Name and
// "phone_number" gives Code through its "_number" ending. The comparison is case-sensitive.
TextKind kindOf(std::string_view key)
{
    if (key == "name" || key == "title" || endsWith(key, "_name") || endsWith(key, "_title"))
        return TextKind::Name;
    if (isNoteKey(key))
        return TextKind::Note;
    if (key == "address" || endsWith(key, "_address"))
        return TextKind::Address;
    if (key == "code" || endsWith(key, "_code") || endsWith(key, "_number") || key == "phone"
        || endsWith(key, "_phone"))
        return TextKind::Code;
    if (key == "ip" || endsWith(key, "_ip"))
        return TextKind::NetworkAddress;
    if (key == "password" || endsWith(key, "_password"))
        return TextKind::Password;
    if (key == "email" || endsWith(key, "_email"))
        return TextKind::Email;
    // Photos sent as text: bounded by the body size and checked as images.
    if (endsWith(key, "_base64"))
        return TextKind::Encoded;
    return TextKind::Other;
}

// Note and Other share the default limit, so a key that kindOf does not know still has a bound.
// Encoded would land there too, but checkText returns before asking.
std::size_t limitOf(TextKind kind)
{
    switch (kind) {
    case TextKind::Name:
        return kMaxNameLength;
    case TextKind::Address:
        return kMaxAddressLength;
    case TextKind::Code:
        return kMaxCodeLength;
    case TextKind::NetworkAddress:
        return kMaxNetworkAddressLength;
    case TextKind::Password:
        return kMaxPasswordLength;
    case TextKind::Email:
        return kMaxEmailLength;
    default:
        return kMaxNoteLength;
    }
}

// Decoded code points of text the JSON parser already checked as UTF-8.
template <typename Visit> void forEachCodePoint(std::string_view utf8, Visit &&visit)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length, which holds only for valid UTF-8. For E2 80 8B the
        // length is 3, the lead leaves 2, and two shifts by six bits give U+200B.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1FU : length == 3 ? lead & 0x0FU : lead & 0x07U;
        // The second bound stops a sequence cut off at the end from reading past the text.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
        visit(cp);
        i += length;
    }
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    forEachCodePoint(utf8, [&count](char32_t) { ++count; });
    return count;
}

bool isWhiteSpace(char32_t cp)
{
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680
        || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F
        || cp == 0x3000;
}

bool isInvisible(char32_t cp)
{
    return cp == 0xAD || cp == 0x034F || cp == 0x061C || cp == 0x115F || cp == 0x1160 || cp == 0x180E
        || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F)
        || cp == 0x3164 || cp == 0xFEFF || cp == 0xFFA0 || (cp >= 0xFE00 && cp <= 0xFE0F);
}

// The limit counts code points, so 200 two-byte Arabic letters still fit a name although they take
// 400 bytes. The error carries the innermost key, not the full path to a nested field.
void checkText(const std::string &key, const std::string &text)
{
    const TextKind kind = kindOf(key);
    if (kind == TextKind::Encoded)
        return;
    const std::size_t limit = limitOf(kind);
    if (characterCount(text) > limit)
        failValidation(
            "الحقل \"" + key + "\" أطول من " + std::to_string(limit) + " حرف", {"body", key}, "string_too_long");
    if ((kind == TextKind::Name || kind == TextKind::Code) && onlyInvisible(text))
        failValidation("الحقل \"" + key + "\" لا يمكن أن يتكون من أحرف غير مرئية فقط", {"body", key}, "value_error");
}

void checkNumber(const std::string &key, const Json &value)
{
    const double number = value.get<double>();
    // The finite test is needed on its own because a NaN compares false with the limit and would
    // pass. A magnitude of exactly 1e12 is accepted.
    if (!std::isfinite(number) || std::fabs(number) > kMaxNumberMagnitude)
        failValidation("قيمة الحقل \"" + key + "\" خارج المدى المسموح", {"body", key}, "value_error");
}

// Array elements inherit the key of their array, so each string in "notes" gets the note limit,
// while object members are judged by their own keys. Booleans and nulls pass unchecked.
void checkValue(const std::string &key, const Json &value)
{
    if (value.is_string())
        checkText(key, value.get_ref<const std::string &>());
    else if (value.is_number())
        checkNumber(key, value);
    else if (value.is_array())
        for (const Json &element : value)
            checkValue(key, element);
    else if (value.is_object())
        for (const auto &[member, memberValue] : value.items())
            checkValue(member, memberValue);
}

} // namespace

bool onlyInvisible(std::string_view utf8)
{
    // Stays true for empty text, which therefore returns false. Three plain spaces also return
    // false, a lone U+00A0 returns true, and "a" followed by U+200B returns false because of the
    // letter.
    bool asciiBlank = true;
    bool visible = false;
    forEachCodePoint(utf8, [&](char32_t cp) {
        if (cp > 0x7F)
            asciiBlank = false;
        if (!isWhiteSpace(cp) && !isInvisible(cp))
            visible = true;
    });
    // Plain blanks keep their own handling (an optional field cleared, a required one "empty").
    return !visible && !asciiBlank;
}

bool looksLikeEmail(std::string_view text)
{
    const auto at = text.find('@');
    if (text.size() > kMaxEmailLength || at == 0 || at == std::string_view::npos || text.find('@', at + 1) != text.npos)
        return false;
    const std::string_view domain = text.substr(at + 1);
    const auto dot = domain.find('.');
    if (dot == 0 || dot == std::string_view::npos || domain.back() == '.')
        return false;
    bool clean = true;
    forEachCodePoint(text, [&clean](char32_t cp) {
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || isWhiteSpace(cp) || isInvisible(cp))
            clean = false;
    });
    return clean;
}

void checkBodyLimits(const Json &body)
{
    for (const auto &[key, value] : body.items())
        checkValue(key, value);
}

} // namespace devserver
