#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace devserver {

// Failed sign-ins per account and per address within a sliding window. Once either has `limit` failures in the
// window, further attempts are refused (before any password is hashed) until the oldest of them leaves it.
// A limit of 0 turns the check off. The clock is monotonic: setting the wall clock back opens nothing.
class SignInLimiter final
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    SignInLimiter(int limit, std::chrono::seconds window, Clock clock = {});

    // Whole seconds until an attempt for this account from this address is allowed; nothing when it is now.
    [[nodiscard]] std::optional<long long> retryAfter(const std::string &account, const std::string &address);
    void recordFailure(const std::string &account, const std::string &address);
    // A successful sign-in clears the account's failures; the address keeps its own.
    void recordSuccess(const std::string &account);

private:
    using Failures = std::deque<std::chrono::steady_clock::time_point>;

    [[nodiscard]] std::chrono::steady_clock::time_point _now() const;
    void _expire(Failures &failures, std::chrono::steady_clock::time_point now) const;
    [[nodiscard]] std::optional<std::chrono::steady_clock::duration> _wait(
        std::map<std::string, Failures> &table, const std::string &key, std::chrono::steady_clock::time_point now);

    std::size_t _limit;
    std::chrono::seconds _window;
    Clock _clock;
    std::mutex _mutex;
    std::map<std::string, Failures> _byAccount;
    std::map<std::string, Failures> _byAddress;
};

} // namespace devserver
