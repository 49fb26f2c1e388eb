#pragma once

#include "platform/controller.h"

namespace corvantile {

// The organisation sign-up wizard, shared by its pages.
class RegisterController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterController)

public:
    explicit RegisterController(QObject *parent = nullptr);
    ~RegisterController() override;
};

} // namespace corvantile
