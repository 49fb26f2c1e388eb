#include "controller/auth/register_controller.h"

namespace corvantile {

RegisterController::RegisterController(QObject *parent)
    : platform::Controller(parent)
{ }

RegisterController::~RegisterController() = default;

} // namespace corvantile
