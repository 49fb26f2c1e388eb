#include "controller/auth/login_controller.h"

namespace corvantile {

LoginController::LoginController(QObject *parent)
    : platform::Controller(parent)
{
}

LoginController::~LoginController() = default;

} // namespace corvantile
