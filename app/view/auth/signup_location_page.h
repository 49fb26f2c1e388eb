#pragma once

#include "platform/view.h"

namespace corvantile {

// Step 3 of 3 of the sign-up: the first branch's name, position and geofence radius, and the finish button.
class SignupLocationPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupLocationPage)

public:
    explicit SignupLocationPage(QWidget *parent = nullptr);
    ~SignupLocationPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
