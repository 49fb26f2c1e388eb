#pragma once

#include "platform/secret_store_service.h"

#include <QMap>

namespace testsupport {

using namespace Qt::StringLiterals;

// Secrets in memory; while not answering, every call fails as a missing or refused secret service does. Counts the
// calls: each one is a moment where a real secret service may prompt the user.
class FakeSecretStore final : public platform::SecretStoreService
{
public:
    void setAnswering(bool answering) { _answering = answering; }
    [[nodiscard]] const QMap<QString, QString> &secrets() const { return _secrets; }
    QMap<QString, QString> &secrets() { return _secrets; }
    [[nodiscard]] int calls() const { return _calls; }

    QCoro::Task<Answer> read(QString key) override
    {
        ++_calls;
        if (!_answering)
            co_return unavailable();
        if (!_secrets.contains(key))
            co_return Answer {Status::NotFound, {}, {}};
        co_return Answer {Status::Done, _secrets.value(key), {}};
    }

    QCoro::Task<Answer> write(QString key, QString secret) override
    {
        ++_calls;
        if (!_answering)
            co_return unavailable();
        _secrets.insert(key, secret);
        co_return Answer {Status::Done, {}, {}};
    }

    QCoro::Task<Answer> remove(QString key) override
    {
        ++_calls;
        if (!_answering)
            co_return unavailable();
        co_return Answer {_secrets.remove(key) ? Status::Done : Status::NotFound, {}, {}};
    }

private:
    static Answer unavailable() { return {Status::Failed, {}, u"no secret service"_s}; }

    bool _answering = true;
    int _calls = 0;
    QMap<QString, QString> _secrets;
};

} // namespace testsupport
