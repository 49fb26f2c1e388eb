#pragma once

#include "core/json_reader.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The signed-in session in the key-value store's default box. Other parts of the client read these keys directly.
class TokenStorage final
{
public:
    TokenStorage() = delete;

    static inline const QString kAccessTokenKey = QStringLiteral("corvantile_access_token");
    static inline const QString kUserRoleKey = QStringLiteral("corvantile_user_role");
    static inline const QString kUserEmailKey = QStringLiteral("corvantile_user_email");
    static inline const QString kUserIdKey = QStringLiteral("corvantile_user_id");
    static inline const QString kOrgIdKey = QStringLiteral("corvantile_org_id");

    // Writes token, role and sign-in identifier, then the user and organisation ids read from the token's claims
    // (a missing or empty claim leaves its key as it was). Throws ApiException when the store cannot write.
    [[nodiscard]] static QCoro::Task<> saveSession(QString accessToken, QString email, QString role);
    // Removes the five session keys and nothing else.
    [[nodiscard]] static QCoro::Task<> clear();

    [[nodiscard]] static std::optional<QString> accessToken();
    [[nodiscard]] static std::optional<QString> userRole();
    [[nodiscard]] static std::optional<QString> userEmail();

    // The claims of a JSON Web Token (signature and expiry unchecked), or nothing; never throws.
    [[nodiscard]] static std::optional<json::Json> decodeJwtPayload(const QString &token);

private:
    static void _write(const QString &key, const QString &value);
};

} // namespace corvantile
