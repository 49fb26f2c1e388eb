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

// Password checks per account and per address within a sliding window. An attempt is reserved before its password
// is hashed and counts as a failure unless it is released, so a burst sent at once is held to the limit like a
// sequence is. Once the account has `accountLimit` attempts in the window, or the address `addressLimit`, further
// ones are refused until the oldest of them leaves it. The address limit sits well above the account's, so that the
// staff of one office behind one address are not locked out by one of them. A limit of 0 turns that check off. The
// clock is monotonic: setting the wall clock back opens nothing.
class SignInLimiter final
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    SignInLimiter(int accountLimit, int addressLimit, std::chrono::seconds window, Clock clock = {});

    // Reserves an attempt for this account from this address and gives nothing; or, when none is allowed now,
    // reserves nothing and gives the whole seconds until one is.
    [[nodiscard]] std::optional<long long> reserve(const std::string &account, const std::string &address);
    // The reserved attempt succeeded: the account's failures are cleared and the address gets its attempt back.
    void release(const std::string &account, const std::string &address);

private:
    using Failures = std::deque<std::chrono::steady_clock::time_point>;

    [[nodiscard]] std::chrono::steady_clock::time_point _now() const;
    void _expire(Failures &failures, std::chrono::steady_clock::time_point now) const;
    [[nodiscard]] std::optional<std::chrono::steady_clock::duration> _wait(std::map<std::string, Failures> &table,
        const std::string &key, std::size_t limit, std::chrono::steady_clock::time_point now);

    std::size_t _accountLimit;
    std::size_t _addressLimit;
    std::chrono::seconds _window;
    Clock _clock;
    std::mutex _mutex;
    std::map<std::string, Failures> _byAccount;
    std::map<std::string, Failures> _byAddress;
};

} // namespace devserver
