#pragma once

// Registers the host's native services into the plugin registry, each guarded on its own.
void registerNativeServices();
