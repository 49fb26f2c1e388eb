#pragma once

namespace platform {

// The system's font configuration (fontconfig's files and caches) is read the first time a font is needed, which
// costs more than anything else before the first frame. Started before the application object, it is read on a
// thread of its own while the window is made.
void startFontConfigurationLoad();
// Waits for a started load to end; returns at once when none was started. Call before the first font is used.
void finishFontConfigurationLoad();

} // namespace platform
