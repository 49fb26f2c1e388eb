#include "network/qt_keychain_secret_store.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <memory>

namespace platform {

namespace {

// Runs the job to its end; the job is ours to delete, so a job still pending when the program ends goes too.
QCoro::Task<SecretStoreService::Answer> run(std::unique_ptr<QKeychain::Job> job)
{
    job->setAutoDelete(false);
    // A job may finish inside start() when no back end is there at all.
    bool finished = false;
    QObject::connect(job.get(), &QKeychain::Job::finished, job.get(), [&finished] { finished = true; });
    job->start();
    if (!finished)
        co_await qCoro(job.get(), &QKeychain::Job::finished);
    SecretStoreService::Answer answer;
    switch (job->error()) {
    case QKeychain::NoError:
        answer.status = SecretStoreService::Status::Done;
        if (auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(job.get()))
            answer.secret = reading->textData();
        break;
    case QKeychain::EntryNotFound:
        answer.status = SecretStoreService::Status::NotFound;
        break;
    default:
        answer.status = SecretStoreService::Status::Failed;
        answer.detail = job->errorString();
        break;
    }
    co_return answer;
}

} // namespace

QtKeychainSecretStore::QtKeychainSecretStore(QString service)
    : _service(std::move(service))
{ }

QCoro::Task<SecretStoreService::Answer> QtKeychainSecretStore::read(QString key)
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(_service);
    job->setKey(key);
    co_return co_await run(std::move(job));
}

QCoro::Task<SecretStoreService::Answer> QtKeychainSecretStore::write(QString key, QString secret)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(_service);
    job->setKey(key);
    job->setTextData(secret);
    co_return co_await run(std::move(job));
}

QCoro::Task<SecretStoreService::Answer> QtKeychainSecretStore::remove(QString key)
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(_service);
    job->setKey(key);
    co_return co_await run(std::move(job));
}

} // namespace platform
