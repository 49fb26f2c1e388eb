#pragma once

#include "platform/secret_store_service.h"

namespace platform {

// Secrets through QtKeychain: the Secret Service on Linux, the Keychain on macOS.
class QtKeychainSecretStore final : public SecretStoreService
{
public:
    explicit QtKeychainSecretStore(QString service);

    QCoro::Task<Answer> read(QString key) override;
    QCoro::Task<Answer> write(QString key, QString secret) override;
    QCoro::Task<Answer> remove(QString key) override;

private:
    QString _service;
};

} // namespace platform
