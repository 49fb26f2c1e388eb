/*
 * Paints one roster row as a card and turns a released left button into a signal for the row or
 * its menu. Painting and hit testing take their boxes from the same static functions, so a click
 * lands on what is drawn there. paint() reads the item straight from the model and asks it for a
 * picture that is still missing; the model's dataChanged() later brings the repaint. The delegate
 * itself remembers nothing about a row.
 */
#include "view/branch/branch_employee_row_delegate.h"

#include "controller/branch/branch_employee_presence_label.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branch/branch_employees_model.h"

#include "platform/design_size.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvantile {

using platform::px;

namespace {

// Elides to the width of the box but does not clip to its height. AlignAbsolute is added because
// in a right-to-left painter a plain AlignRight would be mirrored to the left.
void drawText(QPainter &painter, const QRect &box, const QString &text, int designSize, QFont::Weight weight,
    const QColor &color, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    const QFont font = appFontFor(text, platform::pxFont(designSize), weight);
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width());
    // The boxes are lower than the face's line: clipped to them, the dots under a final ي would be cut off.
    painter.drawText(box, int(align) | Qt::AlignAbsolute | Qt::TextSingleLine | Qt::TextDontClip, shown);
}

} // namespace

BranchEmployeeRowDelegate::BranchEmployeeRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , _cardFace(Qt::white, AppColors::cardBorder())
{ }

BranchEmployeeRowDelegate::~BranchEmployeeRowDelegate() = default;

// There is no default case, so a compiler can warn when a presence is added; a value outside the
// enumerators falls through to the body text colour.
QColor BranchEmployeeRowDelegate::presenceColor(BranchEmployeePresence presence)
{
    switch (presence) {
    case BranchEmployeePresence::present:
        return AppColors::greenDark();
    case BranchEmployeePresence::absent:
        return AppColors::redDark();
    case BranchEmployeePresence::late:
        return AppColors::late();
    case BranchEmployeePresence::vacation:
        return AppColors::skyDark();
    case BranchEmployeePresence::suspended:
        return AppColors::error();
    }
    return AppColors::bodyText();
}

// The margins of two neighbouring rows add up to a gap of 10 units; of a row 92 high the card
// keeps 82.
QRect BranchEmployeeRowDelegate::cardRect(const QRect &row)
{
    return row.adjusted(px(16), px(5), -px(16), -px(5));
}

// QRect::right() is the last pixel inside, hence the + 1. With px(n) equal to n, a row of 400 × 92
// at the origin has its card from x 16 to 383, and the picture from 316 to 371, at y 17.
QRect BranchEmployeeRowDelegate::pictureRect(const QRect &row)
{
    const QRect card = cardRect(row);
    const int side = px(BranchEmployeesModel::kPictureDesignSize);
    return {card.right() - px(12) - side + 1, card.center().y() - side / 2, side, side};
}

// In the same 400-wide row the button spans x 24 to 59. It lies inside the card, which
// editorEvent() has to allow for.
QRect BranchEmployeeRowDelegate::menuButtonRect(const QRect &row)
{
    const QRect card = cardRect(row);
    const int side = px(36);
    return {card.left() + px(8), card.center().y() - side / 2, side, side};
}

// The height is the same for all rows, which the tab's list relies on when it turns on uniform
// item sizes.
QSize BranchEmployeeRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), px(kRowDesignHeight)};
}

void BranchEmployeeRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The index must come from BranchEmployeesModel itself: with a proxy model between them the
    // cast gives null and the row stays blank.
    const auto *model = qobject_cast<const BranchEmployeesModel *>(index.model());
    if (!model)
        return;
    const BranchEmployeeItem &item = model->itemAt(index.row());
    QPainter &p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect(option.rect);
    _cardFace.paint(p, card, px(14));

    const QRect picture = pictureRect(option.rect);
    // Pictures are asked for from here, so a row that is never painted loads none. The model
    // ignores a repeated request, which makes asking on each repaint harmless.
    const QString url = index.data(BranchEmployeesModel::PictureUrlRole).toString();
    const QVariant pixmap = index.data(BranchEmployeesModel::PictureRole);
    if (!url.isEmpty() && !pixmap.isValid())
        model->requestPicture(index.row());
    _paintPicture(p, picture, pixmap, !url.isEmpty() && !pixmap.isValid() && !model->pictureFailed(url));
    const QColor colour = presenceColor(item.presence);
    // Drawn after the picture so that it lies over its lower left corner; the white pen sets it
    // off from the photo.
    const int dot = px(9);
    p.setPen(QPen(Qt::white, qMax(1, px(2))));
    p.setBrush(colour);
    p.drawEllipse(QRect(picture.left(), picture.bottom() - dot + 1, dot, dot));

    const QRect menu = menuButtonRect(option.rect);
    _paintMenuDots(p, menu);

    // The text column is what remains between picture and menu: from x 67 to 304 in the 400-wide
    // row.
    const int right = picture.left() - px(12);
    const int left = menu.right() + px(8);
    const int top = card.top() + px(12);
    const QRect nameBox(left, top, right - left, px(22));
    drawText(p, nameBox, item.name, 15, QFont::Bold, AppColors::appBarTitle());
    drawText(p, nameBox.translated(0, px(22)), item.jobTitle, 12, QFont::Normal, AppColors::bodyText());

    const QString label = branchEmployeePresenceLabel(item.presence);
    const QFont chipFont = appFontFor(label, platform::pxFont(11), QFont::Bold);
    const int chipWidth = QFontMetrics(chipFont).horizontalAdvance(label) + px(16);
    // The name and job title take 22 units each, so the chip starts 2 below them, at 46. Its width
    // follows the label, with 8 units of air on both sides.
    const QRect chip(right - chipWidth, top + px(46), chipWidth, px(20));
    QColor tint = colour;
    tint.setAlphaF(0.10F);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(chip, px(10), px(10));
    drawText(p, chip, label, 11, QFont::Bold, colour, Qt::AlignCenter);
    // The time gets what the chip leaves free, so a longer presence label shortens it.
    const QRect timeBox(left, chip.top(), chip.left() - px(8) - left, chip.height());
    drawText(p, timeBox, item.timeLabel, 12, QFont::Normal, AppColors::bodyText());
    p.restore();
}

// An invalid variant means there is no picture to draw, and a plain figure stands in. The figure
// is paler while the load runs and turns full once it has failed or when the employee has no
// picture.
void BranchEmployeeRowDelegate::_paintPicture(
    QPainter &painter, const QRect &box, const QVariant &picture, bool loading)
{
    QPainterPath clip;
    clip.addRoundedRect(box, px(12), px(12));
    painter.save();
    painter.setClipPath(clip);
    if (picture.isValid()) {
        painter.drawPixmap(box, picture.value<QPixmap>());
    } else {
        painter.fillRect(box, AppColors::subtleBorder());
        QColor person = AppColors::mutedText();
        if (loading)
            person.setAlphaF(0.45F);
        painter.setPen(Qt::NoPen);
        painter.setBrush(person);
        const double s = box.width();
        const QPointF origin = box.topLeft();
        painter.drawEllipse(QRectF(origin + QPointF(s * 0.34, s * 0.18), QSizeF(s * 0.32, s * 0.32)));
        // Qt counts these angles in sixteenths of a degree: 180 * 16 is the upper half of the
        // ellipse, drawn as shoulders from 0.56 to 0.86 of the height.
        painter.drawChord(QRectF(origin + QPointF(s * 0.18, s * 0.56), QSizeF(s * 0.64, s * 0.6)), 0, 180 * 16);
    }
    painter.restore();
}

void BranchEmployeeRowDelegate::_paintMenuDots(QPainter &painter, const QRect &box)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppColors::bodyText());
    // The radius is never below 1.5, so the dots stay visible at small scales. With a radius of 2
    // their centres lie 6.4 apart.
    const double r = qMax(1.5, px(2) * 1.0);
    const QPointF centre = QRectF(box).center();
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(centre + QPointF(0, i * r * 3.2), r, r);
}

// Acts on the release, not the press. A sideways swipe does not reach this point, because the
// tab's event filter consumes its release first.
bool BranchEmployeeRowDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint at = mouse->position().toPoint();
    // The menu is tested before the card, since the card contains it and would otherwise take its
    // taps. A release in the gap between cards emits nothing, yet counts as handled.
    if (menuButtonRect(option.rect).contains(at))
        Q_EMIT menuRequested(index.row());
    else if (cardRect(option.rect).contains(at))
        Q_EMIT rowTapped(index.row());
    return true;
}

} // namespace corvantile

#include "moc_branch_employee_row_delegate.cpp"
