#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace corvantile {

// The top bar of the three steps of the organisation sign-up: back button, title, step counter and a progress
// track of three segments, the first at the right. 78 high (toolbar 56 plus a 22-unit track), not scaled.
class SignupSetupAppBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupSetupAppBar)

public:
    static constexpr int kStepCount = 3;
    static constexpr int kPreferredHeight = 78;

    SignupSetupAppBar(int step, std::function<void()> onBack, QColor backgroundColor, QWidget *parent = nullptr);

    [[nodiscard]] int step() const { return _step; }
    [[nodiscard]] QSize sizeHint() const override;

private:
    int _step = 1;
};

} // namespace corvantile
