/*
 * Keeps the session in two places: the token in the secret store when one answers, everything else
 * in the key-value box. The state in place() decides where accessToken() reads and where the next
 * token is written, and a flag in the box carries that choice over to the next start. load() sets
 * this state up, saveSession() moves it when a new token arrives, and clear() undoes both places.
 * A failing secret store sends the token to the box, whereas a box that cannot write during
 * sign-in or sign-out raises ApiException.
 */
#include "core/token_storage.h"

#include "core/api_exception.h"
#include "platform/key_value_store.h"
#include "platform/plugin_registry.h"
#include "platform/secret_store_service.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringList>

#include <memory>

/* TRANSLATOR TokenStorage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

Q_LOGGING_CATEGORY(lcSession, "corvantile.session")

namespace {

using platform::SecretStoreService;

// `secrets` is where a new token goes: none when the system has no secret store or it failed during this run.
// While `heldThere` the token lives in it and `token` is its copy; otherwise it lives in the box.
struct TokenPlace
{
    std::shared_ptr<SecretStoreService> secrets;
    bool heldThere = false;
    // A token was read from or written to the secret store during this run, so sign-out removes it from there.
    bool usedThisRun = false;
    std::optional<QString> token;
};

TokenPlace &place()
{
    static TokenPlace instance;
    return instance;
}

// Drops the secret store until load() runs again: without secrets, _writeToken() goes straight to
// the box, and without heldThere, accessToken() reads from there. usedThisRun is left alone,
// because clear() still has to remove a token stored earlier.
void keepTokenInBox(const QString &detail)
{
    place().secrets.reset();
    place().heldThere = false;
    place().token.reset();
    qCInfo(lcSession).noquote() << u"no secret store answered (%1); the access token stays in the local store"_s.arg(
        detail);
}

QString storeFailure()
{
    return QCoreApplication::translate("TokenStorage", "تعذّر حفظ بيانات الجلسة على الجهاز");
}

// Tells a missing claim (nothing) from one that is present, and takes a claim that is not a string
// in its text form.
std::optional<QString> claimText(const json::Json &claims, std::string_view key)
{
    const json::Json *value = json::find(claims, key);
    if (!value)
        return std::nullopt;
    return json::textForm(*value);
}

// Writes only the flag, not the token. load() relies on it at the next start, so failing to store
// it counts as a failure to save the session.
void writeTokenInSecretStore(bool there)
{
    if (!platform::KeyValueStore::defaultBox().putBool(TokenStorage::kTokenInSecretStoreKey, there))
        throw ApiException(storeFailure());
}

// As the flag says; before the flag existed, the token was in the secret store when a session was kept without one
// in the box.
bool tokenStoredInSecretStore(const platform::KeyValueStore &box)
{
    if (const std::optional<bool> there = box.getBool(TokenStorage::kTokenInSecretStoreKey))
        return *there;
    // A role without a token in the box means the token is in the secret store; a role with one
    // means it is in the box; no role means there is no session to look for.
    return box.getString(TokenStorage::kUserRoleKey).has_value()
        && !box.getString(TokenStorage::kAccessTokenKey).has_value();
}

} // namespace

void TokenStorage::_write(const QString &key, const QString &value)
{
    if (!platform::KeyValueStore::defaultBox().putString(key, value))
        throw ApiException(storeFailure());
}

// Leaves place() in one of three states: no secret store (use the box), a secret store ready for
// the next sign-in but no token held there, or a token held there with its copy in memory.
QCoro::Task<> TokenStorage::load()
{
    place() = {};
    auto secrets = platform::PluginRegistry::instance().find<SecretStoreService>();
    if (!secrets) {
        keepTokenInBox(u"none on this system"_s);
        co_return;
    }
    // Set before the flag is looked at, so a sign-in later in this run can use the secret store
    // even when there is nothing to read now.
    place().secrets = secrets;
    auto &box = platform::KeyValueStore::defaultBox();
    if (!tokenStoredInSecretStore(box))
        co_return;
    const SecretStoreService::Answer found = co_await secrets->read(kAccessTokenKey);
    if (found.status == SecretStoreService::Status::Failed) {
        keepTokenInBox(found.detail);
        co_return;
    }
    // Neither Failed nor Done: the secret store answered but gave no token. The flag then becomes
    // false, and the next start does not ask again.
    const bool there = found.status == SecretStoreService::Status::Done;
    // Only a warning, since the answer just received is enough for this run.
    if (!box.putBool(kTokenInSecretStoreKey, there))
        qCWarning(lcSession) << "cannot note in the local store where the access token is kept";
    if (!there)
        co_return;
    place().heldThere = true;
    place().usedThisRun = true;
    place().token = found.secret;
}

QCoro::Task<> TokenStorage::_writeToken(QString token)
{
    auto &box = platform::KeyValueStore::defaultBox();
    // The local shared pointer keeps the service alive across the co_await, even if
    // place().secrets is reset meanwhile.
    if (auto secrets = place().secrets) {
        // Set before the write is awaited, so requests sent while the secret store is still busy
        // already use the new token.
        place().heldThere = true;
        place().token = token;
        const SecretStoreService::Answer written = co_await secrets->write(kAccessTokenKey, token);
        if (written.status == SecretStoreService::Status::Done) {
            place().usedThisRun = true;
            writeTokenInSecretStore(true);
            // The box copy goes last, once the token and the flag are stored. If it cannot be
            // removed, the flag still leads load() to the secret store.
            if (box.getString(kAccessTokenKey) && !box.remove(kAccessTokenKey))
                qCWarning(lcSession) << "an older access token stays in the local store file";
            co_return;
        }
        keepTokenInBox(written.detail);
    }
    // Reached without a secret store or after its write failed. In both cases heldThere is false,
    // so accessToken() finds the token written here.
    _write(kAccessTokenKey, token);
    writeTokenInSecretStore(false);
}

// The arguments are taken by value because the coroutine may suspend, and references to the
// caller's strings might not outlive that.
QCoro::Task<> TokenStorage::saveSession(QString accessToken, QString email, QString role)
{
    // The token goes first: if it cannot be stored, the exception leaves the role and email keys
    // as they were.
    co_await _writeToken(accessToken);
    _write(kUserRoleKey, role);
    _write(kUserEmailKey, email);

    const std::optional<json::Json> claims = decodeJwtPayload(accessToken);
    // A token that is not a readable JWT still makes a session, only without new ids.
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
    // Both values are taken before the state and the flag are wiped below. mayBeThere decides
    // whether the secret store is asked at all, heldThere whether a failure there is reported.
    const bool heldThere = place().heldThere;
    const bool mayBeThere = heldThere || place().usedThisRun || box.getBool(kTokenInSecretStoreKey).value_or(false);
    place().heldThere = false;
    place().usedThisRun = false;
    place().token.reset();
    // With the flag and the role both gone, the next load() has no reason to ask the secret store.
    for (const QString &key :
        {kAccessTokenKey, kUserRoleKey, kUserEmailKey, kUserIdKey, kOrgIdKey, kTokenInSecretStoreKey}) {
        if (!box.remove(key))
            throw ApiException(storeFailure());
    }
    // Also where the token fell back to the box after this run had stored one there: that one must not come back.
    const auto secrets = platform::PluginRegistry::instance().find<SecretStoreService>();
    if (!mayBeThere || !secrets)
        co_return;
    const SecretStoreService::Answer removed = co_await secrets->remove(kAccessTokenKey);
    // A failed removal is an error only when the current token was held there; when the box held
    // it, sign-out counts as done.
    if (removed.status != SecretStoreService::Status::Failed || !heldThere)
        co_return;
    qCWarning(lcSession).noquote() << "cannot remove the access token from the secret store:" << removed.detail;
    throw ApiException(storeFailure());
}

std::optional<QString> TokenStorage::accessToken()
{
    if (place().heldThere)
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
    // The middle of the three parts holds the claims. JWTs leave out the base64 padding, so it is
    // put back to a multiple of four: 6 characters get "==", 7 get "=". A remainder of 1 cannot
    // occur in valid base64.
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
    // JWTs use the URL form of base64; its two differing characters are mapped to the standard
    // alphabet that the decoder is told to expect.
    payload.replace('-', '+').replace('_', '/');
    const auto decoded
        = QByteArray::fromBase64Encoding(payload, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // Stateless makes a sequence cut off at the end an error instead of being held back for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    // With exceptions switched off, malformed text gives a discarded value, which the is_object()
    // test rejects together with arrays and plain values.
    json::Json claims = json::Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!claims.is_object())
        return std::nullopt;
    return claims;
}

} // namespace corvantile
