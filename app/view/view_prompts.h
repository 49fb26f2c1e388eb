#pragma once

namespace corvantile {

// Installs the screen's answers of every area's prompts, replacing those installed.
void installViewPrompts();
// Installs the screen's answers of every area's prompts that has none installed.
void installDefaultViewPrompts();

} // namespace corvantile
