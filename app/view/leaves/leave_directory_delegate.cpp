/*
 * Paints each directory row as a card straight from the model's roles, for single or multiple
 * choice. paint moves a running x from the leading edge past the tick box and picture to the text,
 * and mirrors each rectangle for right-to-left views. Pictures load on demand: a miss in _image
 * starts fetchInto and the row shows an icon for now. When the load ends, the result is stored and
 * imageReady is emitted; the view has to repaint on that signal for the picture to appear.
 */
#include "view/leaves/leave_directory_delegate.h"

#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_directory_model.h"
#include "widget/asset_picture.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

QString orDash(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? u"—"_s : trimmed;
}

// The images pointer leads into the delegate itself, so it may be used only while the delegate
// lives.
QCoro::Task<> fetchInto(QPointer<LeaveDirectoryDelegate> delegate, QString url, QHash<QString, QImage> *images)
{
    QImage image;
    try {
        image = co_await NetworkImageCache::instance().load(url);
    } catch (const std::exception &) {
        // A failed load becomes a null image and is stored like a result, which marks the address
        // as tried.
        image = QImage();
    }
    // The delegate can be destroyed while the load is waiting; this check has to come after the
    // await and before the map is touched.
    if (!delegate)
        co_return;
    images->insert(url, image);
    Q_EMIT delegate->imageReady();
}

} // namespace

LeaveDirectoryDelegate::LeaveDirectoryDelegate(Kind kind, MultiState multi, QObject *parent)
    : QStyledItemDelegate(parent)
    , _kind(kind)
    , _multi(std::move(multi))
{ }

LeaveDirectoryDelegate::~LeaveDirectoryDelegate() = default;

QSize LeaveDirectoryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int card = _kind == Kind::Single ? kSingleCardHeight : kMultiCardHeight;
    // The row includes the gap below the card, which paint takes off again at the bottom edge.
    return {option.rect.width(), px(card + kGap)};
}

// Null means either still loading or failed, and the caller draws its icon for both. The pointer
// leads into the hash, so use it at once and don't keep it across a later insert.
const QImage *LeaveDirectoryDelegate::_image(const QString &url) const
{
    if (const auto found = _images.constFind(url); found != _images.constEnd())
        return found->isNull() ? nullptr : &*found;
    // Painting repeats often, so the address is noted before the load starts; further paints then
    // don't start a second one. It is not removed after a failure, so this delegate doesn't retry.
    if (!_requested.contains(url)) {
        _requested.insert(url);
        auto *self = const_cast<LeaveDirectoryDelegate *>(this);
        platform::detach(self, fetchInto(QPointer<LeaveDirectoryDelegate>(self), url, &self->_images));
    }
    return nullptr;
}

