#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace platform {
class BarChart;
}

namespace corvantile {

// One status of a daily summary: its count, colour and label.
struct DailySummaryCount
{
    int count = 0;
    QColor colour;
    QString label;

    friend bool operator==(const DailySummaryCount &, const DailySummaryCount &) = default;
};

// The charts of the daily attendance and daily tasks summaries, Arabic in both languages.
namespace dailysummary {

using namespace Qt::StringLiterals;

inline constexpr QChar kLeftToRightMark = QChar(0x200E);

// The statuses a distribution shows: those above 0, in order.
[[nodiscard]] QList<DailySummaryCount> keptSegments(const QList<DailySummaryCount> &counts);
// A 112-unit ring filled to rate with the percentage and the caption in its middle.
[[nodiscard]] QWidget *completionRing(int percentRounded, double rate, QWidget *parent, const QString &caption);
// The ring captioned "اليوم".
[[nodiscard]] QWidget *completionRing(int percentRounded, double rate, QWidget *parent);
// A 10-high rounded bar split by the kept counts with a wrapping legend ("label", a blank, U+200E, count) under
// it; a plain grey bar alone when none is kept.
[[nodiscard]] QWidget *distribution(const QList<DailySummaryCount> &counts, QWidget *parent);
// Four bars, 150 high, coloured and labelled by the counts.
[[nodiscard]] platform::BarChart *statusBarChart(const QList<DailySummaryCount> &counts, QWidget *parent);
// A count tile: the number large in its colour over the label, on its background; an icon on a white disc first
// when one is named.
[[nodiscard]] QWidget *countTile(const QString &value, const QString &label, const QColor &colour,
    const QColor &background, QWidget *parent, const QString &icon = {}, const QColor &iconColour = {});
// A thin bar filled to rate in the primary colour on border.
[[nodiscard]] QWidget *progressLine(double rate, QWidget *parent);
// A label in the app font.
[[nodiscard]] QLabel *text(const QString &text, double size, const QColor &colour, int weight, QWidget *parent);

} // namespace dailysummary

} // namespace corvantile
