#pragma once

namespace devserver {

class Router;

// /attendance: check-in and check-out records, the employee's own punches and the manager's hand-made ones.
void attendanceRoutes(Router &router);

} // namespace devserver
