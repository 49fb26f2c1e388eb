#include "core/token_storage.h"

#include "core/api_exception.h"
#include "platform/key_value_store.h"
#include "platform/plugin_registry.h"
#include "platform/secret_store_service.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

namespace corvantile {

Q_LOGGING_CATEGORY(lcSession, "corvantile.session")

namespace {

using platform::SecretStoreService;

// While `secrets` is set the token lives there and `token` is its copy; otherwise it lives in the box.
struct TokenPlace
{
    std::shared_ptr<SecretStoreService> secrets;
    std::optional<QString> token;
};

TokenPlace &place()
{
    static TokenPlace instance;
    return instance;
}

void keepTokenInBox(const QString &detail)
{
    place() = {};
    qCInfo(lcSession).noquote() << u"no secret store answered (%1); the access token stays in the local store"_s.arg(
        detail);
}

const QString &storeFailure()
{
    static const QString text = u"تعذّر حفظ بيانات الجلسة على الجهاز"_s;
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

QCoro::Task<> TokenStorage::load()
{
    place() = {};
    auto secrets = platform::PluginRegistry::instance().find<SecretStoreService>();
    if (!secrets) {
        keepTokenInBox(u"none on this system"_s);
        co_return;
    }
    const SecretStoreService::Answer found = co_await secrets->read(kAccessTokenKey);
    if (found.status == SecretStoreService::Status::Failed) {
        keepTokenInBox(found.detail);
        co_return;
    }
    std::optional<QString> token;
    if (found.status == SecretStoreService::Status::Done)
        token = found.secret;

    auto &box = platform::KeyValueStore::defaultBox();
    if (const std::optional<QString> left = box.getString(kAccessTokenKey)) {
        // Written by an earlier version, or while no secret store answered: newer than what the store holds.
        const SecretStoreService::Answer moved = co_await secrets->write(kAccessTokenKey, *left);
        if (moved.status != SecretStoreService::Status::Done) {
            keepTokenInBox(moved.detail);
            co_return;
        }
        if (!box.remove(kAccessTokenKey))
            qCWarning(lcSession) << "the access token moved to the secret store but stays in the local store file";
        token = left;
    }
    place() = {std::move(secrets), std::move(token)};
}

QCoro::Task<> TokenStorage::_writeToken(QString token)
{
    auto secrets = place().secrets;
    if (secrets) {
        place().token = token;
        const SecretStoreService::Answer written = co_await secrets->write(kAccessTokenKey, token);
        if (written.status == SecretStoreService::Status::Done)
            co_return;
        keepTokenInBox(written.detail);
    }
    _write(kAccessTokenKey, token);
}

QCoro::Task<> TokenStorage::saveSession(QString accessToken, QString email, QString role)
{
    co_await _writeToken(accessToken);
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
    const bool heldThere = place().secrets != nullptr;
    place().token.reset();
    auto &box = platform::KeyValueStore::defaultBox();
    for (const QString &key : {kAccessTokenKey, kUserRoleKey, kUserEmailKey, kUserIdKey, kOrgIdKey}) {
        if (!box.remove(key))
            throw ApiException(storeFailure());
    }
    // The secret store too when this run kept the token in the box: an older entry must not come back.
    const auto secrets = platform::PluginRegistry::instance().find<SecretStoreService>();
    if (!secrets)
        co_return;
    const SecretStoreService::Answer removed = co_await secrets->remove(kAccessTokenKey);
    if (removed.status != SecretStoreService::Status::Failed || !heldThere)
        co_return;
    qCWarning(lcSession).noquote() << "cannot remove the access token from the secret store:" << removed.detail;
    throw ApiException(storeFailure());
}

std::optional<QString> TokenStorage::accessToken()
{
    if (place().secrets)
        return place().token;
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
    const auto decoded
        = QByteArray::fromBase64Encoding(payload, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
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
