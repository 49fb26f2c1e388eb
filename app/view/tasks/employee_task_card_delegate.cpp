/*
 * Paints a right-to-left task list in which a row is either a section header or a task card, and
 * handles taps on a card's proof picture. sizeHint and paint read the same model roles and the
 * same height constants, so a change to one needs the other. thumbnailRect is shared by painting
 * and hit testing, which keeps the tap area on the picture. Pictures are fetched on demand:
 * painting an unknown address starts a load, and its end repaints the view with the picture or a
 * broken icon.
 */
#include "view/tasks/employee_task_card_delegate.h"

#include "core/network_image_cache.h"
#include "rules/employee_task_sections.h"
#include "rules/task_status_rules.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/tasks/employee_tasks_list_model.h"
#include "widget/asset_picture.h"
#include "widget/side_text.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

constexpr int kSide = 16;
constexpr int kHeaderHeight = 48;
constexpr int kCardHeight = 104;
constexpr int kGap = 10;
constexpr int kTile = 44;
constexpr int kThumbnail = 52;
// The 12 is the space between the due line and the proof strip.
constexpr int kProofRow = kThumbnail + 12;
// Right to left painting with absolute edges: the painter of a right-to-left view would mirror plain ones.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;

// The note alone decides whether a card has the proof strip. Both sizeHint and _paintCard ask
// here, so the reserved height and the drawing agree.
bool hasProof(const QModelIndex &index)
{
    return !index.data(EmployeeTasksListModel::ProofNoteRole).toString().isEmpty();
}

// Only the top left corner and the width of the box are used, so callers pass squares.
void drawIcon(QPainter &painter, const QRectF &box, const QString &name, const QColor &colour)
{
    const QPixmap icon = assetIcon(name, colour, int(box.width()), painter.device()->devicePixelRatioF());
    painter.drawPixmap(box.topLeft(), icon);
}

} // namespace

// The parent should be the item view itself: _load repaints through it when a picture arrives.
EmployeeTaskCardDelegate::EmployeeTaskCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

EmployeeTaskCardDelegate::~EmployeeTaskCardDelegate() = default;

// The first colour is the background, the second the text on it. A status outside the three named
// ones gets the neutral pair.
std::pair<QColor, QColor> EmployeeTaskCardDelegate::statusStyle(const QString &status)
{
    if (status == u"completed"_s)
        return {AppColors::successBackground(), AppColors::success()};
    if (status == u"overdue"_s)
        return {AppColors::roseSoft(), AppColors::error()};
    if (status == u"in_progress"_s)
        return {AppColors::primaryTint(), AppColors::primary()};
    return {AppColors::subtleBorder(), AppColors::bodyText()};
}

// Tests the same three strings as statusStyle; a new status needs a branch in both, or it falls
// back to the hourglass.
QString EmployeeTaskCardDelegate::statusIcon(const QString &status)
{
    if (status == u"completed"_s)
        return u"check_circle_filled"_s;
    if (status == u"overdue"_s)
        return u"warning_amber"_s;
    if (status == u"in_progress"_s)
        return u"play"_s;
    return u"hourglass"_s;
}

QRect EmployeeTaskCardDelegate::thumbnailRect(const QRect &row)
{
    // The card's inner right edge, under the status tile's column.
    const int right = row.right() - px(kSide) - px(14);
    const int bottom = row.bottom() - px(kGap) - px(12);
    // QRect's right and bottom are inclusive, hence the + 1: with an inner right edge of 299 and a
    // width of 52, the left is 248 and the columns 248 to 299 are covered.
    return {right - px(kThumbnail) + 1, bottom - px(kThumbnail) + 1, px(kThumbnail), px(kThumbnail)};
}

// Answers once per tap: the record is cleared whatever the answer, even when another row is asked
// about. QAbstractItemView still emits clicked after the delegate has consumed the release, so a
// click handler can use this to tell a picture tap from a card tap.
bool EmployeeTaskCardDelegate::takeThumbnailTap(const QModelIndex &index)
{
    const bool tapped = _thumbnailTap.isValid() && _thumbnailTap == index;
    _thumbnailTap = QPersistentModelIndex();
    return tapped;
}

