/*
 * Holds back each read, write and remove until the first frame is painted, then passes it to the
 * system's store, which the first call to get that far creates. The arguments are taken by value,
 * so they live in the coroutine while it waits.
 */
#include "platform/lazy_secret_store.h"

#include "platform/first_frame_watch.h"
#include "platform/network_kit.h"

#include <qcoro/qcorosignal.h>

namespace platform {

LazySecretStore::LazySecretStore(QString service)
    : _service(std::move(service))
    , _firstFrame(std::make_unique<FirstFrameWatch>())
{ }

// Defined here because FirstFrameWatch is incomplete in the header, and unique_ptr needs the full
// type to delete it.
LazySecretStore::~LazySecretStore() = default;

QCoro::Task<SecretStoreService *> LazySecretStore::_store()
{
    // Checked first, since awaiting a signal does not see an emission that is already past.
    if (!_firstFrame->isPainted())
        co_await qCoro(_firstFrame.get(), &FirstFrameWatch::painted);
    // Several calls may resume after the same wait. Nothing suspends between this check and the
    // assignment, so the first makes the store and the others find it.
    if (!_loaded)
        _loaded = makeSecretStore(_service);
    co_return _loaded.get();
}

QCoro::Task<SecretStoreService::Answer> LazySecretStore::read(QString key)
{
    SecretStoreService *store = co_await _store();
    co_return co_await store->read(std::move(key));
}

QCoro::Task<SecretStoreService::Answer> LazySecretStore::write(QString key, QString secret)
{
    SecretStoreService *store = co_await _store();
    co_return co_await store->write(std::move(key), std::move(secret));
}

QCoro::Task<SecretStoreService::Answer> LazySecretStore::remove(QString key)
{
    SecretStoreService *store = co_await _store();
    co_return co_await store->remove(std::move(key));
}

} // namespace platform
