#pragma once

#include "model/branch/employee_month_ranking_row.h"
#include "utils/employee_of_month_format.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>

#include <optional>

namespace corvantile {

// The ranked rows after the first, in the server's order. Photos are fetched when a row first asks for one.
class EomRankingListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EomRankingListModel)

public:
    enum Role { RowRole = Qt::UserRole + 1, PhotoUrlRole };

    explicit EomRankingListModel(QList<EmployeeMonthRankingRow> rows, QObject *parent = nullptr);
    ~EomRankingListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] const EmployeeMonthRankingRow &rowAt(int row) const { return _rows.at(row); }
    // The row's figure chips in the language the list was built in, made once.
    [[nodiscard]] const QList<EomFigureChip> &chipsAt(int row) const;

private:
    void _fetchPhoto(const QString &url) const;

    QList<EmployeeMonthRankingRow> _rows;
    QList<QString> _photoUrls;
    mutable QList<std::optional<QList<EomFigureChip>>> _chips;
    mutable QHash<QString, QImage> _photos;
    mutable QSet<QString> _asked;
};

} // namespace corvantile
