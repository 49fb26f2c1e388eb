/*
 * Issues and checks signed tokens of three dot-separated parts. The constructor fetches or creates
 * the secret kept in the database, and signing and checking share it, so a token stays valid
 * across restarts as long as that stored value does. sign() appends an HMAC over the encoded
 * header and payload; verify() recomputes it over the received text, reads claims only after it
 * matches and compares the expiry last. Both take the time from the injected clock.
 */
#include "token.h"

#include "crypto.h"

namespace devserver {

namespace {

constexpr const char *kSecretKey = "jwt_signing_secret";

} // namespace

TokenSigner::TokenSigner(Database &db, const ServerClock &clock)
    : _clock(clock)
{
    // Looking for the secret and storing a new one happen in one transaction. The HMAC key is the
    // base64url text itself, not the 32 bytes it encodes, so the first run and later ones use the
    // same key.
    _secret = db.transaction([&db] {
        if (auto stored = db.meta(kSecretKey))
            return *stored;
        std::string secret = crypto::base64UrlEncode(crypto::randomBytes(32));
        db.setMeta(kSecretKey, secret);
        return secret;
    });
}

std::int64_t TokenSigner::nowSeconds() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(_clock.now().time_since_epoch()).count();
}

std::string TokenSigner::sign(const std::string &userId, const std::string &orgId, const std::string &role,
    std::chrono::seconds lifetime, std::int64_t credentialsRevision) const
{
    const nlohmann::ordered_json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    nlohmann::ordered_json payload = Json::object();
    payload["user_id"] = userId;
    // A null here comes back from verify() as an empty orgId, because only a string is taken over.
    payload["org_id"] = orgId.empty() ? Json(nullptr) : Json(orgId);
    payload["role"] = role;
    payload["iat"] = nowSeconds();
    payload["exp"] = nowSeconds() + lifetime.count();
    payload["crv"] = credentialsRevision;
    const std::string signingInput
        = crypto::base64UrlEncode(header.dump()) + "." + crypto::base64UrlEncode(payload.dump());
    return signingInput + "." + crypto::base64UrlEncode(crypto::hmacSha256(_secret, signingInput));
}

std::optional<TokenClaims> TokenSigner::verify(const std::string &token, Failure &failure) const
{
    // Preset, so that a structural refusal at any step, also after the signature check, can simply
    // return.
    failure = Failure::Malformed;
    const auto firstDot = token.find('.');
    const auto lastDot = token.rfind('.');
    // Exactly two dots are required: in "a.b" the first is also the last, and in "a.b.c.d" the
    // second is at 3 but the last at 5.
    if (firstDot == std::string::npos || firstDot == lastDot || token.find('.', firstDot + 1) != lastDot)
        return std::nullopt;
    const std::string signingInput = token.substr(0, lastDot);
    std::string headerBytes;
    std::string payloadBytes;
    std::string signature;
    if (!crypto::base64UrlDecode(token.substr(0, firstDot), headerBytes)
        || !crypto::base64UrlDecode(token.substr(firstDot + 1, lastDot - firstDot - 1), payloadBytes)
        || !crypto::base64UrlDecode(token.substr(lastDot + 1), signature))
        return std::nullopt;
    const Json header = Json::parse(headerBytes, nullptr, false);
    if (!header.is_object() || header.value("alg", "") != "HS256")
        return std::nullopt;
    if (!crypto::constantTimeEquals(signature, crypto::hmacSha256(_secret, signingInput))) {
        failure = Failure::BadSignature;
        return std::nullopt;
    }
    const Json payload = Json::parse(payloadBytes, nullptr, false);
    if (!payload.is_object() || !payload.contains("exp") || !payload["exp"].is_number_integer()
        || !payload.contains("user_id") || !payload["user_id"].is_string() || !payload.contains("role")
        || !payload["role"].is_string())
        return std::nullopt;
    TokenClaims claims;
    claims.userId = payload["user_id"].get<std::string>();
    claims.role = payload["role"].get<std::string>();
    if (payload.contains("org_id") && payload["org_id"].is_string())
        claims.orgId = payload["org_id"].get<std::string>();
    claims.expiresAt = payload["exp"].get<std::int64_t>();
    if (payload.contains("crv") && payload["crv"].is_number_integer())
        claims.credentialsRevision = payload["crv"].get<std::int64_t>();
    // The second named by exp is already too late: with exp 1000 a token passes at 999 and fails
    // at 1000.
    if (claims.expiresAt <= nowSeconds()) {
        failure = Failure::Expired;
        return std::nullopt;
    }
    failure = Failure::None;
    return claims;
}

} // namespace devserver
