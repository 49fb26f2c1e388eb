#pragma once

#include <chrono>
#include <exception>

namespace corvantile {

// The push provider's device step after a sign-in or a sign-out, run in the background within a time limit.
// Nobody waits for it, and a failure or a time-out never reaches the user.
class PushHook final
{
public:
    PushHook() = delete;

    static constexpr std::chrono::milliseconds kSignInLimit {12000};
    static constexpr std::chrono::milliseconds kSignOutLimit {8000};

    // Starts the step and returns at once; without an available provider it does nothing.
    static void start(bool signedIn, std::chrono::milliseconds limit);
    // The hook's error handler: takes the error, a time-out included, and does nothing with it.
    static void ignoreFailure(const std::exception_ptr &failure) noexcept;
};

} // namespace corvantile
