#pragma once

#include "core/json_reader.h"

#include <QByteArray>
#include <QHash>
#include <QString>

/* TRANSLATOR ServerFailures

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

// Which statuses a service accepts as success.
enum class SuccessStatus { Any2xx, Only200 };

// The server's answer as the API client received it: status, headers (names in lower case), body bytes.
struct ApiResponse
{
    int statusCode = 0;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;

    [[nodiscard]] QByteArray header(const QByteArray &lowerCaseName) const { return headers.value(lowerCaseName); }
    [[nodiscard]] bool isSuccess(SuccessStatus accepted = SuccessStatus::Any2xx) const;

    // The body as text in the charset its content type names: JSON without a charset is UTF-8, anything else
    // without one Latin-1. Malformed bytes or an unknown charset throw ApiParseError.
    [[nodiscard]] QString text() const;
    // The body decoded as JSON (by the same charset rule); throws ApiParseError.
    [[nodiscard]] json::Json json() const;
    // As json(), and the top level must be an object.
    [[nodiscard]] json::Json jsonObject() const;

    // Throws ApiException unless the status is accepted. The message is the server's detail, or else
    // fallback + " (" + status + ")". The services' fallbacks are texts of the context "ServerFailures".
    void requireSuccess(const QString &fallback, SuccessStatus accepted = SuccessStatus::Any2xx) const;
    // The message requireSuccess would throw.
    [[nodiscard]] QString failureMessage(const QString &fallback) const;

private:
    [[nodiscard]] bool _isUtf8() const;
};

} // namespace corvantile
