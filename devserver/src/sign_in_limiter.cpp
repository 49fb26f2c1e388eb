/*
 * Keeps attempt times in two tables, by account and by address, oldest first in each entry.
 * reserve() asks _wait() about both before writing to either, so a refused attempt leaves no
 * stamp; release() takes a reservation back after a success. Both hold the mutex while they touch
 * the tables, and _wait() and _expire() rely on that.
 */
#include "sign_in_limiter.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr std::size_t kSweepSize = 4096;

} // namespace

// Negative limits become 0, which turns the check off; cast unclamped to an unsigned type they
// would turn into huge limits.
SignInLimiter::SignInLimiter(int accountLimit, int addressLimit, std::chrono::seconds window, Clock clock)
    : _accountLimit(static_cast<std::size_t>(std::max(accountLimit, 0)))
    , _addressLimit(static_cast<std::size_t>(std::max(addressLimit, 0)))
    , _window(window)
    , _clock(std::move(clock))
{ }

std::chrono::steady_clock::time_point SignInLimiter::_now() const
{
    return _clock ? _clock() : std::chrono::steady_clock::now();
}

void SignInLimiter::_expire(Failures &failures, std::chrono::steady_clock::time_point now) const
{
    // Stamps are appended in clock order, so the loop can stop at the first one still inside the
    // window. A stamp exactly one window old is already out.
    while (!failures.empty() && now - failures.front() >= _window)
        failures.pop_front();
}

std::optional<std::chrono::steady_clock::duration> SignInLimiter::_wait(std::map<std::string, Failures> &table,
    const std::string &key, std::size_t limit, std::chrono::steady_clock::time_point now)
{
    if (limit == 0)
        return std::nullopt;
    const auto it = table.find(key);
    if (it == table.end())
        return std::nullopt;
    _expire(it->second, now);
    if (it->second.empty()) {
        table.erase(it);
        return std::nullopt;
    }
    // With a limit of 3, a window of 60 s and stamps at 0, 10 and 20 s, an attempt at 25 s waits 0
    // + 60 - 25 = 35 s.
    if (it->second.size() < limit)
        return std::nullopt;
    // The attempt that brings the count below the limit again: the oldest of the last `limit` failures.
    return *(it->second.end() - static_cast<std::ptrdiff_t>(limit)) + _window - now;
}

std::optional<long long> SignInLimiter::reserve(const std::string &account, const std::string &address)
{
    if (_accountLimit == 0 && _addressLimit == 0)
        return std::nullopt;
    const std::lock_guard lock(_mutex);
    const auto now = _now();
    const auto byAccount = _wait(_byAccount, account, _accountLimit, now);
    const auto byAddress = _wait(_byAddress, address, _addressLimit, now);
    if (byAccount || byAddress) {
        const auto wait = std::max(byAccount.value_or(std::chrono::steady_clock::duration::zero()),
            byAddress.value_or(std::chrono::steady_clock::duration::zero()));
        // Rounded up, so 34.2 s becomes 35 and a caller who waits that long is not early.
        return std::max<long long>(std::chrono::ceil<std::chrono::seconds>(wait).count(), 1);
    }
    // Guessed names each leave an entry: sweep the expired ones before the tables grow large.
    for (auto *table : {&_byAccount, &_byAddress})
        if (table->size() >= kSweepSize)
            for (auto it = table->begin(); it != table->end();) {
                _expire(it->second, now);
                // Erasing invalidates the iterator, so the loop goes on from the one erase()
                // returns.
                it = it->second.empty() ? table->erase(it) : std::next(it);
            }
    if (_accountLimit != 0)
        _byAccount[account].push_back(now);
    if (_addressLimit != 0)
        _byAddress[address].push_back(now);
    return std::nullopt;
}

void SignInLimiter::release(const std::string &account, const std::string &address)
{
    if (_accountLimit == 0 && _addressLimit == 0)
        return;
    const std::lock_guard lock(_mutex);
    _byAccount.erase(account);
    if (const auto it = _byAddress.find(address); it != _byAddress.end() && !it->second.empty()) {
        // Removes the newest stamp, whichever attempt left it: only the address's count has to
        // drop by one.
        it->second.pop_back();
        if (it->second.empty())
            _byAddress.erase(it);
    }
}

} // namespace devserver
