/*
 * Keeps one process-wide record of the employee home that is currently open, with the callback
 * through which other screens report changes to it.
 */
#include "controller/attendance/own_employee_state.h"

namespace corvantile {

OwnEmployeeState &OwnEmployeeState::instance()
{
    static OwnEmployeeState state;
    return state;
}

void OwnEmployeeState::hold(const void *home, Follower follower)
{
    OwnEmployeeState &state = instance();
    // Also clears the former home's employee id and last position, not just its follower.
    state = OwnEmployeeState();
    state._holder = home;
    state._follower = std::move(follower);
}

void OwnEmployeeState::release(const void *home)
{
    if (instance()._holder == home)
        instance() = OwnEmployeeState();
}

QCoro::Task<> OwnEmployeeState::send(OwnEmployeeChange change)
{
    if (!instance()._follower)
        co_return;
    QCoro::Task<> followed = instance()._follower(change);
    co_await followed;
}

} // namespace corvantile
