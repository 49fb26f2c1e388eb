/*
 * Paints one leave log entry as a fixed-layout card and tells the list how high that card is.
 * Small predicates decide which optional lines an entry has, and the size hint, the painting and
 * the list of card texts all ask the same ones, so the three agree on what is shown. The vertical
 * steps in paint() add up to the terms of sizeHint(), and a change to one must be made in the
 * other, or cards overlap or leave holes. Both work only on an index that comes straight from a
 * LeaveLogModel, and both treat its header row apart.
 */
#include "view/leaves/leave_log_entry_delegate.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_log_model.h"
#include "view/leaves/leave_log_ui.h"
#include "widget/asset_picture.h"
#include "widget/side_text.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The look that depends on an entry's status: accent colours the strip, the icon and the pill
// text, soft fills the icon box and the pill, and border outlines the card.
struct StatusStyle
{
    QColor accent;
    QColor soft;
    QString icon;
    QColor border;
};

// Rejected is tested first, then cancelled; an entry that is neither gets the green look without
// being asked whether it is approved.
StatusStyle styleOf(const LeaveLogEntry &entry)
{
    if (entry.isRejected())
        return {AppColors::error(), AppColors::redSoft(), u"block"_s, AppColors::redBorder()};
    if (entry.isCancelled())
        return {AppColors::bodyText(), AppColors::subtleBorder(), u"event_busy"_s, AppColors::chipBorder()};
    return {AppColors::success(), AppColors::greenSoft(), u"check_circle"_s, AppColors::chipBorder()};
}

// Whether the text holds more than white space, without making a trimmed copy (the size hint asks for every row).
bool hasText(const std::optional<QString> &text)
{
    return text && std::any_of(text->cbegin(), text->cend(), [](QChar letter) { return !letter.isSpace(); });
}

// Tests whether isPaid holds a value, not whether that value is true: an approved unpaid leave
// gives true here and gets its own line. An approved leave with no value, or a leave with another
// status, gets none.
bool showsPaid(const LeaveLogEntry &entry)
{
    return entry.isPaid && entry.isApproved();
}

// A rejection reason of spaces alone counts as no reason, so it takes neither a line nor height.
bool showsReason(const LeaveLogEntry &entry)
{
    return entry.isRejected() && hasText(entry.rejectionReason);
}

std::optional<QString> paidLine(const LeaveLogEntry &entry)
{
    if (!showsPaid(entry))
        return std::nullopt;
    // The dereference relies on showsPaid() having found a value just above.
    if (*entry.isPaid)
        //: A paid leave, on its card of the leave log.
        return LeaveLogEntryDelegate::tr("براتب");
    //: An unpaid leave, on its card of the leave log.
    return LeaveLogEntryDelegate::tr("بدون راتب");
}

// The reason is trimmed only for display: "  late " follows the prefix as "late". Reading through
// the optional is allowed because showsReason() has already found text in it.
std::optional<QString> reasonLine(const LeaveLogEntry &entry)
{
    if (!showsReason(entry))
        return std::nullopt;
    //: A text of the leave log entry delegate.
    return LeaveLogEntryDelegate::tr("سبب الرفض: ") + entry.rejectionReason->trimmed();
}

bool hasAttachment(const LeaveLogEntry &entry)
{
    return hasText(entry.attachmentUrl);
}

bool hasJobTitle(const LeaveLogEntry &entry)
{
    return !entry.jobTitle.value_or(QString()).isEmpty();
}

// The font depends on the text as well as on size and weight, so a text has to be measured with
// the font made for that same text.
QFont fontOf(const QString &text, int size, QFont::Weight weight)
{
    return appFontFor(text, platform::pxFont(size), weight);
}

