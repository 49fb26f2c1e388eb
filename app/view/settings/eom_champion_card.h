#pragma once

#include "model/branch/employee_month_ranking_row.h"

#include <QWidget>

namespace corvantile {

// The first row as the employee of the month: avatar, name, job title and score badge, then five figure tiles in one
// row when wide, else in two columns.
class EomChampionCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomChampionCard)

public:
    // Wide from a content width of 720.
    static constexpr double kWideFrom = 720;

    // contentWidth: the page's content width, which tells wide; columnWidth: the width the card fills.
    EomChampionCard(
        const EmployeeMonthRankingRow &row, double contentWidth, int columnWidth, QWidget *parent = nullptr);
    ~EomChampionCard() override;
};

} // namespace corvantile
