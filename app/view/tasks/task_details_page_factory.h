#pragma once

#include "platform/route.h"

#include <QString>
#include <QVariantMap>

namespace corvantile {

// The arguments map TaskDetailsPage is pushed with: "task_id" and "assigneeName" (shown until the task loads).
[[nodiscard]] QVariantMap taskDetailsArguments(const QString &taskId, const QString &assigneeName);

// The one way to build the manager's task details page, pushed directly (it has no route name) with
// taskDetailsArguments as the page argument.
[[nodiscard]] platform::PageBuilder taskDetailsPage();

} // namespace corvantile
