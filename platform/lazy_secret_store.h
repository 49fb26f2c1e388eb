#pragma once

#include "platform/secret_store_service.h"

#include <memory>

namespace platform {

class FirstFrameWatch;

// The system's secret store (platform/network_kit.h), made on first use but never before the first frame is painted:
// a read asked for while the first window is built waits for it, so that reaching the secret service does not hold
// the frame up.
class LazySecretStore final : public SecretStoreService
{
public:
    // Starts watching for the first frame; made before the first window shows.
    explicit LazySecretStore(QString service);
    ~LazySecretStore() override;
    LazySecretStore(const LazySecretStore &) = delete;
    LazySecretStore &operator=(const LazySecretStore &) = delete;

    QCoro::Task<Answer> read(QString key) override;
    QCoro::Task<Answer> write(QString key, QString secret) override;
    QCoro::Task<Answer> remove(QString key) override;

    // Whether the system's store has been made.
    [[nodiscard]] bool isLoaded() const { return _loaded != nullptr; }

private:
    // The system's store, once the first frame is painted.
    [[nodiscard]] QCoro::Task<SecretStoreService *> _store();

    QString _service;
    std::unique_ptr<FirstFrameWatch> _firstFrame;
    std::unique_ptr<SecretStoreService> _loaded;
};

} // namespace platform
