#include "view/reports/daily_financial_table_model.h"

#include "core/money_format.h"
#include "utils/app_colors.h"

namespace corvantile {

using namespace Qt::StringLiterals;

DailyFinancialTableModel::DailyFinancialTableModel(QList<DailyFinancialReportRow> days, QObject *parent)
    : QAbstractTableModel(parent)
    , _days(std::move(days))
{
    //: A text of the daily financial table model.
    _headings = {tr("اليوم"),
        //: The column of the daily financial report with the day's attendance.
        tr("الحضور"),
        //: The column of the daily financial report with the day's salary.
        tr("الراتب"),
        //: The column of the daily financial report with the day's bonuses.
        tr("المكافآت"),
        //: The column of the daily financial report with the day's deductions.
        tr("الخصومات"),
        //: The column of the daily financial report with what was paid out on the day.
        tr("مصروف"),
        //: The column of the daily financial report with the day's net amount.
        tr("صافي اليوم"),
        //: A text of the daily financial table model.
        tr("ملاحظات")};
}

DailyFinancialTableModel::~DailyFinancialTableModel() = default;

QString DailyFinancialTableModel::attendanceLabel(const QString &status)
{
    if (status == u"complete"_s)
        //: A text of the daily financial table model.
        return tr("حضور كامل");
    if (status == u"partial"_s)
        //: A text of the daily financial table model.
        return tr("حضور جزئي");
    //: A text of the daily financial table model.
    return tr("غائب");
}

int DailyFinancialTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_days.size());
}

int DailyFinancialTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant DailyFinancialTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _days.size())
        return {};
    const DailyFinancialReportRow &day = _days.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return day.date;
        case 1:
            return attendanceLabel(day.attendanceStatus);
        case 2:
            return formatMoney(day.baseAmount);
        case 3:
            return formatMoney(day.bonuses);
        case 4:
            return formatMoney(day.deductions);
        case 5:
            return formatMoney(day.paid);
        case 6:
            return formatMoney(day.dayNet);
        default:
            return day.notes.value_or(QString());
        }
    }
    if (role == Qt::ForegroundRole)
        return AppColors::titleText();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight | Qt::AlignAbsolute);
    return {};
}

QVariant DailyFinancialTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < _headings.size())
        return _headings.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace corvantile

#include "moc_daily_financial_table_model.cpp"
