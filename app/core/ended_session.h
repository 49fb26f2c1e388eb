#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The sign-in of a session the server refused: noted by the API client before it clears the session, taken once by
// the sign-in page, which says why it opened and fills the identifier in again.
class EndedSession final
{
public:
    EndedSession() = delete;

    static void note(const QString &identifier);
    // The identifier noted since the last take, once; an empty one counts as noted.
    [[nodiscard]] static std::optional<QString> take();
};

} // namespace corvantile
