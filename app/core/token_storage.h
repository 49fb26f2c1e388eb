#pragma once

#include "core/json_reader.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The signed-in session. The access token lives in the system's secret store, with a copy in memory that every
// request reads; where no secret store answers it stays in the key-value store's default box, as the other four
// session keys always do. Read the token through accessToken(), never from the box.
class TokenStorage final
{
public:
    TokenStorage() = delete;

    static inline const QString kAccessTokenKey = u"corvantile_access_token"_s;
    static inline const QString kUserRoleKey = u"corvantile_user_role"_s;
    static inline const QString kUserEmailKey = u"corvantile_user_email"_s;
    static inline const QString kUserIdKey = u"corvantile_user_id"_s;
    static inline const QString kOrgIdKey = u"corvantile_org_id"_s;

    // Reads the token from the secret store once at start-up, before anything asks for it, and moves a token left
    // in the box into the secret store. Without a secret store that answers, the token is read from the box.
    [[nodiscard]] static QCoro::Task<> load();
    // Writes token, role and sign-in identifier, then the user and organisation ids read from the token's claims
    // (a missing or empty claim leaves its key as it was). Throws ApiException when the store cannot write.
    [[nodiscard]] static QCoro::Task<> saveSession(QString accessToken, QString email, QString role);
    // Removes the five session keys and nothing else, and the token from the secret store as well.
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
