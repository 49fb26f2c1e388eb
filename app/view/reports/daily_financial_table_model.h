#pragma once

#include "model/reports/daily_financial_report_row.h"

#include <QAbstractTableModel>
#include <QList>

namespace corvantile {

// The employee financial detail's table: one line per day (date, attendance, salary, bonuses, deductions, paid,
// day net, notes).
class DailyFinancialTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyFinancialTableModel)

public:
    static constexpr int kColumns = 8;

    explicit DailyFinancialTableModel(QList<DailyFinancialReportRow> days, QObject *parent = nullptr);
    ~DailyFinancialTableModel() override;

    // "حضور كامل", "حضور جزئي", otherwise "غائب" (and their Kurdish forms).
    [[nodiscard]] static QString attendanceLabel(const QString &status);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<DailyFinancialReportRow> _days;
    QStringList _headings;
};

} // namespace corvantile
