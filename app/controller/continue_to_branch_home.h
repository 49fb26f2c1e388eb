#pragma once

namespace platform {
class Navigator;
}

namespace corvantile {

// The continue of a success page: back to the branch workspace below it, closing everything above; with no
// workspace on the stack, the branch list as the only page. The current navigator when none is given.
void continueToBranchHome(platform::Navigator *navigator = nullptr);

} // namespace corvantile
