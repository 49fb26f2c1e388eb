/*
 * Paints each assignee row by hand: a rounded tile with the avatar at the right, a check mark at
 * the left and the name over the subtitle between them. Everything comes from the model's roles,
 * and the selection value blends the colors, so the model's animation moves the look without any
 * state here. Painting also drives the loading of pictures, since the avatar is asked from the
 * model only when its row is drawn.
 */
#include "view/tasks/task_assignee_tile_delegate.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/tasks/task_assignee_list_model.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>

namespace corvantile {

using platform::px;
using platform::pxFont;
using namespace Qt::StringLiterals;

TaskAssigneeTileDelegate::TaskAssigneeTileDelegate(TaskAssigneeListModel &model, QObject *parent)
    : QStyledItemDelegate(parent)
    , _model(model)
{ }

TaskAssigneeTileDelegate::~TaskAssigneeTileDelegate() = default;

QSize TaskAssigneeTileDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The gap between tiles is part of the row height; paint() leaves it free at the bottom.
    return {option.rect.width(), px(kRowHeight + kRowGap)};
}

// Draws the round avatar with its activity dot; a null picture falls back to the initials.
void TaskAssigneeTileDelegate::paintAvatarBadge(
    QPainter &painter, const QRectF &square, const QString &initials, bool active, const QImage &picture)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppColors::subtleBorder());
    painter.drawEllipse(square);
    if (!picture.isNull()) {
        QPainterPath clip;
        clip.addEllipse(square);
        painter.setClipPath(clip);
        // Scales the picture to cover the square and keeps its proportions. A 200 by 100 picture
        // on a 40 by 40 square becomes 80 by 40, centered, with 20 cut off at each side by the
        // round clip.
        const QSizeF scaled = QSizeF(picture.size()).scaled(square.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(square.center().x() - scaled.width() / 2, square.center().y() - scaled.height() / 2,
            scaled.width(), scaled.height());
        painter.drawImage(target, picture);
        // The dot sits in the corner of the square and reaches outside the circle, so the clip has
        // to end before it is drawn.
        painter.setClipping(false);
    } else {
        painter.setPen(AppColors::primary());
        painter.setFont(appFontFor(initials, int(square.height() * 0.36), QFont::Bold));
        painter.drawText(square, Qt::AlignCenter, initials);
    }
    // The dot takes 28 percent of the width, about 11 on a square of 40, and touches the lower
    // right corner.
    const double dot = square.width() * 0.28;
    const QRectF ring(square.right() - dot, square.bottom() - dot, dot, dot);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(active ? AppColors::success() : AppColors::mutedText());
    painter.drawEllipse(ring);
    painter.restore();
}

void TaskAssigneeTileDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const double selection = index.data(TaskAssigneeListModel::SelectionRole).toDouble();
    // The half-pixel inset centers the 1-wide border on whole pixels and keeps it inside the row;
    // the bottom also gives up the gap.
    const QRectF tile = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - px(kRowGap));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor faintPrimary = AppColors::primary();
    faintPrimary.setAlphaF(0.35F);
    // At 0 the border has the plain field color, at 1 the faint primary color, with a blend
    // between; the fill follows the same value.
    painter->setPen(QPen(AppColors::mix(AuthInputField::fieldBorder(), faintPrimary, selection), 1));
    painter->setBrush(AppColors::mix(Qt::white, AppColors::selectedBackground(), selection));
    painter->drawRoundedRect(tile, px(14), px(14));

    // Right to left: the avatar at the right edge, the mark at the left.
    const double pad = px(12);
    const double avatar = px(kAvatar);
    const QRectF badge(tile.right() - pad - avatar, tile.center().y() - avatar / 2, avatar, avatar);
    const QString url = index.data(TaskAssigneeListModel::PictureUrlRole).toString();
    // The first call for a url starts its load and returns a null image, so the initials show
    // until the model reports the picture and the row is painted again.
    paintAvatarBadge(*painter, badge, index.data(TaskAssigneeListModel::InitialsRole).toString(),
        index.data(TaskAssigneeListModel::ActiveRole).toBool(), url.isEmpty() ? QImage() : _model.picture(url));

    const int mark = px(22);
    // The mark cannot blend like the colors, so it switches halfway: at 0.4 the new row still has
    // the empty circle while the old one, at 0.6, keeps the filled check.
    const bool selected = selection >= 0.5;
    const QPixmap markPicture = assetIcon(selected ? u"check_circle_filled"_s : u"circle"_s,
        selected ? AppColors::primary() : AppColors::mutedText(), mark, painter->device()->devicePixelRatioF());
    painter->drawPixmap(QPointF(tile.left() + pad, tile.center().y() - mark / 2.0), markPicture);

    // The texts get what is left between the mark and the avatar, 8 away from the mark and 10 from
    // the avatar.
    const QRectF texts(tile.left() + pad + mark + px(8), tile.top() + px(8),
        badge.left() - px(10) - (tile.left() + pad + mark + px(8)), tile.height() - px(16));
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString subtitle = index.data(TaskAssigneeListModel::SubtitleRole).toString();
    const QFont nameFont = appFontFor(name, pxFont(14), QFont::Bold);
    const QFont subtitleFont = appFontFor(subtitle, pxFont(12));
    // The name takes the upper 55 percent of the height and the subtitle the rest, so the two
    // never overlap.
    const QRectF nameRect(texts.left(), texts.top(), texts.width(), texts.height() * 0.55);
    const QRectF subtitleRect(texts.left(), nameRect.bottom(), texts.width(), texts.height() * 0.45);
    // AlignAbsolute keeps the text at the right edge; without it, a right-to-left layout direction
    // would turn AlignRight into left.
    constexpr int align = int(Qt::AlignRight) | int(Qt::AlignAbsolute) | int(Qt::AlignVCenter);
    painter->setFont(nameFont);
    painter->setPen(AppColors::titleText());
    // Shortened to the width first, as drawText would otherwise cut a long name without an
    // ellipsis.
    painter->drawText(nameRect, align, QFontMetricsF(nameFont).elidedText(name, Qt::ElideRight, nameRect.width()));
    painter->setFont(subtitleFont);
    painter->setPen(AppColors::bodyText());
    painter->drawText(
        subtitleRect, align, QFontMetricsF(subtitleFont).elidedText(subtitle, Qt::ElideRight, subtitleRect.width()));
    painter->restore();
}

} // namespace corvantile

#include "moc_task_assignee_tile_delegate.cpp"
