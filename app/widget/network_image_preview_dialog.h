#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// How the full-window picture viewer sits over the window. The defaults are the plain preview's.
struct NetworkImagePreviewOptions
{
    double barrierOpacity = 0.88;
    // Whether a press on the veil beside the picture closes the viewer.
    bool barrierDismissible = true;
    double minimumScale = 0.5;
    // Room between the picture and the window's edges, in design units.
    QMargins margins {48, 48, 48, 48};
    // The close button: its distance from the top and from the trailing corner (none: the top left corner, 4 px),
    // and its disc.
    std::optional<QPoint> closeInset;
    QColor closeBackground {0, 0, 0, 115};
    // A failed picture shows the broken-picture mark instead of the text.
    bool brokenImageIcon = false;
    // Object name of the viewer's surface.
    QString name = u"networkImagePreview"_s;
    // A picture file on disk, shown instead of the URL when not blank.
    QString localPath;
    // A black box at most the window wide (less the dialog inset) and 0.78 of it high, closed by a press outside,
    // instead of the whole window.
    bool boxed = false;
};

// A full-window viewer of one network picture (wheel zoom down to the smallest scale, pan within the margins) over a
// black veil; closed by its close button. Returns at once.
void showNetworkImagePreviewDialog(const QString &url, const NetworkImagePreviewOptions &options = {});

} // namespace corvantile
