#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace corvantile {

// The monthly reports that the statistics tab embeds, each keyed "stats-fin-" or "stats-att-" and the statistics
// tick so that a new tick builds a fresh report. A report not built yet is a plain embedded page with the month
// and the back action.
class StatisticsReportFactory final
{
public:
    enum class Kind { financial, attendance };

    StatisticsReportFactory() = delete;

    [[nodiscard]] static QString key(Kind kind, int tick);
    [[nodiscard]] static QWidget *create(Kind kind, int tick, int year, int month, std::function<void()> onBack);
};

} // namespace corvantile
