/*
 * Paints the rows of the task list and fixes the geometry that painting and hit testing share.
 * Static functions derive the card, the delete button and the picture from a row's rectangle, so a
 * click can be tested against the same places that paint() draws. paint() reads the task, the
 * selection and the footer straight from BranchTasksModel and leaves rows of another model blank.
 * sizeHint() must stay in step with the card's height and gap, as cardRect() places the card by
 * them.
 */
#include "view/branch/branch_task_card_delegate.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branch/branch_tasks_model.h"
#include "widget/asset_picture.h"
#include "widget/painted_photos.h"

#include "platform/design_size.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// Qt::AlignAbsolute keeps left and right as given in a right-to-left layout, where Qt would
// otherwise swap them. The text is shortened to the box's width first, because the drawing itself
// does not clip.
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

// A chip from its right edge: text in colour on a background; answers its left edge.
int drawChip(QPainter &painter, int right, int top, const QString &text, const QColor &colour, const QColor &fill)
{
    // The size and weight must match those passed to drawText() below: the chip is measured with
    // this font, and a wider one there would shorten the label.
    const QFont font = appFontFor(text, platform::pxFont(11), QFont::Bold);
    const int width = QFontMetrics(font).horizontalAdvance(text) + px(18);
    const QRect chip(right - width, top, width, px(24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(chip, px(12), px(12));
    drawText(painter, chip, text, 11, QFont::Bold, colour, Qt::AlignCenter);
    return chip.left();
}

// The icon is fetched at the box's width and drawn from its top left corner, so the box is
// expected to be square.
void drawIcon(QPainter &painter, const QRect &box, const QString &name, const QColor &colour)
{
    const QPixmap icon = assetIcon(name, colour, box.width(), painter.device()->devicePixelRatioF());
    painter.drawPixmap(box.topLeft(), icon);
}

} // namespace

// An unknown or empty status gets the same label as a pending one but a plainer colour. The model
// takes its accessible text from here too, so a label changed here changes in both places.
BranchTaskCardDelegate::StatusStyle BranchTaskCardDelegate::statusStyle(const QString &status)
{
    if (status == u"in_progress"_s)
        //: A text of the branch task card delegate.
        return {tr("قيد التنفيذ"), AppColors::steel()};
    if (status == u"completed"_s)
        //: A text of the branch task card delegate.
        return {tr("مكتملة"), AppColors::greenDark()};
    if (status == u"overdue"_s)
        //: A text of the branch task card delegate.
        return {tr("المتأخرة"), AppColors::late()};
    if (status == u"pending"_s)
        //: A text of the branch task card delegate.
        return {tr("في الانتظار"), AppColors::blueDeep()};
    //: A text of the branch task card delegate.
    return {tr("في الانتظار"), AppColors::bodyText()};
}

BranchTaskCardDelegate::BranchTaskCardDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , _photos(new PaintedPhotos(view))
{ }

BranchTaskCardDelegate::~BranchTaskCardDelegate() = default;

// The + 1 makes up for QRect::right() being the last pixel inside. With px(n) equal to n, a row
// from 0 to 999 gives a card from 224 to 983, 16 pixels short of the edge; a row 400 wide gives a
// card of 368. Half the gap lies above the card and half below.
QRect BranchTaskCardDelegate::cardRect(const QRect &row)
{
    const int width = qMin(px(kCardMaxDesignWidth), row.width() - 2 * px(16));
    return {row.right() - px(16) - width + 1, row.top() + px(kCardDesignGap) / 2, width, px(kCardDesignHeight)};
}

QRect BranchTaskCardDelegate::deleteButtonRect(const QRect &row)
{
    const QRect card = cardRect(row);
    return {card.left() + px(8), card.top() + px(8), px(36), px(36)};
}

QRect BranchTaskCardDelegate::pictureRect(const QRect &row)
{
    const QRect card = cardRect(row);
    const int bottom = card.bottom() - px(12);
    return {card.right() - px(14) - px(36) + 1, bottom - px(36), px(36), px(36)};
}

QSize BranchTaskCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The trailing row is 40 units for the footer text plus the free room below it, 140 in all.
    const auto *model = qobject_cast<const BranchTasksModel *>(index.model());
    if (model && !model->isTaskRow(index.row()))
        return {option.rect.width(), px(kEndRoomDesignHeight + 40)};
    return {option.rect.width(), px(kCardDesignHeight + kCardDesignGap)};
}

void BranchTaskCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cast works only for the model itself: behind a proxy model index.model() is the proxy,
    // and nothing would be painted. It comes before save(), so this return needs no restore().
    const auto *model = qobject_cast<const BranchTasksModel *>(index.model());
    if (!model)
        return;
    QPainter &p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!model->isTaskRow(index.row())) {
        if (model->footer() == BranchTasksModel::Footer::hint)
            drawText(p, QRect(option.rect.left(), option.rect.top(), option.rect.width(), px(40)),
                tr("اسحب للأسفل لعرض المزيد"), 13, QFont::Normal, AppColors::mutedText(), Qt::AlignCenter);
        p.restore();
        return;
    }
    const BranchTaskItem &item = model->tasks().at(index.row());
    const bool selected = model->isSelected(item.id);
    const bool selecting = model->selectionMode();
    const QRect card = cardRect(option.rect);
    p.setPen(selected ? QPen(AppColors::primary(), qMax(1, px(2))) : QPen(AppColors::cardBorder(), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), px(16), px(16));

    // right moves leftwards as things are placed. With a card ending at 983 it starts at 969; in
    // selection mode the mark takes 947 to 968 and the status chip then ends at 939.
    int right = card.right() - px(14);
    const int top = card.top() + px(12);
    if (selecting) {
        const QRect mark(right - px(22), top + 1, px(22), px(22));
        drawIcon(p, mark, selected ? u"check_circle_filled"_s : u"circle"_s,
            selected ? AppColors::primary() : AppColors::mutedText());
        right = mark.left() - px(8);
    }
    const StatusStyle style = statusStyle(item.status);
    QColor tint = style.colour;
    tint.setAlphaF(0.10F);
    right = drawChip(p, right, top, style.label, style.colour, tint) - px(6);
    if (item.status == u"completed"_s && item.completedLate)
        //: A chip of the branch task card delegate.
        drawChip(p, right, top, tr("تسليم متأخر"), AppColors::late(), AppColors::lateBackground());
    int left = card.left() + px(14);
    if (!selecting) {
        const QRect remove = deleteButtonRect(option.rect);
        // The icon is drawn 7 units inside the button on each side, so 22 units are seen while 36
        // take the click.
        drawIcon(p, remove.adjusted(px(7), px(7), -px(7), -px(7)), u"delete"_s, AppColors::redDark());
        left = remove.right() + px(4);
    }
    drawIcon(p, QRect(left, top + px(2), px(20), px(20)), u"bell"_s, AppColors::mutedText());

    drawText(p, QRect(card.left() + px(14), top + px(34), card.width() - px(28), px(26)), item.title, 16, QFont::Bold,
        AppColors::appBarTitle());

    const QRect picture = pictureRect(option.rect);
    QPainterPath round;
    round.addEllipse(QRectF(picture));
    // The callback ignores the state it is given and draws the same grey disc with a person for
    // each of them.
    _photos->paint(p, QRectF(picture), round, item.assigneeImageUrl, [&picture](QPainter &under, PaintedPhotos::State) {
        under.setPen(Qt::NoPen);
        under.setBrush(AppColors::subtleBorder());
        under.drawEllipse(picture);
        drawIcon(under, picture.adjusted(px(8), px(8), -px(8), -px(8)), u"person"_s, AppColors::mutedText());
    });
    // The room left of the picture is split between assignee and due date. For a card from 224 to
    // 983 the picture starts at 934, so textRight is 924 and half is 343: the name gets 581 to 923
    // and the date 238 to 572, with 8 pixels between.
    const int textRight = picture.left() - px(10);
    const int half = (textRight - card.left() - px(14)) / 2;
    const QRect who(textRight - half, picture.top(), half, px(18));
    drawText(p, who, tr("تنفذ من قبل"), 11, QFont::Normal, AppColors::mutedText());
    drawText(p, who.translated(0, px(18)), item.assigneeName, 13, QFont::Bold, AppColors::secondaryText());
    const QRect due(card.left() + px(14), picture.top(), half - px(8), px(18));
    //: A text of the branch task card delegate.
    drawText(p, due, tr("ينتهي عند"), 11, QFont::Normal, AppColors::mutedText(), Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, due.translated(0, px(18)), item.dueLabel, 13, QFont::Bold, AppColors::secondaryText(),
        Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
}

} // namespace corvantile

#include "moc_branch_task_card_delegate.cpp"
