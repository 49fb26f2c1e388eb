#include "view/reports/monthly_financial_table_model.h"

#include "core/money_format.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"

#include <QFont>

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
    const EmployeeMonthlyReportRow &shown = _rows.at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case 0:
            return QString(shown.name + u'\n' + shown.role);
        case 1:
            return formatMoney(shown.baseSalary);
        case 2:
            return formatMoney(shown.bonuses);
        case 3:
            return formatMoney(shown.deductions);
        case 4:
            return formatMoney(shown.paidInMonth);
        case 5:
            return formatMoneyKeepingMinus(shown.netRemaining);
        default:
            return u"‹"_s;
        }
    }
    if (role == Qt::ForegroundRole)
        return column >= 5 ? AppColors::primary() : AppColors::titleText();
    if (role == Qt::FontRole && (column == 0 || column >= 5)) {
        QFont bold;
        bold.setWeight(QFont::Bold);
        return bold;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
    return {};
}

QVariant MonthlyFinancialTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < _headings.size())
        return _headings.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace corvantile
