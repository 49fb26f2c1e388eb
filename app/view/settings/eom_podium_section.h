#pragma once

#include "model/branch/employee_month_ranking_row.h"

#include <QList>
#include <QWidget>

namespace corvantile {

// The first three places on pedestals, second at the right, first in the middle, third at the left. Place p shows
// the top row at position p in the server's order, so tied ranks never show one employee twice.
class EomPodiumSection final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomPodiumSection)

public:
    explicit EomPodiumSection(const QList<EmployeeMonthRankingRow> &top, QWidget *parent = nullptr);
    ~EomPodiumSection() override;
};

} // namespace corvantile
