#pragma once

#include "core/api_exception.h"
#include "support/await_task.h"

#include <QString>

namespace testsupport {

// The message of the ApiException the task ends with, or "" when it succeeds.
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        (void)awaitTask(std::move(task));
    } catch (const corvantile::ApiException &error) {
        return error.message();
    }
    return {};
}

} // namespace testsupport
