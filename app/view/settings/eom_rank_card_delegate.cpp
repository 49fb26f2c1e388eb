/*
 * Draws one ranking row as a white rounded card and works out how tall it must be. The base class
 * asks measureHeight once per row and remembers the answer, and the view later hands paint a
 * rectangle of that height. Both lay out from the same paddings, head height and chip width, so a
 * change to one must be made in the other.
 */
#include "view/settings/eom_rank_card_delegate.h"

#include "utils/app_colors.h"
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

// This space is part of the row's height, so paint takes it off the bottom again before it draws
// the card.
int gapAfter()
{
    return platform::px(10);
}

} // namespace

EomRankCardDelegate::EomRankCardDelegate(int width, QObject *parent)
    : EomRankedRowDelegate(width, parent)
{ }

EomRankCardDelegate::~EomRankCardDelegate() = default;

int EomRankCardDelegate::measureHeight(const QModelIndex &index) const
{
    // With one unit to a pixel and a single 26 high line of chips this gives 14 + 48 + 10 + 26 +
    // 14 + 10 = 122.
    const int chips = EomRowPainter::chipsHeight(chipsOf(index), rowWidth() - 2 * padding());
    return padding() + headHeight() + platform::px(10) + chips + padding() + gapAfter();
}

void EomRankCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const EmployeeMonthRankingRow &row = rowOf(index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -gapAfter());
    painter->setPen(QPen(AppColors::cardBorder(), 1));
    painter->setBrush(Qt::white);
    // The half pixel inset puts the 1 wide pen on pixel centres, so the border stays sharp and
    // inside the card.
    painter->drawRoundedRect(
        QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), platform::pxRadius(16), platform::pxRadius(16));
    const QRect inner = card.adjusted(padding(), padding(), -padding(), -padding());
    const QRect head(inner.left(), inner.top(), inner.width(), headHeight());

    // Right to left: rank box, avatar, name, score at the far left.
    const int box = platform::px(40);
    const QRect rankBox(head.right() - box, head.center().y() - box / 2, box, box);
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppColors::subtleBorder());
    painter->drawRoundedRect(rankBox, platform::pxRadius(10), platform::pxRadius(10));
    EomRowPainter::paintText(*painter, rankBox, u"#"_s + QString::number(row.rank), platform::pxFont(13), QFont::Bold,
        AppColors::secondaryText(), Qt::AlignCenter);
    const int avatar = platform::px(42);
    const QRect square(rankBox.left() - platform::px(10) - avatar, head.center().y() - avatar / 2, avatar, avatar);
    paintRowAvatar(*painter, square, index, platform::pxRadius(12));
    const int scoreWidth = platform::px(64);
    const QRect score(head.left(), head.top(), scoreWidth, head.height());
    EomRowPainter::paintText(*painter, score, eomScoreText(row.score), platform::pxFont(18), QFont::ExtraBold,
        AppColors::primary(), static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
    // The texts get what is left between score and avatar, less a gap of 8 and one of 10.
    const QRect texts(score.right() + platform::px(8), head.top(),
        square.left() - platform::px(10) - score.right() - platform::px(8), head.height());
    paintEmployeeTexts(*painter, texts, row, platform::pxFont(15), 0);
    // bottom() is the last row inside the head, hence the + 1. paintChips uses only the left, top
    // and width of this area.
    EomRowPainter::paintChips(*painter, chipsOf(index),
        QRect(inner.left(), head.bottom() + 1 + platform::px(10), inner.width(), inner.bottom() - head.bottom()));
    painter->restore();
}

} // namespace corvantile

#include "moc_eom_rank_card_delegate.cpp"
