#pragma once

#include <string>
#include <string_view>

namespace devserver::crypto {

std::string randomBytes(std::size_t count);
std::string base64UrlEncode(std::string_view bytes);
// Accepts padded and unpadded input; false on any character outside the alphabet.
bool base64UrlDecode(std::string_view text, std::string &bytes);
std::string hmacSha256(std::string_view key, std::string_view message);
bool constantTimeEquals(std::string_view a, std::string_view b);

// A random id in the 8-4-4-4-12 hex form.
std::string newId();
// A random id of 24 lower-case hex digits: tasks, whose id the finance reasons quote.
std::string newTaskId();

// "pbkdf2_sha256$<iterations>$<salt>$<hash>" with a 16-byte random salt and a 32-byte PBKDF2-HMAC-SHA256 key.
std::string hashPassword(std::string_view password, int iterations);
bool verifyPassword(std::string_view password, const std::string &stored);

} // namespace devserver::crypto
