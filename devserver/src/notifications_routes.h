#pragma once

namespace devserver {

class Router;

// /notifications: the signed-in user's inbox and the management's alerts, one row per recipient.
void notificationsRoutes(Router &router);

} // namespace devserver
