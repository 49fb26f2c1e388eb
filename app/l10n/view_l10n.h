#pragma once

namespace corvantile {

class AppLocalizations;

// The localisation of the views, for code that builds them: the language they are being built in. During a
// switch it keeps the old language until the views are rebuilt, while appL10n() already has the new one.
[[nodiscard]] const AppLocalizations &viewL10n();

} // namespace corvantile
