/*
 * Lays out and paints notification cards as list rows. layoutFor() measures one card at a given
 * width, and both sizeHint() and paint() call it, so the height a row reserves and the places
 * where its parts are drawn come from the same arithmetic. Nothing is cached: each call reads the
 * item from the model and breaks its text again. The gap between cards is the bottom of each row,
 * and the indicator row gets a height but no painting.
 */
#include "view/notifications/notification_card_delegate.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/notifications/notification_list_model.h"
#include "widget/asset_picture.h"

#include "platform/design_size.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;
using platform::pxFont;

namespace {

constexpr int kPadding = 14;
constexpr int kIconSide = 46;
constexpr double kBodyLineHeight = 1.45;

// The text itself goes into the choice of font, so layout and painting must pass the same string.
// With different strings the measured lines might not match the drawn ones.
QFont titleFont(const QString &text)
{
    return appFontFor(text, pxFont(16), QFont::ExtraBold);
}

QFont bodyFont(const QString &text)
{
    return appFontFor(text, pxFont(13));
}

QFont timeFont(const QString &text)
{
    return appFontFor(text, pxFont(12), QFont::DemiBold);
}

// The text broken into lines of the width; past maxLines the last kept line ends in an ellipsis.
QStringList wrapped(const QString &text, const QFont &font, int width, int maxLines)
{
    // An empty text or a width of zero or less gives no lines, and the callers then reserve no
    // height. A maxLines of zero or less means no limit.
    QStringList lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks between words where possible and inside a word that is wider than the line, so a long
    // unbroken string cannot run out of the card.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // On the last allowed line the whole remaining text is taken, not just what fits, and
        // elidedText() shortens it. With maxLines 2 this happens when one line is already kept; a
        // rest that fits comes back without an ellipsis. simplified() turns line breaks and runs
        // of spaces into single spaces.
        if (maxLines > 0 && lines.size() == maxLines - 1) {
            const QString rest = text.mid(line.textStart());
            lines.append(QFontMetrics(font).elidedText(rest.simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// Layout and painting both step by this height, so the body box holds its lines exactly. A font
// height of 18 gives 18 * 1.45 = 26.1, rounded to 26.
int bodyLineHeight(const QFont &font)
{
    return qRound(QFontMetricsF(font).height() * kBodyLineHeight);
}

} // namespace

NotificationCardDelegate::NotificationCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

NotificationCardDelegate::~NotificationCardDelegate() = default;

// Works from the outer edges inwards: the icon takes the right, the dot and time take the left,
// and the text gets what remains. If px() left values unchanged, a width of 360 and a time 40 wide
// would put the text between 14 + 40 + 12 = 66 and 360 - 14 - 46 - 12 = 288, so 222 wide.
NotificationCardDelegate::Layout NotificationCardDelegate::layoutFor(const NotificationUiItem &item, int width)
{
    Layout layout;
    const int padding = px(kPadding);
    const int iconSide = px(kIconSide);
    const QFontMetrics timeMetrics(timeFont(item.timeText));
    // The end column is at least as wide as the unread dot, even when the time text is empty.
    const int endWidth = std::max(px(8), timeMetrics.horizontalAdvance(item.timeText));
    const int textRight = width - padding - iconSide - px(12);
    const int textLeft = padding + endWidth + px(12);
    // On a very narrow card the edges can cross; the width then stops at zero and wrapped()
    // returns no lines.
    const int textWidth = std::max(0, textRight - textLeft);
    const QFont title = titleFont(item.title);
    layout.titleLines = wrapped(item.title, title, textWidth, 2);
    const int titleHeight = static_cast<int>(layout.titleLines.size()) * QFontMetrics(title).height();
    layout.title = QRect(textLeft, padding, textWidth, titleHeight);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge below
    // it. For an empty title this gives the top padding again.
    int textBottom = layout.title.bottom() + 1;
    if (!item.body.isEmpty()) {
        const QFont body = bodyFont(item.body);
        layout.bodyLines = wrapped(item.body, body, textWidth, kBodyMaxLines);
        const int bodyHeight = static_cast<int>(layout.bodyLines.size()) * bodyLineHeight(body);
        layout.body = QRect(textLeft, textBottom + px(4), textWidth, bodyHeight);
        textBottom = layout.body.bottom() + 1;
    }
    layout.icon = QRect(width - padding - iconSide, padding, iconSide, iconSide);
    int endTop = padding;
    // The dot pushes the time down by its own size plus a gap. A read card leaves dot as a null
    // rectangle and the time starts at the padding.
    if (item.isUnread) {
        layout.dot = QRect(padding, endTop, px(8), px(8));
        endTop += px(8) + px(6);
    }
    layout.time = QRect(padding, endTop, endWidth, timeMetrics.height());
    // The tallest of the three columns decides the height, so a card with a short title and no
    // body still has room for its icon.
    const int contentBottom = std::max({textBottom, layout.icon.bottom() + 1, layout.time.bottom() + 1});
    layout.card = QRect(0, 0, width, contentBottom + padding);
    return layout;
}

QSize NotificationCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The wrapping depends on the width, so this must be the width that paint() later gets in
    // option.rect. Inside an item view the viewport supplies it; otherwise the option's own
    // rectangle does.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    if (index.data(NotificationListModel::IsIndicatorRole).toBool())
        return {width, px(kIndicatorDesignSize) + px(kGapDesignHeight)};
    const auto item = index.data(NotificationListModel::ItemRole).value<NotificationUiItem>();
    return {width, layoutFor(item, width).card.height() + px(kGapDesignHeight)};
}

void NotificationCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The indicator row has no item to draw; the ring shown there is a widget that the page sets
    // on the row.
    if (index.data(NotificationListModel::IsIndicatorRole).toBool())
        return;
    const auto item = index.data(NotificationListModel::ItemRole).value<NotificationUiItem>();
    const Layout layout = layoutFor(item, option.rect.width());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The layout is relative to the card's corner, so the painter is moved to the row first.
    // save() and restore() keep this from leaking into the next row.
    painter->translate(option.rect.topLeft());
    // The half pixel inset keeps the one pixel border inside the card and on whole pixels.
    const QRectF card = QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = px(18);
    // A faint shadow under the card.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(15, 23, 42, 10));
    painter->drawRoundedRect(card.translated(0, px(2)), radius, radius);
    painter->setBrush(Qt::white);
    painter->setPen(QPen(AppColors::subtleBorder(), 1));
    painter->drawRoundedRect(card, radius, radius);

    painter->setPen(Qt::NoPen);
    painter->setBrush(item.background);
    painter->drawRoundedRect(layout.icon, px(14), px(14));
    const int glyph = px(24);
    const QPixmap icon = assetIcon(item.icon, item.foreground, glyph, painter->device()->devicePixelRatioF());
    // For an even side, QRect::center() falls half a pixel short of the middle, and the added
    // point makes up for it. With a side of 46 and a glyph of 24 the offset is 22 - 12 + 1 = 11,
    // which is (46 - 24) / 2.
    painter->drawPixmap(layout.icon.center() - QPoint(glyph / 2, glyph / 2) + QPoint(1, 1), icon);

    // Each wrapped line is drawn on its own, since the breaks were already decided in layoutFor().
    // AlignAbsolute keeps right as right, where a right-to-left painter would otherwise mirror it.
    const auto drawLines = [painter](const QStringList &lines, const QRect &box, const QFont &font, int lineHeight) {
        painter->setFont(font);
        int y = box.top();
        for (const QString &line : lines) {
            painter->drawText(QRect(box.left(), y, box.width(), lineHeight),
                Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, line);
            y += lineHeight;
        }
    };
    painter->setPen(AppColors::appBarTitle());
    const QFont title = titleFont(item.title);
    drawLines(layout.titleLines, layout.title, title, QFontMetrics(title).height());
    if (!layout.bodyLines.isEmpty()) {
        painter->setPen(AppColors::bodyText());
        const QFont body = bodyFont(item.body);
        drawLines(layout.bodyLines, layout.body, body, bodyLineHeight(body));
    }
    if (item.isUnread) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::blue());
        painter->drawEllipse(layout.dot);
    }
    QColor timeColour = AppColors::bodyText();
    timeColour.setAlphaF(0.75F);
    painter->setPen(timeColour);
    painter->setFont(timeFont(item.timeText));
    painter->drawText(
        layout.time, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.timeText);
    painter->restore();
}

} // namespace corvantile

#include "moc_notification_card_delegate.cpp"
