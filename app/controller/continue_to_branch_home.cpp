/*
 * Returns to the branch workspace when the stack holds one, else replaces the stack with the
 * branch list; without any navigator it does nothing.
 */
#include "controller/continue_to_branch_home.h"

#include "routes.h"

#include "platform/navigator.h"

namespace corvantile {

void continueToBranchHome(platform::Navigator *navigator)
{
    if (!navigator)
        navigator = platform::Navigator::current();
    if (!navigator)
        return;
    if (navigator->pageRoutes().contains(routes::branchHome)) {
        navigator->popUntil(routes::branchHome);
        return;
    }
    (void)navigator->replaceAll(routes::branches);
}

} // namespace corvantile