bool EmployeeTaskCardDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString url = index.data(EmployeeTasksListModel::ProofImageRole).toString();
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!url.isEmpty() && thumbnailRect(option.rect).contains(mouse->position().toPoint())) {
            // Stored before the signal, so a directly connected slot already finds it. The
            // persistent index follows its row when the model moves it and turns invalid when the
            // row is removed.
            _thumbnailTap = index;
            Q_EMIT thumbnailTapped(url);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void EmployeeTaskCardDelegate::_load(const QString &url) const
{
    // Paint calls this on every repaint, so an address in flight or already failed must not start
    // another request.
    if (_loading.contains(url) || _failed.contains(url))
        return;
    _loading.insert(url);
    QPointer self(const_cast<EmployeeTaskCardDelegate *>(this));
    // The lambda captures nothing, because it is destroyed when _load returns while the coroutine
    // may still be suspended. Its parameters are kept in the coroutine's own frame.
    auto load = [](QPointer<EmployeeTaskCardDelegate> delegate, QString address) -> QCoro::Task<> {
        QImage image;
        try {
            image = co_await NetworkImageCache::instance().load(address);
        } catch (const std::exception &) {
            // An exception ends as a null image, so both kinds of failure share the path below.
            image = QImage();
        }
        // The delegate may have been destroyed during the wait; no member may be touched before
        // this check.
        if (!delegate)
            co_return;
        delegate->_loading.remove(address);
        if (image.isNull())
            delegate->_failed.insert(address);
        else
            delegate->_thumbnails.insert(address, image);
        if (auto *view = qobject_cast<QAbstractItemView *>(delegate->parent()))
            view->viewport()->update();
    };
    platform::detach(this, load(self, url));
}
QSize EmployeeTaskCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(EmployeeTasksListModel::IsHeaderRole).toBool())
        return {option.rect.width(), px(kHeaderHeight)};
    // At a scale of 1, a plain card row is 104 + 10 = 114 high and one with proof 114 + 64 = 178.
    return {option.rect.width(), px(kCardHeight + kGap + (hasProof(index) ? kProofRow : 0))};
}

void EmployeeTaskCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(EmployeeTasksListModel::IsHeaderRole).toBool())
        _paintHeader(painter, option.rect, index);
    else
        _paintCard(painter, option.rect, index);
    painter->restore();
}

void EmployeeTaskCardDelegate::_paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QRectF row = QRectF(rect).adjusted(px(kSide), px(8), -px(kSide), -px(4));
    // Right to left: the bar at the right edge, then the title; the count pill at the far (left) end.
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppColors::primary());
    painter->drawRoundedRect(QRectF(row.right() - px(4), row.center().y() - px(10), px(4), px(20)), 2, 2);
    const QString title = taskSectionTitle(index.data(EmployeeTasksListModel::SectionKeyRole).toString());
    painter->setFont(appFontFor(title, pxFont(18), QFont::Bold));
    painter->setPen(AppColors::titleText());
    // The 12 clears the bar, which is 4 wide, and leaves a gap of 8.
    painter->drawText(row.adjusted(0, 0, -px(12), 0), kRight, title);
    //: A text of the employee task card delegate.
    const QString count = QString::number(index.data(EmployeeTasksListModel::CountRole).toInt()) + tr(" مهام");
    const QFont countFont = appFontFor(count, pxFont(13), QFont::DemiBold);
    // Measured with the font it is drawn in, plus 10 of padding at each end.
    const double width = QFontMetricsF(countFont).horizontalAdvance(count) + px(20);
    const QRectF pill(row.left(), row.center().y() - px(13), width, px(26));
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppColors::selectedBackground());
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter->setFont(countFont);
    painter->setPen(AppColors::primary());
    painter->drawText(pill, Qt::AlignCenter, count);
}

