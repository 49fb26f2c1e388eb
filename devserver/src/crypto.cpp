/*
 * Wraps OpenSSL for random bytes, HMAC and password keys, and adds an unpadded, URL-form base64
 * that carries raw bytes as text. Stored passwords tie these together: hashing draws a salt,
 * derives a key and writes both with the iteration count into one string, and verifying splits
 * that string, decodes it and derives the key again to compare. The functions share no mutable
 * state, and a failing OpenSSL call throws instead of returning a value.
 */
#include "crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace devserver::crypto {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kHashScheme = "pbkdf2_sha256";
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// kAlphabet holds '-' and '_' at 62 and 63; '+' and '/' of standard base64 map to the same values,
// so the decoder takes both forms. Other characters give -1.
int alphabetIndex(char c)
{
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    const auto position = kAlphabet.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

std::string pbkdf2(std::string_view password, std::string_view salt, int iterations)
{
    std::string key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
            reinterpret_cast<const unsigned char *>(salt.data()), static_cast<int>(salt.size()), iterations,
            EVP_sha256(), kKeyBytes, reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return key;
}

} // namespace

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random bytes");
    return bytes;
}

std::string base64UrlEncode(std::string_view bytes)
{
    std::string out;
    // Four characters for three bytes, rounded up because no padding is written: a 16-byte salt
    // takes 22, a 32-byte key 43.
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16)
            | (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One leftover byte gives two characters and two bytes give three; the unused low bits are
    // zero.
    if (const auto rest = bytes.size() - i; rest > 0) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        if (rest == 2)
            out += kAlphabet[(n >> 6) & 63];
    }
    return out;
}

bool base64UrlDecode(std::string_view text, std::string &bytes)
{
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    // A lone last character holds 6 bits, too few for a byte. This failure leaves bytes untouched,
    // while a bad character further down leaves what was decoded before it.
    if (text.size() % 4 == 1)
        return false;
    bytes.clear();
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int value = alphabetIndex(c);
        if (value < 0)
            return false;
        // At most 12 low bits are still needed here, so older ones may fall off the top of the
        // unsigned value.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    return true;
}

std::string hmacSha256(std::string_view key, std::string_view message)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char *>(message.data()), message.size(), digest.data(), &length))
        throw std::runtime_error("HMAC failed");
    // The length is passed because the raw digest may contain zero bytes; SHA-256 fills 32 bytes
    // of the larger buffer.
    return {reinterpret_cast<const char *>(digest.data()), length};
}

bool constantTimeEquals(std::string_view a, std::string_view b)
{
    // The sizes must be compared first, since CRYPTO_memcmp reads a.size() bytes from both. Its
    // time depends on that length, not on where the contents differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string newId()
{
    std::string bytes = randomBytes(16);
    // These two lines set the version and variant bits of a version 4 UUID: 0xff becomes 0x4f here
    // and 0xbf below, so the third group starts with 4 and the fourth with 8, 9, a or b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id += '-';
        id += kHex[(static_cast<unsigned char>(bytes[i]) >> 4) & 15];
        id += kHex[static_cast<unsigned char>(bytes[i]) & 15];
    }
    return id;
}

std::string newTaskId()
{
    const std::string bytes = randomBytes(12);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (const char byte : bytes) {
        id += kHex[(static_cast<unsigned char>(byte) >> 4) & 15];
        id += kHex[static_cast<unsigned char>(byte) & 15];
    }
    return id;
}

std::string hashPassword(std::string_view password, int iterations)
{
    const std::string salt = randomBytes(kSaltBytes);
    return std::string(kHashScheme) + "$" + std::to_string(iterations) + "$" + base64UrlEncode(salt) + "$"
        + base64UrlEncode(pbkdf2(password, salt, iterations));
}

bool verifyPassword(std::string_view password, const std::string &stored)
{
    // scheme$iterations$salt$hash
    std::array<std::string_view, 4> parts;
    std::string_view rest = stored;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto dollar = rest.find('$');
        // A '$' must follow every part but the last, so three parts fail at the third and five
        // fail at the fourth.
        if ((dollar == std::string_view::npos) != (i == parts.size() - 1))
            return false;
        parts[i] = rest.substr(0, dollar);
        rest = dollar == std::string_view::npos ? std::string_view() : rest.substr(dollar + 1);
    }
    int iterations = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    std::string salt;
    std::string expected;
    // The end check refuses a count with trailing characters, such as "1000x", which from_chars
    // alone would read as 1000.
    if (parts[0] != kHashScheme || error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1
        || !base64UrlDecode(parts[2], salt) || !base64UrlDecode(parts[3], expected))
        return false;
    // The count comes from the stored string, so passwords hashed with another count still verify.
    return constantTimeEquals(pbkdf2(password, salt, iterations), expected);
}

} // namespace devserver::crypto
