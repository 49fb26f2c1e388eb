#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace bench {

template <typename Samples> double median(Samples samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// The fastest of several runs, in nanoseconds.
template <typename Run> qint64 bestNanoseconds(int rounds, Run &&run)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed());
    }
    return fastest;
}

// The fastest of several runs of each, in milliseconds, measured in alternating rounds so that both see the same
// load on the machine.
template <typename RunA, typename RunB> std::pair<double, double> bestOfEachMs(int rounds, RunA &&a, RunB &&b)
{
    double bestA = std::numeric_limits<double>::max();
    double bestB = std::numeric_limits<double>::max();
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        a();
        bestA = std::min(bestA, double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        b();
        bestB = std::min(bestB, double(timer.nsecsElapsed()) / 1e6);
    }
    return {bestA, bestB};
}

} // namespace bench
