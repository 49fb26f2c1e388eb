#pragma once

namespace devserver {

class Router;

// /tasks: ordinary, recurring, pool and visit tasks, completion and visit check-in.
void tasksRoutes(Router &router);

} // namespace devserver
