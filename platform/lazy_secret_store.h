#pragma once

#include "platform/secret_store_service.h"

#include <memory>

namespace platform {

class FirstFrameWatch;

// The network library's secret store, made on first use but never before the first frame is painted: a read asked
// for while the first window is built waits for it. Without the library every answer is Failed.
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

    // Whether the library's store has been made (the library is loaded then).
    [[nodiscard]] bool isLoaded() const { return _loaded != nullptr; }

private:
    // The library's store once the first frame is painted, or null without the library.
    [[nodiscard]] QCoro::Task<SecretStoreService *> _store();
    [[nodiscard]] static Answer _unavailable();

    QString _service;
    std::unique_ptr<FirstFrameWatch> _firstFrame;
    std::unique_ptr<SecretStoreService> _loaded;
    bool _tried = false;
};

} // namespace platform
