#pragma once

#include "database.h"

#include <string>

namespace devserver {

class Router;
class ServerClock;

// /attendance: check-in and check-out records, the employee's own punches and the manager's hand-made ones.
void attendanceRoutes(Router &router);

// Records the employee's mobile check-in of the current work day at the given position unless that day already
// has one; true when a record was written.
bool recordCheckInIfAbsent(
    Database &db, const ServerClock &clock, const Json &employee, double lat, double lng, const std::string &userId);

} // namespace devserver
