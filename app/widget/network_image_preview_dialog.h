#pragma once

#include <QString>

namespace corvantile {

// A full-window viewer of one network picture (zoom down to half size, pan within a 48-unit margin) over a black
// veil at 88 %; closed by its close button. Returns at once.
void showNetworkImagePreviewDialog(const QString &url);

} // namespace corvantile
