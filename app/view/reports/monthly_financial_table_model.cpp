#include "view/reports/monthly_financial_table_model.h"

#include "core/money_format.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"

namespace corvantile {

using namespace Qt::StringLiterals;

MonthlyFinancialTableModel::MonthlyFinancialTableModel(QList<EmployeeMonthlyReportRow> rows, QObject *parent)
    : QAbstractTableModel(parent)
    , _rows(std::move(rows))
{
    const AppLocalizations &l10n = viewL10n();
    _headings = {l10n.pick(u"الموظف"_s, u"فەرمانبەر"_s), l10n.pick(u"الراتب"_s, u"موچە"_s),
        l10n.pick(u"المكافآت"_s, u"پاداشت"_s), l10n.pick(u"الخصومات"_s, u"لێبڕین"_s),
        l10n.pick(u"المصروف لمستحقات هذا الشهر"_s, u"پارەدراو بۆ ئەم مانگە"_s), l10n.pick(u"المتبقي"_s, u"ماوە"_s),
        QString()};
    _bold.setWeight(QFont::Bold);
    _texts.reserve(_rows.size());
    for (const EmployeeMonthlyReportRow &row : _rows)
        _texts.append({row.name + u'\n' + row.role, formatMoney(row.baseSalary), formatMoney(row.bonuses),
            formatMoney(row.deductions), formatMoney(row.paidInMonth), formatMoneyKeepingMinus(row.netRemaining),
            u"‹"_s});
}

MonthlyFinancialTableModel::~MonthlyFinancialTableModel() = default;

int MonthlyFinancialTableModel::rowCount(const QModelIndex &parent) const
{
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
    if (role == Qt::ForegroundRole)
        return column >= 5 ? AppColors::primary() : AppColors::titleText();
    if (role == Qt::FontRole && (column == 0 || column >= 5))
        return _bold;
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
