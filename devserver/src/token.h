#pragma once

#include "database.h"
#include "server_clock.h"

#include <chrono>
#include <optional>
#include <string>

namespace devserver {

struct TokenClaims
{
    std::string userId;
    std::string orgId; // empty for a user without an organisation (app_admin)
    std::string role;
    std::int64_t expiresAt = 0; // seconds since the epoch
    std::int64_t credentialsRevision = 0; // the user's sign-in data revision when signed; a missing claim is 0
};

// HS256 JSON Web Tokens signed with the database's own secret.
class TokenSigner final
{
public:
    // Reads the signing secret of the database, creating a random one on first use.
    TokenSigner(Database &db, const ServerClock &clock);

    [[nodiscard]] std::string sign(const std::string &userId, const std::string &orgId, const std::string &role,
        std::chrono::seconds lifetime, std::int64_t credentialsRevision = 0) const;
    enum class Failure { None, Malformed, BadSignature, Expired };
    // Claims of a well-formed, correctly signed and unexpired token; otherwise nothing and the reason.
    [[nodiscard]] std::optional<TokenClaims> verify(const std::string &token, Failure &failure) const;

private:
    [[nodiscard]] std::int64_t nowSeconds() const;

    const ServerClock &_clock;
    std::string _secret;
};

} // namespace devserver
