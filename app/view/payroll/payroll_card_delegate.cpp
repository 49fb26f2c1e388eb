/*
 * Paints one payroll card per model row and keeps the photos those cards need. paint() takes the
 * row's card from the PayrollListModel and places photo, chip and text in that order, since the
 * text gets the room the other two leave. Photos come from the _photos hash: the first request for
 * a URL stores a placeholder and starts a detached load, whose end replaces the entry and repaints
 * the viewport. Painting is const in Qt, so the hash and the person icon are mutable caches filled
 * while painting.
 */
#include "view/payroll/payroll_card_delegate.h"

#include "core/network_image_cache.h"
#include "utils/app_colors.h"
#include "view/payroll/payroll_list_model.h"
#include "widget/asset_picture.h"
#include "widget/side_text.h"

#include "platform/detach.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

constexpr int kGap = 6;
constexpr int kPad = 12;
constexpr int kRingSide = 22;

QColor photoBackground()
{
    return AppColors::photoTile();
}

QColor jobTitleColour()
{
    return AppColors::slateIcon();
}

} // namespace

PayrollCardDelegate::PayrollCardDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , _view(view)
{ }

PayrollCardDelegate::~PayrollCardDelegate() = default;

int PayrollCardDelegate::cellHeight()
{
    // 84 for the card plus a gap above and below: 84 + 2 * 6 = 96.
    return 84 + 2 * kGap;
}

QRect PayrollCardDelegate::photoRect(const QRect &cell, Qt::LayoutDirection direction)
{
    // A 96 high cell leaves 96 - 2 * (6 + 12) = 60, the side of the square photo. QRect::right()
    // is left + width - 1, hence the + 1 when mirrored: a 300 wide cell at 0 has inner.right()
    // 281, and the photo spans 222 to 281.
    const QRect inner = cell.adjusted(kGap + kPad, kGap + kPad, -kGap - kPad, -kGap - kPad);
    const int side = inner.height();
    return direction == Qt::RightToLeft ? QRect(inner.right() - side + 1, inner.top(), side, side)
                                        : QRect(inner.left(), inner.top(), side, side);
}

QSize PayrollCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {_cellWidth, cellHeight()};
}

void PayrollCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A proxy model between the view and the list fails this cast, and the row then stays
    // unpainted.
    const auto *model = qobject_cast<const PayrollListModel *>(index.model());
    if (!model)
        return;
    const PayrollCard &card = model->card(index.row());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(option.rect).adjusted(kGap, kGap, -kGap, -kGap);
    QPainterPath outline;
    outline.addRoundedRect(box, 14, 14);
    painter->fillPath(outline, option.state & QStyle::State_MouseOver ? AppColors::selectedBackground() : Qt::white);
    painter->setPen(QPen(AppColors::cardBorder(), 1));
    painter->drawPath(outline);

    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect inner = box.toRect().adjusted(kPad, kPad, -kPad, -kPad);
    const QRect photo = photoRect(option.rect, option.direction);
    _paintPhoto(painter, photo, card.photoUrl);

    const QFont &chipFont = card.chipFont;
    const QFontMetrics chipMetrics(chipFont);
    const int chipWidth = chipMetrics.horizontalAdvance(card.chipText) + 20;
    const int chipHeight = chipMetrics.height() + 8;
    const QRect chip = rtl
        ? QRect(inner.left(), inner.center().y() - chipHeight / 2, chipWidth, chipHeight)
        : QRect(inner.right() - chipWidth + 1, inner.center().y() - chipHeight / 2, chipWidth, chipHeight);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(chip), chipHeight / 2.0, chipHeight / 2.0);
    painter->fillPath(pill, card.chip.background);
    painter->setPen(QPen(paymentDueChipBorder(), 1));
    painter->drawPath(pill);
    painter->setFont(chipFont);
    painter->setPen(card.chip.text);
    painter->drawText(chip, Qt::AlignCenter, card.chipText);

    const int gap = 10;
    QRect text = inner;
    if (rtl)
        text.setLeft(chip.right() + gap), text.setRight(photo.left() - gap);
    else
        text.setLeft(photo.right() + gap), text.setRight(chip.left() - gap);
    const QFont &nameFont = card.nameFont;
    const QFont &jobFont = card.jobTitleFont;
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics jobMetrics(jobFont);
    const int nameHeight = nameMetrics.height();
    const int jobHeight = jobMetrics.height();
    // Centres both lines as one block with 2 between them: heights 20 and 16 make 38, so the name
    // starts 19 above the middle.
    const int top = text.center().y() - (nameHeight + jobHeight + 2) / 2;
    painter->setFont(nameFont);
    painter->setPen(AppColors::titleText());
    drawSideText(*painter, QRect(text.left(), top, text.width(), nameHeight), TextSide::start, card.name);
    painter->setFont(jobFont);
    painter->setPen(jobTitleColour());
    drawSideText(
        *painter, QRect(text.left(), top + nameHeight + 2, text.width(), jobHeight), TextSide::start, card.jobTitle);
    painter->restore();
}

