#pragma once

#include <QString>

namespace corvantile {

using namespace Qt::StringLiterals;

// Whether an edit or a deletion of a recurring task applies to this occurrence or to its whole series.
enum class RecurringTaskScope { single, series };

// The scope text the task service sends: "single" or "series".
[[nodiscard]] inline QString recurringTaskScopeApiText(RecurringTaskScope scope)
{
    return scope == RecurringTaskScope::series ? u"series"_s : u"single"_s;
}

} // namespace corvantile
