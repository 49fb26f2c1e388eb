/*
 * Turns the month's rows into finished table texts once, in the constructor, after which data()
 * merely looks them up by row and column. The headings, each line's texts and kColumns must keep
 * the same seven places in the same order. Rows cannot change after construction, so another month
 * needs a new model.
 */
#include "view/reports/monthly_financial_table_model.h"

#include "core/money_format.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/forward_chevron.h"

#include <QGuiApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

MonthlyFinancialTableModel::MonthlyFinancialTableModel(QList<EmployeeMonthlyReportRow> rows, QObject *parent)
    : QAbstractTableModel(parent)
    , _rows(std::move(rows))
{
    //: A text of the monthly financial table model.
    _headings = {tr("الموظف"),
        //: The column of the monthly financial report with each employee's salary.
        tr("الراتب"),
        //: The column of the monthly financial report with each employee's bonuses.
        tr("المكافآت"),
        //: The column of the monthly financial report with each employee's deductions.
        tr("الخصومات"), tr("المصروف لمستحقات هذا الشهر"),
        //: A text of the monthly financial table model.
        tr("المتبقي"), QString()};
    _bold.setWeight(QFont::Bold);
    _texts.reserve(_rows.size());
    // Seven texts in heading order, the last empty for the arrow. The line break puts the role
    // under the name within one cell.
    for (const EmployeeMonthlyReportRow &row : _rows)
        _texts.append({row.name + u'\n' + row.role, formatMoney(row.baseSalary), formatMoney(row.bonuses),
            formatMoney(row.deductions), formatMoney(row.paidInMonth), formatMoneyKeepingMinus(row.netRemaining),
            QString()});
    // The arrow's direction is settled here, from the application's layout direction at
    // construction.
    _forward = QIcon(assetIcon(ForwardChevron::iconName(QGuiApplication::layoutDirection()), AppColors::primary(), 16,
        qApp->devicePixelRatio()));
}

MonthlyFinancialTableModel::~MonthlyFinancialTableModel() = default;

int MonthlyFinancialTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(_rows.size());
}

int MonthlyFinancialTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant MonthlyFinancialTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const int column = index.column();
    if (role == Qt::DisplayRole)
        return _texts.at(index.row()).at(column);
    if (role == Qt::DecorationRole && column == kColumns - 1)
        return _forward;
    // Columns 5 and 6 are the remaining amount and the arrow.
    if (role == Qt::ForegroundRole)
        return column >= 5 ? AppColors::primary() : AppColors::titleText();
    // Other columns fall through to an empty value and so keep the table's own font.
    if (role == Qt::FontRole && (column == 0 || column >= 5))
        return _bold;
    // In a right-to-left table Qt mirrors a plain right alignment to the left; AlignAbsolute
    // prevents that.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight | Qt::AlignAbsolute);
    return {};
}

QVariant MonthlyFinancialTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < _headings.size())
        return _headings.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace corvantile

#include "moc_monthly_financial_table_model.cpp"
