#pragma once

#include "model/reports/employee_monthly_report_row.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <QList>

namespace corvantile {

// The monthly financial report's table: one line per person (name and role, salary, bonuses, deductions, paid
// this month, remaining, and the arrow to the detail).
class MonthlyFinancialTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthlyFinancialTableModel)

public:
    static constexpr int kColumns = 7;

    explicit MonthlyFinancialTableModel(QList<EmployeeMonthlyReportRow> rows, QObject *parent = nullptr);
    ~MonthlyFinancialTableModel() override;

    [[nodiscard]] const EmployeeMonthlyReportRow &row(int index) const { return _rows.at(index); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<EmployeeMonthlyReportRow> _rows;
    // Each line's texts, written once: painting asks for them again and again.
    QList<QStringList> _texts;
    QStringList _headings;
    QFont _bold;
    QIcon _forward;
};

} // namespace corvantile
