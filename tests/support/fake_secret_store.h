#pragma once

#include "platform/secret_store_service.h"

#include <QMap>

namespace testsupport {

using namespace Qt::StringLiterals;

// Secrets in memory; while not answering, every call fails as a missing secret service does.
class FakeSecretStore final : public platform::SecretStoreService
{
public:
    void setAnswering(bool answering) { _answering = answering; }
    [[nodiscard]] const QMap<QString, QString> &secrets() const { return _secrets; }

    QCoro::Task<Answer> read(QString key) override
    {
        if (!_answering)
            co_return unavailable();
        if (!_secrets.contains(key))
            co_return Answer {Status::NotFound, {}, {}};
        co_return Answer {Status::Done, _secrets.value(key), {}};
    }

    QCoro::Task<Answer> write(QString key, QString secret) override
    {
        if (!_answering)
            co_return unavailable();
        _secrets.insert(key, secret);
        co_return Answer {Status::Done, {}, {}};
    }

    QCoro::Task<Answer> remove(QString key) override
    {
        if (!_answering)
            co_return unavailable();
        co_return Answer {_secrets.remove(key) ? Status::Done : Status::NotFound, {}, {}};
    }

private:
    static Answer unavailable() { return {Status::Failed, {}, u"no secret service"_s}; }

    bool _answering = true;
    QMap<QString, QString> _secrets;
};

} // namespace testsupport
