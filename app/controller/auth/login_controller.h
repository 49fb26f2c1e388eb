#pragma once

#include "platform/controller.h"

namespace corvantile {

// Sign-in by e-mail or employee number.
class LoginController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginController)

public:
    explicit LoginController(QObject *parent = nullptr);
    ~LoginController() override;
};

} // namespace corvantile