void PayrollCardDelegate::_paintPhoto(QPainter *painter, const QRect &frame, const std::optional<QString> &url) const
{
    QPainterPath clip;
    clip.addRoundedRect(QRectF(frame), 10, 10);
    painter->fillPath(clip, photoBackground());
    if (!url) {
        _paintPersonIcon(painter, frame);
        return;
    }
    auto found = _photos.constFind(*url);
    if (found == _photos.cend()) {
        _fetch(*url);
        // Looked up again because the insert in _fetch() can invalidate the iterator; the entry
        // exists by now, as _fetch() stores it before it starts loading.
        found = _photos.constFind(*url);
    }
    if (found->loading()) {
        const QRectF ring(frame.center().x() - kRingSide / 2.0 + 1, frame.center().y() - kRingSide / 2.0 + 1,
            kRingSide - 2, kRingSide - 2);
        painter->setPen(QPen(AppColors::primary(), 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree: this is three quarters of a circle, clockwise
        // from twelve o'clock.
        painter->drawArc(ring, 90 * 16, -270 * 16);
        return;
    }
    if (found->failed) {
        _paintPersonIcon(painter, frame);
        return;
    }
    // The clock starts when the load ends, not at the first paint: 30 ms later the opacity is
    // 0.25, and a photo scrolled into view after the fade shows at full strength.
    const double opacity = std::min(1.0, double(found->shownFor.elapsed()) / kFadeInMs);
    painter->save();
    painter->setClipPath(clip);
    painter->setOpacity(opacity);
    // At the device's pixels, so that the photo is as sharp as the text on a screen of two pixels to one.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize side = (QSizeF(frame.size()) * ratio).toSize();
    // Fills the frame and crops the excess evenly: for a 120 x 120 side, a photo twice as wide as
    // high becomes 240 x 120 and is drawn from x = 60.
    const QImage covered = found->image.scaled(side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter->drawImage(frame, covered,
        QRect(
            (covered.width() - side.width()) / 2, (covered.height() - side.height()) / 2, side.width(), side.height()));
    painter->restore();
    // Each paint during the fade asks for the next frame, and the chain ends at full opacity.
    if (opacity < 1.0 && _view)
        QTimer::singleShot(16, _view->viewport(), [view = QPointer(_view)] {
            if (view)
                view->viewport()->update();
        });
}

void PayrollCardDelegate::_paintPersonIcon(QPainter *painter, const QRect &frame) const
{
    const int icon = frame.width() * 11 / 20;
    const QRect iconRect(frame.center().x() - icon / 2, frame.center().y() - icon / 2, icon, icon);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // One pixmap serves every card until the icon size or the pixel ratio changes. An unfilled
    // pixmap has width 0, which qMax keeps from ever matching.
    if (_personIcon.width() != qMax(1, qRound(icon * ratio)))
        _personIcon = assetIcon(u"person"_s, AppColors::bodyText(), icon, ratio);
    painter->drawPixmap(iconRect, _personIcon);
}

void PayrollCardDelegate::_fetch(const QString &url) const
{
    // Stored before the load starts, so that repaints meanwhile find a loading entry and don't
    // request the photo again. A failed entry stays too, so this delegate doesn't retry that URL.
    _photos.insert(url, Photo {});
    auto *self = const_cast<PayrollCardDelegate *>(this);
    // Pointer and address are coroutine parameters rather than captures: the coroutine frame keeps
    // its parameters, while captures would go with the temporary lambda. The QPointer tells
    // afterwards whether the delegate outlived the load.
    platform::detach(self, [](QPointer<PayrollCardDelegate> into, QString address) -> QCoro::Task<> {
        Photo loaded;
        try {
            loaded.image = co_await NetworkImageCache::instance().load(address);
        } catch (...) {
            loaded.failed = true;
        }
        if (!into)
            co_return;
        loaded.shownFor.start();
        into->_photos.insert(address, loaded);
        if (into->_view)
            into->_view->viewport()->update();
    }(QPointer(self), url));
}

} // namespace corvantile

#include "moc_payroll_card_delegate.cpp"
