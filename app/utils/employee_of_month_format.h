#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

struct EmployeeMonthRankingRow;

// One figure chip under a ranked employee: "label: value", or the value alone in red when it warns.
struct EomFigureChip
{
    QString label;
    QString value;
    bool warn = false;

    [[nodiscard]] QString text() const;
    friend bool operator==(const EomFigureChip &, const EomFigureChip &) = default;
};

// One digit after the point ("87.0").
[[nodiscard]] QString eomScoreText(double score);
// Chips and tiles: nothing below 0 ("0"), whole totals without a fraction, others with one digit.
[[nodiscard]] QString eomPointsText(double points);
// The table cell: the same without the floor, so negative totals keep their sign.
[[nodiscard]] QString eomPointsCellText(double points);
[[nodiscard]] QString eomPercentText(int percent);
// Shortest form, always with a fraction, then "h" ("160.0h").
[[nodiscard]] QString eomWorkHoursText(double hours);
// "3 من 4 (75%)" (Kurdish "لە").
[[nodiscard]] QString eomTasksText(const EmployeeMonthRankingRow &row);

// The five figures, then the warnings and the instant-fingerprint chips that apply.
[[nodiscard]] QList<EomFigureChip> eomFigureChips(const EmployeeMonthRankingRow &row);
// A table row repeats its figures as chips only when it has late days, absent days or overdue tasks.
[[nodiscard]] bool eomTableRowShowsChips(const EmployeeMonthRankingRow &row);
// The row shown at podium place 1..3: the top row at that position in the server's order, whatever its rank.
[[nodiscard]] std::optional<qsizetype> eomPodiumRowIndex(qsizetype topCount, int place);

} // namespace corvantile
