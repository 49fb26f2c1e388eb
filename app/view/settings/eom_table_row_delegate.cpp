#include "view/settings/eom_table_row_delegate.h"

#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "utils/employee_of_month_format.h"
#include "view/settings/eom_ranking_list_model.h"
#include "view/settings/eom_row_painter.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

int padding()
{
    return platform::px(12);
}

int cellsHeight()
{
    return platform::px(60);
}

const EmployeeMonthRankingRow &rowOf(const QModelIndex &index)
{
    const auto *model = static_cast<const EomRankingListModel *>(index.model());
    return model->rowAt(index.row());
}

const QList<EomFigureChip> &chipsOf(const QModelIndex &index)
{
    const auto *model = static_cast<const EomRankingListModel *>(index.model());
    return model->chipsAt(index.row());
}

} // namespace

EomTableRowDelegate::EomTableRowDelegate(int width, QObject *parent)
    : QStyledItemDelegate(parent)
    , _width(width)
{ }

EomTableRowDelegate::~EomTableRowDelegate() = default;

QList<QRect> EomTableRowDelegate::columns(const QRect &area)
{
    int total = 0;
    for (const int flex : kFlex)
        total += flex;
    QList<QRect> cells;
    double right = area.right() + 1;
    for (const int flex : kFlex) {
        const double width = area.width() * flex / static_cast<double>(total);
        cells.append(QRect(qRound(right - width), area.top(), qRound(width), area.height()));
        right -= width;
    }
    return cells;
}

QSize EomTableRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    return {_width, _height(index)};
}

int EomTableRowDelegate::_height(const QModelIndex &index) const
{
    if (_heights.size() != index.model()->rowCount())
        _heights = QList<int>(index.model()->rowCount(), 0);
    int &height = _heights[index.row()];
    if (height > 0)
        return height;
    const EmployeeMonthRankingRow &row = rowOf(index);
    height = cellsHeight() + 1;
    if (eomTableRowShowsChips(row))
        height += platform::px(8) + EomRowPainter::chipsHeight(chipsOf(index), _width - 2 * padding()) + padding();
    return height;
}

void EomTableRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const EmployeeMonthRankingRow &row = rowOf(index);
    const auto &l10n = viewL10n();
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    const QRect inner = option.rect.adjusted(padding(), 0, -padding(), 0);
    const QList<QRect> cells = columns(QRect(inner.left(), inner.top(), inner.width(), cellsHeight()));
    const QColor dark = AppColors::titleText();
    const int size = platform::pxFont(13);
    const int centre = Qt::AlignCenter;
    EomRowPainter::paintText(
        *painter, cells.at(0), u"#"_s + QString::number(row.rank), size, QFont::Bold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(1), eomScoreText(row.score), size, QFont::ExtraBold, AppColors::primary(), centre);
    EomRowPainter::paintText(
        *painter, cells.at(2), eomPointsCellText(row.pointsTotal), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(3), eomPercentText(row.attendanceRatePercent), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(4), eomPercentText(row.onTimeRatePercent), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(
        *painter, cells.at(5), eomWorkHoursText(row.workHours), size, QFont::DemiBold, dark, centre);
    EomRowPainter::paintText(*painter, cells.at(6), eomTasksText(row, l10n), size, QFont::DemiBold, dark, centre);

    const QRect employee = cells.at(7);
    const int avatar = platform::px(36);
    const QRect square(employee.right() - avatar, employee.center().y() - avatar / 2, avatar, avatar);
    EomRowPainter::paintAvatar(*painter, square, index.data(Qt::DecorationRole).value<QImage>(), platform::pxRadius(10),
        AppColors::primary(), AppColors::selectedBackground());
    const QRect texts(employee.left(), employee.top(), employee.width() - avatar - platform::px(10), employee.height());
    const auto align = static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (row.jobTitle) {
        EomRowPainter::paintText(*painter, texts.adjusted(0, 0, 0, -texts.height() / 2 + platform::px(2)), row.fullName,
            size, QFont::Bold, dark, static_cast<int>(Qt::AlignRight | Qt::AlignBottom));
        EomRowPainter::paintText(*painter, texts.adjusted(0, texts.height() / 2 + platform::px(2), 0, 0), *row.jobTitle,
            platform::pxFont(12), QFont::Normal, AppColors::bodyText(),
            static_cast<int>(Qt::AlignRight | Qt::AlignTop));
    } else {
        EomRowPainter::paintText(*painter, texts, row.fullName, size, QFont::Bold, dark, align);
    }
    if (eomTableRowShowsChips(row))
        EomRowPainter::paintChips(*painter, chipsOf(index),
            QRect(inner.left(), inner.top() + cellsHeight() + platform::px(8), inner.width(),
                option.rect.bottom() - inner.top() - cellsHeight()));
    painter->setPen(AppColors::subtleBorder());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

} // namespace corvantile
