#pragma once

#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace platform {
class Timer;
}

namespace corvantile {

// The first page of every run: the brand for two seconds, then the onboarding, the sign-in page or the home of
// the stored role.
class SplashPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashPage)

public:
    static constexpr std::chrono::milliseconds kWait {2000};

    explicit SplashPage(QWidget *parent = nullptr);
    ~SplashPage() override;

    // Share of the wait that has passed, 0 to 1.
    [[nodiscard]] double progress() const;

protected:
    void build(QWidget *content) override;

private:
    QCoro::Task<> _decide();

    platform::Timer *_tick = nullptr;
    int _ticks = 0;
    QPointer<QWidget> _bar;
};

} // namespace corvantile
