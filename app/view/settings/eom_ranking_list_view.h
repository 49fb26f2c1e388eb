#pragma once

#include "model/branch/employee_month_ranking_row.h"

#include <QListView>

namespace corvantile {

class EomRankingListModel;

// The ranked rows after the first as table rows (wide) or rank cards (narrow). It is as tall as its rows and leaves
// scrolling to the page, while painting and photo loads stay with the rows in sight.
class EomRankingListView final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomRankingListView)

public:
    EomRankingListView(QList<EmployeeMonthRankingRow> rows, bool wide, int width, QWidget *parent = nullptr);
    ~EomRankingListView() override;

    [[nodiscard]] EomRankingListModel *rankingModel() const { return _model; }
    [[nodiscard]] bool isTable() const { return _wide; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    EomRankingListModel *_model = nullptr;
    bool _wide;
};

} // namespace corvantile
