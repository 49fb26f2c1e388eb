#pragma once

#include <QString>

namespace corvantile {

// A friendly text for a failure of the face photo flow: known causes get their own text, a technical (Latin)
// message the generic one, any other text stays as it is.
[[nodiscard]] QString humanizeFaceCaptureErrorL10n(const QString &raw);
[[nodiscard]] QString humanizeFaceCaptureError(const QString &raw);

// The second line when the computer has no camera.
[[nodiscard]] QString noCameraFoundText();

} // namespace corvantile
