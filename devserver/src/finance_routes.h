#pragma once

namespace devserver {

class Router;

// /finance: bonuses, deductions, salary payouts and the monthly financial reports.
void financeRoutes(Router &router);

} // namespace devserver
