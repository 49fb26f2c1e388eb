/*
 * Gives table rows and cards their size and their common drawing. sizeHint calls the subclass's
 * measureHeight the first time a row is asked for and answers from _heights afterwards. The row,
 * its chips and its photo come from the model behind the index, while EomRowPainter does the
 * drawing.
 */
#include "view/settings/eom_ranked_row_delegate.h"

#include "utils/app_colors.h"
#include "view/settings/eom_ranking_list_model.h"
#include "view/settings/eom_row_painter.h"

#include "platform/design_size.h"

namespace corvantile {

EomRankedRowDelegate::EomRankedRowDelegate(int width, QObject *parent)
    : QStyledItemDelegate(parent)
    , _width(width)
{ }

EomRankedRowDelegate::~EomRankedRowDelegate() = default;

QSize EomRankedRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // The heights are dropped only when the row count changes, so a model that altered rows in
    // place would keep the old ones.
    if (_heights.size() != index.model()->rowCount())
        _heights = QList<int>(index.model()->rowCount(), 0);
    int &height = _heights[index.row()];
    // Zero marks a row not measured yet, so measureHeight must return more than zero for its
    // result to be kept.
    if (height == 0)
        height = measureHeight(index);
    return {_width, height};
}

const EmployeeMonthRankingRow &EomRankedRowDelegate::rowOf(const QModelIndex &index)
{
    // The cast is unchecked: the view must use EomRankingListModel directly, without a proxy in
    // between.
    return static_cast<const EomRankingListModel *>(index.model())->rowAt(index.row());
}

const QList<EomFigureChip> &EomRankedRowDelegate::chipsOf(const QModelIndex &index)
{
    return static_cast<const EomRankingListModel *>(index.model())->chipsAt(index.row());
}

void EomRankedRowDelegate::paintRowAvatar(QPainter &painter, const QRect &square, const QModelIndex &index, int radius)
{
    EomRowPainter::paintAvatar(painter, square, index.data(Qt::DecorationRole).value<QImage>(), radius,
        AppColors::primary(), AppColors::selectedBackground());
}

void EomRankedRowDelegate::paintEmployeeTexts(
    QPainter &painter, const QRect &area, const EmployeeMonthRankingRow &row, int namePixelSize, int nameLift)
{
    const QColor dark = AppColors::titleText();
    if (!row.jobTitle) {
        EomRowPainter::paintText(painter, area, row.fullName, namePixelSize, QFont::Bold, dark,
            static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
        return;
    }
    // In an area 60 high a nameLift of -2 ends the name at 32, just where the title starts; a lift
    // of 0 would end it at 30.
    EomRowPainter::paintText(painter, area.adjusted(0, 0, 0, -area.height() / 2 - nameLift), row.fullName,
        namePixelSize, QFont::Bold, dark, static_cast<int>(Qt::AlignRight | Qt::AlignBottom));
    EomRowPainter::paintText(painter, area.adjusted(0, area.height() / 2 + platform::px(2), 0, 0), *row.jobTitle,
        platform::pxFont(12), QFont::Normal, AppColors::bodyText(), static_cast<int>(Qt::AlignRight | Qt::AlignTop));
}

} // namespace corvantile

#include "moc_eom_ranked_row_delegate.cpp"
