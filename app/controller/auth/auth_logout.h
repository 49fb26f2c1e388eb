#pragma once

#include <qcoro/qcorotask.h>

namespace corvantile {

// Every way out of a session: ask first, then forget the session and return to the sign-in page.
class AuthLogout final
{
public:
    AuthLogout() = delete;

    // True only when the user chose to sign out in the question.
    [[nodiscard]] static QCoro::Task<bool> confirm();
    // Clears the five session keys (a store failure propagates before any navigation), closes open dialogs and
    // replaces the whole stack with "/login". The language, the onboarding flag and the caches stay.
    static QCoro::Task<> signOut();
};

} // namespace corvantile
