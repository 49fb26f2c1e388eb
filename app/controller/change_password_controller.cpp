/*
 * Passes the parent to the base controller and adds no behaviour of its own.
 */
#include "controller/change_password_controller.h"

namespace corvantile {

ChangePasswordController::ChangePasswordController(QObject *parent)
    : platform::Controller(parent)
{
}

ChangePasswordController::~ChangePasswordController() = default;

} // namespace corvantile
