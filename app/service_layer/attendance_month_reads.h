#pragma once

#include "model/settings/organization_work_times.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The reads of an employee's attendance month that may fail without failing it.

// The organisation's work times; the defaults when they cannot be read.
[[nodiscard]] QCoro::Task<OrganizationWorkTimes> fetchWorkTimesOrDefaults();
// The employee's leave dates from `from` to `to`; none when they cannot be read.
[[nodiscard]] QCoro::Task<QSet<QDate>> fetchLeaveDatesOrNone(QString employeeId, QString from, QString to);

} // namespace corvantile
