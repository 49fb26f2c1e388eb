#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace corvantile {

// Readies, in the idle turns of the event loop after the first frame, what the first language switch would otherwise
// do while the user waits: every bundled weight of both faces is registered (a registration empties Qt's font cache,
// so a later one would make every open page's fonts again), then the fonts that pages draw with are made and a text
// measured in each, in the other language's face first. One font per turn, so that input and painting go first.
class FontWarmUp final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontWarmUp)

public:
    explicit FontWarmUp(QObject *parent = nullptr);
    ~FontWarmUp() override;

    // Starts the steps; a second call does nothing.
    void start();
    [[nodiscard]] bool isStarted() const { return _started; }
    [[nodiscard]] bool isFinished() const { return _planned && _next == _steps.size(); }

Q_SIGNALS:
    void finished();

private:
    void _plan();
    void _runNext();

    std::vector<std::function<void()>> _steps;
    std::size_t _next = 0;
    bool _started = false;
    bool _planned = false;
};

} // namespace corvantile
