/*
 * Defines the home's log category, its two shared texts and a check that treats missing and empty
 * text alike.
 */
#include "controller/branch/employee_home_parts.h"

namespace corvantile {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcEmployeeHome, "corvantile.employee_home")

namespace employee_home {

const QString kCheckIn = u"check_in"_s;
const QString kDash = u"—"_s;

bool nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace employee_home

} // namespace corvantile
