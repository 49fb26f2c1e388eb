#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace platform {

// The system's store of secrets (Secret Service, Keychain, Credential Manager), under one service name.
class SecretStoreService
{
public:
    static constexpr const char *serviceName = "secret store";

    enum class Status {
        Done,
        NotFound,
        // No secret service answered, or it refused; the detail says why, and never holds the secret.
        Failed,
    };

    struct Answer
    {
        Status status = Status::Failed;
        QString secret;
        QString detail;
    };

    virtual ~SecretStoreService() = default;

    [[nodiscard]] virtual QCoro::Task<Answer> read(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<Answer> write(QString key, QString secret) = 0;
    // An absent entry answers NotFound.
    [[nodiscard]] virtual QCoro::Task<Answer> remove(QString key) = 0;
};

} // namespace platform
