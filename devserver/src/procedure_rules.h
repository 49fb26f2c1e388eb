#pragma once

#include "database.h"

#include <optional>
#include <string>

namespace devserver {

// The enabled rule of a branch that a lateness of `minutes` reaches ("arrival": late check-in, "departure":
// early check-out): the one with the largest delay not above the minutes.
std::optional<Json> matchingProcedureRule(
    Database &db, const std::string &branchId, const std::string &kind, int minutes);

// Records the deduction of the matching rule for one employee-day and side, once; gives the deduction id, or
// nothing when no rule applies or the day already has one. `createdAt` stamps the deduction.
std::optional<std::string> applyProcedureRule(Database &db, const Json &employee, const std::string &kind, int minutes,
    const std::string &workDate, const std::string &createdBy, const std::string &createdAt);

// After a punch: the late arrival of a check-in, or the early departure of a check-out, against the rules.
void applyProcedureRulesToPunch(Database &db, const Json &employee, const std::string &attendanceType,
    const std::string &workDate, const std::string &createdBy, const std::string &createdAt);

} // namespace devserver
