#pragma once

class QMainWindow;

namespace corvantile {

// Entry point of the application library: the host hands over its main window once the native
// services are registered, and the application builds its root view inside it.
void startApp(QMainWindow &window);

} // namespace corvantile
