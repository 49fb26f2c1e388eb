#pragma once

#include <QString>

namespace corvantile {

struct ImagePreviewOptions
{
    // A picture file on disk, shown instead of the URL when not blank.
    QString localPath;
    double minimumScale = 0.5;
    // A box at most the window wide (less the dialog margins) and 0.78 of it high, on black, closed by a tap
    // outside; otherwise the whole window, closed by its button only.
    bool boxed = false;
};

// A viewer of one picture (wheel zoom down to the minimum scale, pan within a 48-unit margin) with a close button,
// over a black veil at 88 %. Returns at once.
void showNetworkImagePreviewDialog(const QString &url, const ImagePreviewOptions &options = {});

} // namespace corvantile
