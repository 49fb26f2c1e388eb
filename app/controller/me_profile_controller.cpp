#include "controller/me_profile_controller.h"

namespace corvantile {

MeProfileController::MeProfileController(QObject *parent)
    : platform::Controller(parent)
{
}

MeProfileController::~MeProfileController() = default;

void MeProfileController::onInit()
{
    load();
}

void MeProfileController::load()
{
    ++_loadCount;
    Q_EMIT loadRequested();
}

} // namespace corvantile
