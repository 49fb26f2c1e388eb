#pragma once

#include <QFuture>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <stdexcept>
#include <utility>

namespace corvantile {

using namespace Qt::StringLiterals;

// Runs a report writer on the thread pool, so a long file never stalls the interface, and gives its result; a
// failure of the writer is thrown again here as std::runtime_error.
template <class Job> QCoro::Task<QString> runReportJob(Job job)
{
    QFuture<std::pair<QString, QString>> running = QtConcurrent::run([job = std::move(job)] {
        try {
            return std::pair<QString, QString>(job(), QString());
        } catch (const std::exception &error) {
            return std::pair<QString, QString>(QString(), QString::fromUtf8(error.what()));
        } catch (...) {
            return std::pair<QString, QString>(QString(), u"the report failed"_s);
        }
    });
    const std::pair<QString, QString> outcome = co_await running;
    if (!outcome.second.isEmpty() || outcome.first.isEmpty())
        throw std::runtime_error(outcome.second.toStdString());
    co_return outcome.first;
}

} // namespace corvantile
