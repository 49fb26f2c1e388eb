#pragma once

namespace corvantile {

// Gives the API client's 401 rule the window's navigator: the current route comes from it, and a refused session
// replaces its whole stack with "/login". The start-up sequence installs this once.
void installUnauthorizedNavigation();

} // namespace corvantile
