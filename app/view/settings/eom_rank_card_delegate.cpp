#include "view/settings/eom_rank_card_delegate.h"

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
    return platform::px(14);
}

int headHeight()
{
    return platform::px(48);
}

int gapAfter()
{
    return platform::px(10);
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

EomRankCardDelegate::EomRankCardDelegate(int width, QObject *parent)
    : QStyledItemDelegate(parent)
    , _width(width)
{ }

EomRankCardDelegate::~EomRankCardDelegate() = default;

QSize EomRankCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    return {_width, _height(index)};
}

int EomRankCardDelegate::_height(const QModelIndex &index) const
{
    if (_heights.size() != index.model()->rowCount())
        _heights = QList<int>(index.model()->rowCount(), 0);
    int &height = _heights[index.row()];
    if (height == 0) {
        const int chips = EomRowPainter::chipsHeight(chipsOf(index), _width - 2 * padding());
        height = padding() + headHeight() + platform::px(10) + chips + padding() + gapAfter();
    }
    return height;
}

void EomRankCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const EmployeeMonthRankingRow &row = rowOf(index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -gapAfter());
    painter->setPen(QPen(AppColors::cardBorder(), 1));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(
        QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), platform::pxRadius(16), platform::pxRadius(16));
    const QRect inner = card.adjusted(padding(), padding(), -padding(), -padding());
    const QRect head(inner.left(), inner.top(), inner.width(), headHeight());

    // Right to left: rank box, avatar, name, score at the far left.
    const int box = platform::px(40);
    const QRect rankBox(head.right() - box, head.center().y() - box / 2, box, box);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xF1, 0xF5, 0xF9));
    painter->drawRoundedRect(rankBox, platform::pxRadius(10), platform::pxRadius(10));
    const QColor dark = AppColors::titleText();
    EomRowPainter::paintText(*painter, rankBox, u"#"_s + QString::number(row.rank), platform::pxFont(13), QFont::Bold,
        AppColors::secondaryText(), Qt::AlignCenter);
    const int avatar = platform::px(42);
    const QRect square(rankBox.left() - platform::px(10) - avatar, head.center().y() - avatar / 2, avatar, avatar);
    EomRowPainter::paintAvatar(*painter, square, index.data(Qt::DecorationRole).value<QImage>(), platform::pxRadius(12),
        AppColors::primary(), AppColors::selectedBackground());
    const int scoreWidth = platform::px(64);
    const QRect score(head.left(), head.top(), scoreWidth, head.height());
    EomRowPainter::paintText(*painter, score, eomScoreText(row.score), platform::pxFont(18), QFont::ExtraBold,
        AppColors::primary(), static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
    const QRect texts(score.right() + platform::px(8), head.top(),
        square.left() - platform::px(10) - score.right() - platform::px(8), head.height());
    if (row.jobTitle) {
        EomRowPainter::paintText(*painter, texts.adjusted(0, 0, 0, -texts.height() / 2), row.fullName,
            platform::pxFont(15), QFont::Bold, dark, static_cast<int>(Qt::AlignRight | Qt::AlignBottom));
        EomRowPainter::paintText(*painter, texts.adjusted(0, texts.height() / 2 + platform::px(2), 0, 0), *row.jobTitle,
            platform::pxFont(12), QFont::Normal, AppColors::bodyText(),
            static_cast<int>(Qt::AlignRight | Qt::AlignTop));
    } else {
        EomRowPainter::paintText(*painter, texts, row.fullName, platform::pxFont(15), QFont::Bold, dark,
            static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
    }
    EomRowPainter::paintChips(*painter, chipsOf(index),
        QRect(inner.left(), head.bottom() + 1 + platform::px(10), inner.width(), inner.bottom() - head.bottom()));
    painter->restore();
}

} // namespace corvantile
