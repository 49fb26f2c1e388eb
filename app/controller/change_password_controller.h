/*
 * Declares a final controller that adds no state or actions to its platform base beyond
 * construction and destruction.
 */
#pragma once

#include "platform/controller.h"

namespace corvantile {

// The change of password.
class ChangePasswordController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangePasswordController)

public:
    explicit ChangePasswordController(QObject *parent = nullptr);
    ~ChangePasswordController() override;
};

} // namespace corvantile
