#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Why the camera could not be opened or could not take a picture; the message is for the developer log.
class CameraError final : public std::runtime_error
{
public:
    enum class Kind {
        // This computer has no camera that the multimedia layer can find.
        NoCamera,
        PermissionDenied,
        Failed,
    };

    CameraError(Kind kind, const std::string &message)
        : std::runtime_error(message)
        , _kind(kind)
    { }

    [[nodiscard]] Kind kind() const { return _kind; }

private:
    Kind _kind = Kind::Failed;
};

} // namespace platform
