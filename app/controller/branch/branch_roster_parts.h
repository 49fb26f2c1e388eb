#pragma once

#include "core/civil_date.h"

#include <QLoggingCategory>
#include <QString>

namespace corvantile {

Q_DECLARE_LOGGING_CATEGORY(lcRoster)

// Pieces the roster's paging, its presence and its row actions share.
namespace branch_roster {

bool hasAccessToken();
// "yyyy-MM-dd" of a day.
QString ymd(const CivilDate &date);

} // namespace branch_roster

} // namespace corvantile
