#pragma once

#include "core/load_state.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace corvantile {

// A list's load marks: the failure view with its retry on the list's overlay while nothing is shown, and the
// not-current bar in its holder over rows a reload could not renew. The overlay and the holder need a layout.
class ListLoadMarks final
{
public:
    ListLoadMarks(QWidget *overlay, QWidget *barHolder, QString failureName, std::function<void()> retry);

    // Shows what the state asks for; true while the failure view shows, which then takes the overlay's clicks.
    bool sync(const LoadState &state);
    // Both marks are made again at the next sync (after a language change).
    void forget();

private:
    QWidget *_overlay = nullptr;
    QWidget *_barHolder = nullptr;
    QString _failureName;
    std::function<void()> _retry;
    QPointer<QWidget> _failure;
    QPointer<QWidget> _bar;
    QString _shown;
};

} // namespace corvantile
