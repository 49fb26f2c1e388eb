#pragma once

#include "core/json_reader.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The signed-in session. The access token lives in the system's secret store, with a copy in memory that every
// request reads; where no secret store answers, or the user refuses its prompt, it stays in the key-value store's
// default box, as the other session keys always do. A flag in the box remembers which of the two holds it, so that a
// start asks the secret store only for a token stored there. Read the token through accessToken(), never from the box.
class TokenStorage final
{
public:
    TokenStorage() = delete;

    static inline const QString kAccessTokenKey = u"corvantile_access_token"_s;
    static inline const QString kUserRoleKey = u"corvantile_user_role"_s;
    static inline const QString kUserEmailKey = u"corvantile_user_email"_s;
    static inline const QString kUserIdKey = u"corvantile_user_id"_s;
    static inline const QString kOrgIdKey = u"corvantile_org_id"_s;
    // true: the token is in the secret store; false: in the box; absent: written by an earlier version.
    static inline const QString kTokenInSecretStoreKey = u"corvantile_token_in_secret_store"_s;

    // Once at start-up, before anything asks for the token: reads it from the secret store when it was stored
    // there, and touches the secret store for nothing else. A secret store that fails or is refused here is not
    // asked again during this run.
    [[nodiscard]] static QCoro::Task<> load();
    // Writes token, role and sign-in identifier, then the user and organisation ids read from the token's claims
    // (a missing or empty claim leaves its key as it was). The token goes to the secret store unless it failed during
    // this run; where it fails now, the token stays in the box. Throws ApiException when the box cannot write.
    [[nodiscard]] static QCoro::Task<> saveSession(QString accessToken, QString email, QString role);
    // Removes the session keys and nothing else, and the token from the secret store where it may be held there.
    [[nodiscard]] static QCoro::Task<> clear();

    [[nodiscard]] static std::optional<QString> accessToken();
    [[nodiscard]] static std::optional<QString> userRole();
    [[nodiscard]] static std::optional<QString> userEmail();

    // The claims of a JSON Web Token (signature and expiry unchecked), or nothing; never throws.
    [[nodiscard]] static std::optional<json::Json> decodeJwtPayload(const QString &token);

private:
    static void _write(const QString &key, const QString &value);
    [[nodiscard]] static QCoro::Task<> _writeToken(QString token);
};

} // namespace corvantile
