#pragma once

#include "database.h"

#include <string_view>

namespace devserver {

inline constexpr std::size_t kMaxNameLength = 200; // names and titles, in characters
inline constexpr std::size_t kMaxNoteLength = 2000; // notes, reasons, descriptions, bodies and any other text
inline constexpr std::size_t kMaxAddressLength = 500;
inline constexpr std::size_t kMaxCodeLength = 32; // employee and serial numbers, codes, phones
inline constexpr std::size_t kMaxNetworkAddressLength = 64; // an IPv6 address in brackets with its port fits
inline constexpr std::size_t kMaxPasswordLength = 128;
inline constexpr std::size_t kMaxEmailLength = 254;
inline constexpr double kMaxNumberMagnitude = 1e12;

// 422 naming the field when a request body holds what no record may store: a name or title longer than
// kMaxNameLength, an address longer than kMaxAddressLength, a number, code or phone longer than kMaxCodeLength, a
// network address longer than kMaxNetworkAddressLength, a password longer than kMaxPasswordLength, an e-mail
// longer than kMaxEmailLength, any other
// text longer than kMaxNoteLength (photos sent as "..._base64" excepted), a name, number or code made only of
// invisible characters, or a number that is not finite or whose magnitude exceeds kMaxNumberMagnitude. Nested
// objects are checked by the same keys. The body's depth is already bounded.
void checkBodyLimits(const Json &body);

// True when the UTF-8 text has characters but all of them are white space or invisible (zero-width, joiners,
// direction marks, non-breaking spaces).
[[nodiscard]] bool onlyInvisible(std::string_view utf8);

// An e-mail address to sign in with: one "@" between a name and a dotted domain, at most kMaxEmailLength bytes,
// nothing blank, invisible or a control character anywhere.
[[nodiscard]] bool looksLikeEmail(std::string_view text);

} // namespace devserver