void EmployeeTaskCardDelegate::_paintCard(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QString status = index.data(EmployeeTasksListModel::StatusRole).toString();
    const bool completed = status == u"completed"_s;
    // The half pixel puts the centre of the 1 wide border on a pixel's middle, so the line stays
    // sharp and inside the row. The gap below the card belongs to the row's height.
    const QRectF card = QRectF(rect).adjusted(px(kSide) + 0.5, 0.5, -px(kSide) - 0.5, -px(kGap) - 0.5);
    painter->setPen(QPen(AppColors::cardBorder(), 1));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(card, px(14), px(14));
    const QRectF inner = card.adjusted(px(14), px(12), -px(14), -px(12));

    const QRectF tile(inner.right() - px(kTile), inner.top(), px(kTile), px(kTile));
    painter->setPen(Qt::NoPen);
    // The tile only tells completed from the rest; the pill beside it carries the full set of
    // status colours.
    painter->setBrush(completed ? AppColors::successBackground() : AppColors::selectedBackground());
    painter->drawRoundedRect(tile, px(12), px(12));
    const double icon = px(24);
    drawIcon(*painter, QRectF(tile.center().x() - icon / 2, tile.center().y() - icon / 2, icon, icon),
        statusIcon(status), completed ? AppColors::success() : AppColors::primary());

    const double textRight = tile.left() - px(12);
    const QString label = taskStatusLabel(status);
    const QFont pillFont = appFontFor(label, pxFont(12), QFont::Bold);
    const double pillWidth = QFontMetricsF(pillFont).horizontalAdvance(label) + px(20);
    const QRectF pill(textRight - pillWidth, inner.top(), pillWidth, px(24));
    const auto [pillBackground, pillText] = statusStyle(status);
    painter->setBrush(pillBackground);
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter->setFont(pillFont);
    painter->setPen(pillText);
    painter->drawText(pill, Qt::AlignCenter, label);

    const QString title = index.data(EmployeeTasksListModel::TitleRole).toString();
    QFont titleFont = appFontFor(title, pxFont(16), QFont::Bold);
    // Set before setFont, since the painter keeps its own copy of the font.
    titleFont.setStrikeOut(completed);
    painter->setFont(titleFont);
    painter->setPen(AppColors::titleText());
    const QRectF titleRect(inner.left(), pill.bottom() + px(6), textRight - inner.left(), px(26));
    drawSideText(*painter, titleRect, TextSide::start, title);

    const QString due = index.data(EmployeeTasksListModel::DueLineRole).toString();
    const QRectF dueRect(inner.left(), titleRect.bottom() + px(2), textRight - inner.left(), px(22));
    const double calendar = px(14);
    drawIcon(*painter, QRectF(dueRect.right() - calendar, dueRect.center().y() - calendar / 2, calendar, calendar),
        u"calendar_today"_s, AppColors::primary());
    painter->setFont(appFontFor(due, pxFont(13), QFont::Medium));
    painter->setPen(AppColors::primary());
    // The text ends 20 short of the right edge: 14 for the calendar icon and 6 of space.
    painter->drawText(dueRect.adjusted(0, 0, -calendar - px(6), 0), kRight, due);

    if (!hasProof(index))
        return;
    const QString note = index.data(EmployeeTasksListModel::ProofNoteRole).toString();
    const QString url = index.data(EmployeeTasksListModel::ProofImageRole).toString();
    // Taken from the bottom of the row, so the strip sits below the due line in the extra height
    // from sizeHint.
    const QRectF thumbnail = thumbnailRect(rect);
    double noteRight = inner.right();
    if (!url.isEmpty()) {
        _paintThumbnail(painter, thumbnail, url);
        // Without a picture the note takes the full inner width.
        noteRight = thumbnail.left() - px(10);
    }
    const QFont noteFont = appFontFor(note, pxFont(13), QFont::Normal);
    painter->setFont(noteFont);
    painter->setPen(AppColors::bodyText());
    const QRectF noteRect(inner.left(), thumbnail.top(), noteRight - inner.left(), thumbnail.height());
    // At most three lines; the last one elided.
    const QFontMetricsF metrics(noteFont);
    QString shown = note;
    const int flags = int(kRight) | Qt::TextWordWrap;
    // The wrapped height may exceed the rectangle passed in, which is how overflow shows. The + 1
    // absorbs rounding: with a line spacing of 16 the limit is 49.
    if (metrics.boundingRect(noteRect, flags, note).height() > metrics.lineSpacing() * 3 + 1) {
        // Drops one character at a time and measures with the ellipsis included, as the ellipsis
        // itself can push a word onto a fourth line. Stops at one character even if that does not
        // fit.
        while (shown.size() > 1
            && metrics.boundingRect(noteRect, flags, shown + u"…"_s).height() > metrics.lineSpacing() * 3 + 1)
            shown.chop(1);
        shown += u"…"_s;
    }
    painter->drawText(noteRect, flags, shown);
}

void EmployeeTaskCardDelegate::_paintThumbnail(QPainter *painter, const QRectF &box, const QString &url) const
{
    QPainterPath clip;
    clip.addRoundedRect(box, px(10), px(10));
    painter->save();
    painter->setClipPath(clip);
    const auto image = _thumbnails.constFind(url);
    // For example, a 100 by 50 picture in a 52 box scales to 104 by 52 and starts 26 left of the
    // box; the clip cuts off both sides.
    if (image != _thumbnails.constEnd()) {
        // Cover: the middle of the picture at the box's aspect.
        const QSizeF size = QSizeF(image->size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(
            box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height());
        painter->drawImage(target, *image);
    } else {
        painter->fillRect(box, AppColors::subtleBorder());
        if (_failed.contains(url)) {
            const double icon = px(22);
            drawIcon(*painter, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon),
                u"broken_image"_s, AppColors::mutedText());
        } else {
            // A small ring while it loads.
            painter->setPen(QPen(AppColors::primary(), 2));
            painter->setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree, counterclockwise from three o'clock: the arc
            // runs from the top through 270 degrees and leaves the upper right quarter open.
            painter->drawArc(
                QRectF(box.center().x() - px(8), box.center().y() - px(8), px(16), px(16)), 90 * 16, 270 * 16);
            // Requested from paint, so only pictures that are actually drawn get fetched.
            _load(url);
        }
    }
    painter->restore();
}

} // namespace corvantile

#include "moc_employee_task_card_delegate.cpp"
