#pragma once

#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace corvantile {

Q_DECLARE_LOGGING_CATEGORY(lcEmployeeHome)

// Pieces the employee home's refresh and its attendance share.
namespace employee_home {

extern const QString kCheckIn;
extern const QString kDash;

bool nonEmpty(const std::optional<QString> &text);

} // namespace employee_home

} // namespace corvantile
