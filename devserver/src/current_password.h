#pragma once

#include <string>

namespace devserver {

class RequestContext;

// What the limiter answers when an account or an address has used its password attempts.
inline constexpr const char *kTooManyAttempts = "محاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً";

// The limiter's key of an account reached by its id.
[[nodiscard]] std::string attemptsKey(const std::string &userId);

// 429 when this account or address has used its attempts; otherwise one is taken, and counts until released.
void reserveAttempt(RequestContext &ctx, const std::string &account);

// The signed-in user's current password, checked as every password check is: 429 when the attempts are used up,
// false for a wrong one (it counts), true for the right one (the account's count is cleared).
[[nodiscard]] bool currentPasswordMatches(RequestContext &ctx, const std::string &password);

} // namespace devserver
