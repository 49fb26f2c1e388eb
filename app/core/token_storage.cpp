#include "core/token_storage.h"

#include "core/api_exception.h"
#include "platform/key_value_store.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

namespace corvantile {

namespace {

const QString &storeFailure()
{
    static const QString text = QStringLiteral("تعذّر حفظ بيانات الجلسة على الجهاز");
    return text;
}

std::optional<QString> claimText(const json::Json &claims, std::string_view key)
{
    const json::Json *value = json::find(claims, key);
    if (!value)
        return std::nullopt;
    return json::textForm(*value);
}

} // namespace

void TokenStorage::_write(const QString &key, const QString &value)
{
    if (!platform::KeyValueStore::defaultBox().putString(key, value))
        throw ApiException(storeFailure());
}

QCoro::Task<> TokenStorage::saveSession(QString accessToken, QString email, QString role)
{
    _write(kAccessTokenKey, accessToken);
    _write(kUserRoleKey, role);
    _write(kUserEmailKey, email);

    const std::optional<json::Json> claims = decodeJwtPayload(accessToken);
    if (!claims)
        co_return;
    const std::optional<QString> userId = claimText(*claims, "user_id");
    const std::optional<QString> orgId = claimText(*claims, "org_id");
    if (userId && !userId->isEmpty())
        _write(kUserIdKey, *userId);
    if (orgId && !orgId->isEmpty())
        _write(kOrgIdKey, *orgId);
    co_return;
}

QCoro::Task<> TokenStorage::clear()
{
    auto &box = platform::KeyValueStore::defaultBox();
    for (const QString &key : {kAccessTokenKey, kUserRoleKey, kUserEmailKey, kUserIdKey, kOrgIdKey}) {
        if (!box.remove(key))
            throw ApiException(storeFailure());
    }
    co_return;
}

std::optional<QString> TokenStorage::accessToken()
{
    return platform::KeyValueStore::defaultBox().getString(kAccessTokenKey);
}

std::optional<QString> TokenStorage::userRole()
{
    return platform::KeyValueStore::defaultBox().getString(kUserRoleKey);
}

std::optional<QString> TokenStorage::userEmail()
{
    return platform::KeyValueStore::defaultBox().getString(kUserEmailKey);
}

std::optional<json::Json> TokenStorage::decodeJwtPayload(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    QByteArray payload = parts.at(1).toLatin1();
    switch (payload.size() % 4) {
    case 1:
        return std::nullopt;
    case 2:
        payload += "==";
        break;
    case 3:
        payload += '=';
        break;
    default:
        break;
    }
    payload.replace('-', '+').replace('_', '/');
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::Base64Encoding
                                                                     | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    json::Json claims = json::Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!claims.is_object())
        return std::nullopt;
    return claims;
}

} // namespace corvantile