void LeaveDirectoryDelegate::_paintSquare(
    QPainter *painter, const QRectF &square, const QString &url, const QString &icon) const
{
    QPainterPath clip;
    clip.addRoundedRect(square, px(12), px(12));
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppColors::pageBackground());
    painter->drawPath(clip);
    if (const QImage *image = url.isEmpty() ? nullptr : _image(url)) {
        // Scales the picture to cover the square and centres it, the clip cutting the overhang:
        // 100 by 50 in a square of 40 becomes 80 by 40 and loses 20 on each side.
        const QSizeF scaled = QSizeF(image->size()).scaled(square.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(square.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
        painter->save();
        painter->setClipPath(clip);
        painter->drawImage(target, *image);
        painter->restore();
        return;
    }
    const int side = px(24);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = assetIcon(icon, AppColors::bodyText(), side, ratio);
    painter->drawPixmap(
        QRectF(square.center() - QPointF(side / 2.0, side / 2.0), QSizeF(side, side)), pixmap, QRectF(pixmap.rect()));
}

void LeaveDirectoryDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool allRow = index.data(LeaveDirectoryModel::AllRowRole).toBool();
    const QString id = index.data(LeaveDirectoryModel::IdRole).toString();
    const bool multi = _kind == Kind::Multi;
    // A missing selected callback leaves rows unticked, a missing enabled one leaves them enabled;
    // single choice consults neither.
    const bool selected = multi && _multi.selected && _multi.selected(id);
    const bool enabled = !multi || !_multi.enabled || _multi.enabled();
    const QRect row = option.rect;
    // Laid out left to right, then mirrored for a right-to-left view.
    const auto visual = [&option, &row](const QRectF &logical) {
        return QRectF(QStyle::visualRect(option.direction, row, logical.toAlignedRect()));
    };

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(enabled ? 1.0 : 0.55);
    // The inset of 1 leaves room for the border, which is drawn half outside the card's edge.
    const QRectF card = QRectF(row).adjusted(1, 1, -1, -px(kGap));
    const double border = selected ? 1.4 : 1.0;
    painter->setPen(QPen(selected ? AppColors::primary() : AppColors::cardBorder(), border));
    painter->setBrush(option.state & QStyle::State_MouseOver ? AppColors::pageBackground() : QColor(Qt::white));
    painter->drawRoundedRect(card, px(14), px(14));

    double x = card.left() + px(12);
    if (multi) {
        const QRectF box = visual(QRectF(x, card.center().y() - px(10), px(20), px(20)));
        painter->setPen(QPen(selected ? AppColors::primary() : AppColors::mutedText(), 1.6));
        painter->setBrush(selected ? AppColors::primary() : QColor(Qt::white));
        painter->drawRoundedRect(box, px(4), px(4));
        if (selected) {
            painter->setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF c = box.center();
            const double s = box.width() / 4;
            painter->drawPolyline(
                QList<QPointF> {c + QPointF(-s * 1.2, 0), c + QPointF(-s * 0.2, s), c + QPointF(s * 1.3, -s)});
        }
        x += px(20) + px(12);
    }
    const double side = px(multi ? 40 : 44);
    const QRectF square = visual(QRectF(x, card.center().y() - side / 2, side, side));
    const QString image
        = resolvedUploadUrl(index.data(LeaveDirectoryModel::ImageUrlRole).toString()).value_or(QString());
    // The row for all employees passes no address, so it shows the group icon and starts no load.
    _paintSquare(painter, square, allRow ? QString() : image, allRow ? u"group"_s : u"person"_s);
    x += side + px(12);

    double textEnd = card.right() - px(12);
    if (!multi) {
        const int chevron = px(18);
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Mirroring moves the rectangle but doesn't flip its picture, so the arrow's direction is
        // chosen by icon name.
        const QString name = option.direction == Qt::RightToLeft ? u"chevron_left"_s : u"chevron_right"_s;
        const QRectF at = visual(QRectF(textEnd - chevron, card.center().y() - chevron / 2.0, chevron, chevron));
        const QPixmap pixmap = assetIcon(name, AppColors::bodyText(), chevron, ratio);
        painter->drawPixmap(at, pixmap, QRectF(pixmap.rect()));
        textEnd -= chevron + px(8);
    }
    const QString title = orDash(index.data(Qt::DisplayRole).toString());
    const QString subtitle = orDash(index.data(LeaveDirectoryModel::RoleLabelRole).toString());
    // The text boxes are already mirrored, so the alignment is absolute; otherwise the layout
    // direction could swap left and right a second time.
    const Qt::Alignment align
        = Qt::AlignAbsolute | (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const double half = card.height() / 2;
    QFont titleFont = appFontFor(title, platform::pxFont(15), QFont::Bold);
    painter->setFont(titleFont);
    painter->setPen(AppColors::appBarTitle());
    // The title sits at the bottom of the upper half and the subtitle at the top of the lower one,
    // so they meet near the middle. For a card 60 high, with px() at one to one, the title box
    // spans 6 to 30 and the subtitle box 32 to 54.
    const QRectF titleBox = visual(QRectF(x, card.top() + px(6), textEnd - x, half - px(6)));
    painter->drawText(titleBox, static_cast<int>((align | Qt::AlignBottom).toInt()),
        painter->fontMetrics().elidedText(title, Qt::ElideRight, int(titleBox.width())));
    painter->setFont(appFontFor(subtitle, platform::pxFont(12)));
    painter->setPen(AppColors::bodyText());
    const QRectF subtitleBox = visual(QRectF(x, card.top() + half + px(2), textEnd - x, half - px(8)));
    painter->drawText(subtitleBox, static_cast<int>((align | Qt::AlignTop).toInt()),
        painter->fontMetrics().elidedText(subtitle, Qt::ElideRight, int(subtitleBox.width())));
    painter->restore();
}

} // namespace corvantile

#include "moc_leave_directory_delegate.cpp"
