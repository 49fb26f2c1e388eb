#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>

namespace corvantile {

// How far a report writer has come, as a share from 0 to 1: written by the writer's thread, read by the interface.
class ReportProgress final
{
public:
    // The share never goes back.
    void reach(double share)
    {
        const double bounded = std::clamp(share, 0.0, 1.0);
        double seen = _share.load(std::memory_order_relaxed);
        while (bounded > seen && !_share.compare_exchange_weak(seen, bounded, std::memory_order_relaxed)) { }
    }
    // Step `done` of `total` within the part of the work from `from` to `to`.
    void reachStep(double from, double to, qsizetype done, qsizetype total)
    {
        reach(total > 0 ? from + (to - from) * double(done) / double(total) : to);
    }
    [[nodiscard]] double share() const { return _share.load(std::memory_order_relaxed); }

private:
    std::atomic<double> _share {0.0};
};

} // namespace corvantile
