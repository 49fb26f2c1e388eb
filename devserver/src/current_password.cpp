/*
 * Checks a signed-in user's password under the shared sign-in limiter. The stored hash is read
 * first, then an attempt is reserved under the account key and remote address, and only a match
 * releases it.
 */
#include "current_password.h"

#include "api_error.h"
#include "crypto.h"
#include "request_context.h"

#include <httplib.h>

namespace devserver {

std::string attemptsKey(const std::string &userId)
{
    return "user:" + userId;
}

void reserveAttempt(RequestContext &ctx, const std::string &account)
{
    if (const auto wait = ctx.server.signIns->reserve(account, ctx.request.remote_addr))
        failTooManyRequests(kTooManyAttempts, *wait);
}

bool currentPasswordMatches(RequestContext &ctx, const std::string &password)
{
    const auto stored = ctx.db.queryOne("SELECT password_hash FROM users WHERE id = ?", {ctx.user().userId});
    // The account deleted (with its organisation) since the token was checked.
    if (!stored)
        failNotFound("الحساب غير موجود");
    const std::string account = attemptsKey(ctx.user().userId);
    // Reserving before the slow hash makes parallel guesses count while they are still being
    // checked; a wrong password returns without the release.
    reserveAttempt(ctx, account);
    if (!crypto::verifyPassword(password, (*stored)["password_hash"].get<std::string>()))
        return false;
    ctx.server.signIns->release(account, ctx.request.remote_addr);
    return true;
}

} // namespace devserver
