#pragma once

#include "platform/controller.h"
#include "platform/observable.h"

namespace corvantile {

// The slide on screen of the three-slide introduction, and its end.
class OnboardingController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnboardingController)

public:
    static constexpr int kSlideCount = 3;

    explicit OnboardingController(QObject *parent = nullptr);
    ~OnboardingController() override;

    platform::Observable<int> currentPage {0};

    void onPageChanged(int index);
    // On the last slide this finishes the introduction.
    void nextPage();
    void previousPage();
    void skip();

private:
    // Stores the flag and replaces the whole stack with the sign-in page.
    void _finishOnboarding();
};

} // namespace corvantile
