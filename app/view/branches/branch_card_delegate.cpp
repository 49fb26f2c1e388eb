/*
 * Draws each branch as a card straight onto the list, without a widget per row. geometry() is the
 * single source of the layout: sizeHint() gets the row height from it through rowHeight(), paint()
 * draws into its rectangles and hitTest() checks points against them, so what is seen and what is
 * clicked agree as long as they get the same row, branch and direction. Positions are worked out
 * left to right and mirrored at the end. Fonts come from a cache that measuring and drawing share.
 */
#include "view/branches/branch_card_delegate.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/branch_list_model.h"
#include "widget/auth_input_field.h"

#include "platform/design_size.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

/* TRANSLATOR corvantile::BranchCardDelegate

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using namespace Qt::StringLiterals;

namespace {

// A function rather than a constant, so the text is translated at each call and not once at
// program start.
QString activeChip()
{
    //: A text of the branch card delegate.
    return BranchCardDelegate::tr("نشط");
}

// Design units; they are scaled by px() or pxFont() where they are used.
constexpr double kRowMarginX = 16;
constexpr double kRowMarginY = 6;
constexpr double kPadding = 14;
constexpr double kIconBox = 40;
constexpr double kButton = 36;
constexpr double kGap = 10;
constexpr double kNameSize = 16;
constexpr double kAddressSize = 13;
constexpr double kCountSize = 13;
constexpr double kChipSize = 12;

// The rectangle mirrored inside the card for a right-to-left layout.
QRect placed(const QRect &rect, const QRect &card, Qt::LayoutDirection direction)
{
    if (direction == Qt::LeftToRight)
        return rect;
    // Keeps the distance to the opposite edge. In a card from 16 to 383, a box from 30 to 69 moves
    // to 16 + 383 - 69 = 330 and ends at 369, so the 14 pixels on its left become 14 on its right.
    return QRect(card.left() + card.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

// Line icons on a 24-unit grid.
void paintBuilding(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.translate(box.topLeft());
    // The pen is scaled along with the shape: its width of 2 is 2 pixels in a 24-pixel box and 1.5
    // in an 18-pixel one.
    p.scale(box.width() / 24.0, box.height() / 24.0);
    p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 3.5, 15, 17), 1.5, 1.5);
    // Two rows of two short strokes make the windows; the rectangle below them is the door.
    for (double y : {7.5, 11.5}) {
        p.drawLine(QPointF(8.5, y), QPointF(9.5, y));
        p.drawLine(QPointF(14.5, y), QPointF(15.5, y));
    }
    p.drawRect(QRectF(10, 15.5, 4, 5));
    p.restore();
}

void paintPlace(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    QPainterPath pin;
    pin.moveTo(12, 22);
    pin.cubicTo(12, 22, 4.5, 14.5, 4.5, 9.5);
    // Starts at the left end, (4.5, 9.5), where the curve before it stopped. The negative sweep
    // runs clockwise over the top to (19.5, 9.5), where the next curve sets off.
    pin.arcTo(QRectF(4.5, 2, 15, 15), 180, -180);
    pin.cubicTo(19.5, 14.5, 12, 22, 12, 22);
    pin.addEllipse(QPointF(12, 9.5), 2.6, 2.6);
    // With the odd-even rule the inner circle becomes a hole that shows the background, instead of
    // being filled with the rest.
    pin.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(pin);
    p.restore();
}

void paintBin(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
    p.drawLine(QPointF(9.5, 6.5), QPointF(10, 3.5));
    p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
    p.drawLine(QPointF(14, 3.5), QPointF(14.5, 6.5));
    // Left open at the top, where the lid line already closes the shape.
    QPainterPath body;
    body.moveTo(6, 6.5);
    body.lineTo(7, 20.5);
    body.lineTo(17, 20.5);
    body.lineTo(18, 6.5);
    p.drawPath(body);
    p.drawLine(QPointF(10, 10.5), QPointF(10, 16.5));
    p.drawLine(QPointF(14, 10.5), QPointF(14, 16.5));
    p.restore();
}

void paintPencil(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath pencil;
    pencil.moveTo(4, 20);
    pencil.lineTo(5, 15.5);
    pencil.lineTo(15.5, 5);
    pencil.lineTo(19, 8.5);
    pencil.lineTo(8.5, 19);
    pencil.closeSubpath();
    p.drawPath(pencil);
    // Separates the tip end from the rest, crossing the outline near its upper right.
    p.drawLine(QPointF(13, 7.5), QPointF(16.5, 11));
    p.restore();
}

} // namespace

BranchCardDelegate::BranchCardDelegate(bool canDelete, QObject *parent)
    : QStyledItemDelegate(parent)
    , _canDelete(canDelete)
{ }

BranchCardDelegate::~BranchCardDelegate() = default;

// Returns a reference into the cache. A later call may insert and move entries, so use it at once,
// as the callers here do, and do not hold it across another call.
const QFont &BranchCardDelegate::_font(const QString &text, double size, QFont::Weight weight) const
{
    // Finding the face that covers a text is the costly part of a row; a delegate lives for one language.
    const QString key = text + QChar(0x1F) + QString::number(size) + QChar(0x1F) + QString::number(int(weight));
    // The separator in the key keeps text and size apart: without it "A1" at size 6 and "A" at
    // size 16 would both begin "A16".
    auto found = _fonts.constFind(key);
    if (found == _fonts.cend())
        found = _fonts.insert(key, appFontFor(text, pxFont(size), weight));
    return *found;
}

// What is left for the address after both paddings, the pin (16) and its gap (6): a card of 368 at
// scale 1 gives 368 - 28 - 22 = 318. geometry() places the pin with the same 16 and 6, so change
// them together. The floor of 1 covers a view too narrow to hold a card.
int BranchCardDelegate::_textWidth(int cardWidth) const
{
    return qMax(1, cardWidth - 2 * px(kPadding) - px(16) - px(6));
}

int BranchCardDelegate::_addressHeight(const QString &address, int width) const
{
    const QFontMetrics metrics(_font(address, kAddressSize));
    // An empty address still takes one line, so the card keeps its shape.
    if (address.isEmpty())
        return metrics.height();
    // The height of 100000 is just room to wrap in. The font and wrap flag must match those in
    // paint(), or drawn lines would not fit the measured height.
    return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, address).height();
}

// Walks down the card with y, placing each band below the last. Only the row's position and width
// are used, not its height, which lets rowHeight() call this before the height is known.
BranchCardGeometry BranchCardDelegate::geometry(
    const QRect &row, const BranchItem &branch, bool firstRow, Qt::LayoutDirection direction) const
{
    BranchCardGeometry g;
    // The first row carries the list's top padding inside itself, so callers must pass the same
    // firstRow for measuring, painting and hit testing.
    const int top = row.top() + (firstRow ? pxHeight(kListTopPadding) : 0) + px(kRowMarginY);
    const int left = row.left() + px(kRowMarginX);
    const int width = row.width() - 2 * px(kRowMarginX);
    const int pad = px(kPadding);
    const int inner = left + pad;
    const int innerWidth = width - 2 * pad;
    int y = top + pad;
    // The height is unknown until the last band is placed, so the bottom is set further down.
    QRect card(left, top, width, 0);

    const QRect iconBox(inner, y, px(kIconBox), px(kIconBox));
    // Stays null for an inactive branch, which tells paint() to draw no chip.
    QRect chip;
    if (branch.active) {
        const QFontMetrics chipMetrics(_font(activeChip(), kChipSize, QFont::Bold));
        const int chipWidth = chipMetrics.horizontalAdvance(activeChip()) + 2 * px(10);
        const int chipHeight = chipMetrics.height() + px(6);
        // Sits at the far end of the icon's band and is centred on the icon's height.
        chip = QRect(inner + innerWidth - chipWidth, y + (iconBox.height() - chipHeight) / 2, chipWidth, chipHeight);
    }
    y += iconBox.height() + px(kGap);

    const int nameHeight = QFontMetrics(_font(branch.name, kNameSize, QFont::Bold)).height();
    const QRect name(inner, y, innerWidth, nameHeight);
    y += nameHeight + px(6);

    const int placeSide = px(16);
    const int textWidth = _textWidth(width);
    const int addressHeight = _addressHeight(branch.address, textWidth);
    const QRect placeIcon(inner, y + px(2), placeSide, placeSide);
    const QRect address(inner + placeSide + px(6), y, textWidth, addressHeight);
    // The band is at least as tall as the pin, even when a line of text is shorter.
    y += qMax(addressHeight, placeSide) + px(kGap);

    const QRect divider(inner, y, innerWidth, 1);
    y += 1 + px(kGap);

    const int button = px(kButton);
    const QRect editButton(inner + innerWidth - button, y, button, button);
    QRect deleteButton;
    // Without the right to delete, the rectangle stays null, so the bin is neither drawn nor hit.
    if (_canDelete)
        deleteButton = QRect(editButton.left() - px(8) - button, y, button, button);
    // The count takes what the buttons leave. With an inner width of 340 at scale 1, edit starts
    // at 304 and delete at 260, so the count ends at 252, or at 296 without delete.
    const int countRight = (_canDelete ? deleteButton.left() : editButton.left()) - px(8);
    const QRect count(inner, y, qMax(1, countRight - inner), button);
    y += button + pad;
    // QRect's bottom is inclusive, hence the 1. At scale 1 a name 20 high and an address 32 high
    // give a card of 141 + 20 + 32 = 193.
    card.setBottom(y - 1);

    g.card = card;
    g.iconBox = placed(iconBox, card, direction);
    g.chip = chip.isNull() ? QRect() : placed(chip, card, direction);
    g.name = placed(name, card, direction);
    g.placeIcon = placed(placeIcon, card, direction);
    g.address = placed(address, card, direction);
    g.divider = placed(divider, card, direction);
    g.count = placed(count, card, direction);
    g.deleteButton = deleteButton.isNull() ? QRect() : placed(deleteButton, card, direction);
    g.editButton = placed(editButton, card, direction);
    return g;
}

// Direction does not affect heights, so any will do here. With the row at 0, the card's bottom + 1
// already includes the margin above: a 193-pixel card in a middle row at scale 1 gives 6 + 193 + 6
// = 205.
int BranchCardDelegate::rowHeight(int width, const BranchItem &branch, bool firstRow, bool lastRow) const
{
    const BranchCardGeometry g = geometry(QRect(0, 0, width, 0), branch, firstRow, Qt::LeftToRight);
    return g.card.bottom() + 1 + px(kRowMarginY) + (lastRow ? pxHeight(kListBottomPadding) : 0);
}

BranchCardDelegate::Hit BranchCardDelegate::hitTest(
    const QRect &row, const BranchItem &branch, bool firstRow, Qt::LayoutDirection direction, const QPoint &at) const
{
    const BranchCardGeometry g = geometry(row, branch, firstRow, direction);
    // The buttons lie inside the card, so they are tested before it. A point in the margins or
    // list padding hits nothing.
    if (!g.deleteButton.isNull() && g.deleteButton.contains(at))
        return Hit::remove;
    if (g.editButton.contains(at))
        return Hit::edit;
    return g.card.contains(at) ? Hit::card : Hit::none;
}

QSize BranchCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto branch = index.data(BranchListModel::BranchRole).value<BranchItem>();
    int width = option.rect.width();
    // The address wraps by width, so the height has to be measured at the width the rows really
    // get. The option's rectangle is the fallback when there is no view.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        width = view->viewport()->width();
    // The end rows are taller by the list padding, so adding or removing a row at either end also
    // changes the height of its neighbour.
    const bool last = index.row() == index.model()->rowCount() - 1;
    return {width, rowHeight(width, branch, index.row() == 0, last)};
}

void BranchCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto branch = index.data(BranchListModel::BranchRole).value<BranchItem>();
    const Qt::LayoutDirection direction = option.direction;
    // The last-row flag is not needed here: the bottom padding lies below the card and moves
    // nothing in it.
    const BranchCardGeometry g = geometry(option.rect, branch, index.row() == 0, direction);
    // Absolute: the painter's direction would mirror it again.
    const Qt::Alignment start
        = Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    QPainter &p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setLayoutDirection(direction);

    const double radius = platform::pxRadius(16);
    // A soft shadow from three faint layers, each 2 pixels lower than centred. The widest reaches
    // 1 above the card and 5 below it, and the overlap makes the shadow darkest next to the card.
    for (int spread = 3; spread >= 1; --spread) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(15, 23, 42, 6));
        p.drawRoundedRect(
            QRectF(g.card).adjusted(-spread, -spread + 2, spread, spread + 2), radius + spread, radius + spread);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(AuthInputField::fieldBorder(), 1));
    // The half-pixel inset puts the 1-pixel border on whole pixels and keeps it within the card.
    p.drawRoundedRect(QRectF(g.card).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    p.setPen(Qt::NoPen);
    p.setBrush(AppColors::mix(AppColors::primaryLight(), Qt::white, 0.45));
    p.drawRoundedRect(g.iconBox, platform::pxRadius(10), platform::pxRadius(10));
    // Six tenths of the box: 40 gives 24, at which the icon's grid maps one to one.
    const int glyph = g.iconBox.width() * 6 / 10;
    paintBuilding(p,
        QRectF(g.iconBox.center().x() - glyph / 2.0 + 0.5, g.iconBox.center().y() - glyph / 2.0 + 0.5, glyph, glyph),
        AppColors::primary());

    if (!g.chip.isNull()) {
        p.setBrush(AppColors::greenTint());
        p.drawRoundedRect(g.chip, g.chip.height() / 2.0, g.chip.height() / 2.0);
        p.setFont(_font(activeChip(), kChipSize, QFont::Bold));
        p.setPen(AppColors::greenDark());
        p.drawText(g.chip, Qt::AlignCenter, activeChip());
    }

    p.setFont(_font(branch.name, kNameSize, QFont::Bold));
    p.setPen(AppColors::appBarTitle());
    // geometry() reserves a single line for the name, so a long one is cut with an ellipsis and
    // does not wrap.
    p.drawText(g.name, int(start), QFontMetrics(p.font()).elidedText(branch.name, Qt::ElideRight, g.name.width()));

    paintPlace(p, g.placeIcon, AppColors::bodyText());
    p.setFont(_font(branch.address, kAddressSize));
    p.setPen(AppColors::bodyText());
    // Keeps the horizontal side, with its absolute flag, but swaps vertical centring for the top,
    // so the first line stays beside the pin however many follow.
    p.drawText(g.address, int((start & Qt::AlignHorizontal_Mask) | Qt::AlignTop) | Qt::TextWordWrap, branch.address);

    p.fillRect(g.divider, AuthInputField::fieldBorder());

    //: A text of the branch card delegate.
    const QString count = tr("%1 موظف").arg(branch.employees);
    // The font is cached by the whole text, so each different count adds an entry of its own.
    p.setFont(_font(count, kCountSize, QFont::DemiBold));
    p.setPen(AppColors::bodyText());
    p.drawText(g.count, int(start), count);

    const auto roundButton = [&p](const QRect &box, const QColor &fill) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(box);
    };
    // Both buttons have the same side, so one icon size serves the two: 36 gives 18.
    const double iconSide = g.editButton.width() * 0.5;
    const auto iconBox = [iconSide](const QRect &button) {
        return QRectF(
            button.center().x() - iconSide / 2 + 0.5, button.center().y() - iconSide / 2 + 0.5, iconSide, iconSide);
    };
    if (!g.deleteButton.isNull()) {
        roundButton(g.deleteButton, AppColors::redSoft());
        paintBin(p, iconBox(g.deleteButton), AppColors::errorText());
    }
    roundButton(g.editButton, AppColors::subtleBorder());
    paintPencil(p, iconBox(g.editButton), AppColors::bodyText());
    // Gives the painter back as it came, since the view goes on to draw other rows with it.
    p.restore();
}

} // namespace corvantile

#include "moc_branch_card_delegate.cpp"
