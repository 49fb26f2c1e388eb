#pragma once

class MainHostWindow;

// Program-wide settings of the host: the application's name (which names its data folders) and quitting when the
// last window closes. Call once the QApplication exists.
void prepareHostApplication();

// Registers the native services and hands the window to the application library.
void startHost(MainHostWindow &window);
