#pragma once

#include "core/json_reader.h"

#include <QString>

namespace corvantile {

// Token and role that sign-in and organisation sign-up return; both never empty.
struct AuthLoginResult
{
    QString accessToken;
    QString role;

    // Throws ApiParseError "استجابة غير صالحة من الخادم" unless both are non-empty texts.
    [[nodiscard]] static AuthLoginResult fromApi(const json::Json &obj);
};

} // namespace corvantile
