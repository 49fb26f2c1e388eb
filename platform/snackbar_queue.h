#pragma once

#include "platform/snackbar.h"

#include <QList>
#include <QObject>

#include <optional>

namespace platform {

class Timer;

// Shows snackbars one at a time, each for its duration, in the order they were raised. The queue belongs to the
// window, not to a page, so a notice stays up after the page that raised it has closed.
class SnackbarQueue final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SnackbarQueue)

public:
    explicit SnackbarQueue(QObject *parent = nullptr);
    ~SnackbarQueue() override;

    void show(const Snackbar &snackbar);
    // Hides the one on screen; the next waiting one follows at once.
    void dismissCurrent();
    void clear();

    [[nodiscard]] bool isShowing() const { return _current.has_value(); }
    [[nodiscard]] std::optional<Snackbar> current() const { return _current; }
    [[nodiscard]] qsizetype waitingCount() const { return _waiting.size(); }

Q_SIGNALS:
    // The snackbar on screen changed (another one, or none).
    void currentChanged();

private:
    void _showNext();

    std::optional<Snackbar> _current;
    QList<Snackbar> _waiting;
    Timer *_timer = nullptr;
};

} // namespace platform
