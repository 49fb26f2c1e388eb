#pragma once

namespace platform {

// How a dialog or bottom sheet sits over the window.
struct OverlayOptions
{
    // A press on the barrier outside the content closes it with no result.
    bool barrierDismissible = true;
    double barrierOpacity = 0.45;
    // Horizontal inset of a dialog and its widest content, in design units.
    int dialogInset = 24;
    int dialogMaxWidth = 420;
};

} // namespace platform