// Text at the start side of the band [left, right] at top; returns the height used.
int drawLine(
    QPainter *painter, const QString &text, const QFont &font, const QColor &color, int left, int right, int top)
{
    painter->setFont(font);
    painter->setPen(color);
    const QFontMetrics metrics(font);
    const QRect box(left, top, right - left, metrics.height());
    drawSideText(*painter, box, TextSide::start, text);
    return metrics.height();
}

} // namespace

LeaveLogEntryDelegate::LeaveLogEntryDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

LeaveLogEntryDelegate::~LeaveLogEntryDelegate() = default;

// Follows the reading order of the card and skips absent parts. LeaveLogModel joins these texts
// into the accessible text of a row, so a line added to the painting belongs here too.
QStringList LeaveLogEntryDelegate::cardLines(const LeaveLogEntry &entry)
{
    QStringList lines {entry.employeeName};
    if (hasJobTitle(entry))
        lines.append(*entry.jobTitle);
    lines.append(LeaveLogUi::statusLabel(entry));
    lines.append(LeaveLogUi::dateLine(entry));
    lines.append(LeaveLogUi::kindLabel(entry.leaveKind));
    if (const std::optional<QString> paid = paidLine(entry))
        lines.append(*paid);
    if (const std::optional<QString> reason = reasonLine(entry))
        lines.append(*reason);
    if (hasAttachment(entry))
        //: A text of the leave log entry delegate.
        lines.append(tr("المرفق"));
    return lines;
}

QSize LeaveLogEntryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cast gives null for any other model, a proxy over the log included; the row then gets an
    // invalid size and paint() draws nothing.
    const auto *model = qobject_cast<const LeaveLogModel *>(index.model());
    if (!model)
        return {};
    // The height of the header row is kept in the model, since it depends on the widget in that
    // row and not on an entry.
    if (model->isHeaderRow(index.row()))
        return {option.rect.width(), index.data(Qt::SizeHintRole).toSize().height()};
    const LeaveLogEntry &entry = model->entryAt(index.row());
    // Top padding, icon row, space below it, period, kind and bottom padding: 14 + 44 + 8 + 22 +
    // 20 + 14 = 122 design units. A paid line makes it 142, and an attachment on top of that 164.
    // Each term goes through px() on its own, as in paint(), so that rounding gives the same sum
    // in both.
    int height = px(14) + px(44) + px(8) + px(22) + px(20) + px(14);
    if (showsPaid(entry))
        height += px(20);
    if (showsReason(entry))
        height += px(38);
    if (hasAttachment(entry))
        height += px(22);
    // The gap between cards is part of the row's height; paint() takes it off again at the bottom.
    return {option.rect.width(), height + px(kGap)};
}

void LeaveLogEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const LeaveLogModel *>(index.model());
    if (!model || model->isHeaderRow(index.row()))
        return;
    const LeaveLogEntry &entry = model->entryAt(index.row());
    const StatusStyle style = styleOf(entry);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -px(kGap));
    QPainterPath outline;
    // The half pixel inset puts the one pixel outline on the middle of the pixels, which keeps its
    // straight edges sharp under antialiasing.
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), px(16), px(16));
    painter->setPen(QPen(style.border, 1));
    painter->setBrush(option.state & QStyle::State_MouseOver ? AppColors::pageBackground() : QColor(Qt::white));
    painter->drawPath(outline);
    painter->save();
    // The clip gives the square strip the card's rounded corners. The inner save and restore end
    // it, so the rest is drawn unclipped.
    painter->setClipPath(outline);
    painter->fillRect(QRect(card.right() - px(5), card.top(), px(5), card.height()), style.accent);
    painter->restore();

    // The right side keeps 18 units and the left 14, because the accent strip takes 5 on the
    // right.
    const int right = card.right() - px(18);
    const int left = card.left() + px(14);
    int top = card.top() + px(14);
    const QRect iconBox(right - px(44), top, px(44), px(44));
    painter->setPen(Qt::NoPen);
    painter->setBrush(style.soft);
    painter->drawRoundedRect(iconBox, px(12), px(12));
    // The icon is rendered for the device's pixel ratio, so it stays crisp on a scaled screen.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(iconBox.center() - QPoint(px(11), px(11)), assetIcon(style.icon, style.accent, px(22), ratio));

    const QString status = LeaveLogUi::statusLabel(entry);
    const QFont pillFont = fontOf(status, 12, QFont::Bold);
    const int pillWidth = QFontMetrics(pillFont).horizontalAdvance(status) + px(20);
    // A pill of 24 in the 44 high icon row starts (44 - 24) / 2 = 10 below the top. It is drawn
    // without an outline because the pen set for the icon box is still in force.
    const QRect pill(left, top + px(10), pillWidth, px(24));
    painter->setBrush(style.soft);
    painter->drawRoundedRect(pill, px(12), px(12));
    painter->setFont(pillFont);
    painter->setPen(style.accent);
    painter->drawText(pill, Qt::AlignCenter, status);

    // The name gets what is left between pill and icon box, so a longer status text narrows it.
    const int textRight = iconBox.left() - px(10);
    const int textLeft = pill.right() + px(10);
    // With a job title the two lines sit at 1 and 24; a name alone moves to 11, near the middle of
    // the icon row.
    if (hasJobTitle(entry)) {
        drawLine(painter, entry.employeeName, fontOf(entry.employeeName, 15, QFont::Bold), AppColors::appBarTitle(),
            textLeft, textRight, top + px(1));
        drawLine(painter, *entry.jobTitle, fontOf(*entry.jobTitle, 12, QFont::Normal), AppColors::secondaryText(),
            textLeft, textRight, top + px(24));
    } else {
        drawLine(painter, entry.employeeName, fontOf(entry.employeeName, 15, QFont::Bold), AppColors::appBarTitle(),
            textLeft, textRight, top + px(11));
    }
    top += px(44) + px(8);
    const QString period = LeaveLogUi::dateLine(entry);
    drawLine(painter, period, fontOf(period, 14, QFont::Bold), AppColors::primary(), left, right, top);
    top += px(22);
    const QString kind = LeaveLogUi::kindLabel(entry.leaveKind);
    drawLine(painter, kind, fontOf(kind, 13, QFont::Normal), AppColors::secondaryText(), left, right, top);
    top += px(20);
    if (const std::optional<QString> paid = paidLine(entry)) {
        drawLine(painter, *paid, fontOf(*paid, 13, QFont::DemiBold), AppColors::slateText(), left, right, top);
        top += px(20);
    }
    if (const std::optional<QString> reason = reasonLine(entry)) {
        // The box takes 30 of the 38 units of this step, with 4 above and 4 below it.
        const QRect box(left, top + px(4), right - left, px(30));
        // drawLine() left a text pen behind, which would outline the box.
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::roseBackground());
        painter->drawRoundedRect(box, px(10), px(10));
        drawLine(painter, *reason, fontOf(*reason, 13, QFont::DemiBold), AppColors::failureText(), box.left() + px(10),
            box.right() - px(10),
            box.top() + (box.height() - QFontMetrics(fontOf(*reason, 13, QFont::DemiBold)).height()) / 2);
        top += px(38);
    }
    if (hasAttachment(entry)) {
        //: A label of the leave log entry delegate.
        const QString label = tr("المرفق");
        painter->drawPixmap(
            QPoint(right - px(18), top + px(2)), assetIcon(u"attach"_s, AppColors::primary(), px(18), ratio));
        // The label ends 24 units from the right edge: 18 for the icon and 6 between them.
        drawLine(painter, label, fontOf(label, 13, QFont::Bold), AppColors::primary(), left, right - px(24), top);
    }
    painter->restore();
}

// The default would fit the widget to the item's text area instead of the full row.
void LeaveLogEntryDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace corvantile

#include "moc_leave_log_entry_delegate.cpp"
