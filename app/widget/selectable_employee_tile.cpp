/*
 * Paints one employee row directly from SelectableEmployeeListModel and turns a left-button
 * release on it into tapped. Painting also drives the photo loading: paint asks the model for the
 * row's picture, and the model's later dataChanged brings the row back to be painted with it. The
 * delegate keeps no state per row and does not change the selection itself; whoever receives
 * tapped has to update the model's selected ids. The row's height includes the gap below the tile,
 * which painting and hit testing both cut off.
 */
#include "widget/selectable_employee_tile.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/selectable_employee_list_model.h"

#include "platform/design_size.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvantile {

using platform::px;

namespace {

const QColor kHintGrey = AppColors::slateLight();
const QColor kAvatarBackground = AppColors::photoTile();

// The font is chosen for the text itself, and the same font measures the elision, so the shortened
// text fits the box. AlignAbsolute keeps the line at the right even where the painter's direction
// would mirror AlignRight.
void drawLine(
    QPainter &painter, const QRect &box, const QString &text, int designSize, QFont::Weight weight, const QColor &color)
{
    const QFont font = appFontFor(text, platform::pxFont(designSize), weight);
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute | Qt::TextSingleLine, shown);
}

// Layers the avatar from the bottom up: pale disc, initials, photo. At opacity 0.4 the initials
// are drawn in full with the photo over them at 40 percent; at 1 they are left out.
void drawAvatar(QPainter &painter, const QRect &box, const QModelIndex &index, const SelectableEmployee &employee)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAvatarBackground);
    painter.drawEllipse(box);
    const QVariant picture = index.data(SelectableEmployeeListModel::PictureRole);
    const double opacity
        = picture.isValid() ? index.data(SelectableEmployeeListModel::PictureOpacityRole).toDouble() : 0;
    // The initials stay under a picture until it has faded in.
    if (opacity < 1) {
        painter.setFont(appFontFor(employee.initials, platform::pxFont(13), QFont::Bold));
        painter.setPen(AppColors::primary());
        painter.drawText(box, Qt::AlignCenter, employee.initials);
    }
    if (!picture.isValid())
        return;
    QPainterPath clip;
    clip.addEllipse(QRectF(box));
    // The clip and opacity are confined to the photo; without the restore they would also apply to
    // the dot, tick and text painted afterwards.
    painter.save();
    painter.setClipPath(clip);
    painter.setOpacity(opacity);
    painter.drawPixmap(box, picture.value<QPixmap>());
    painter.restore();
}

void drawTick(QPainter &painter, const QRect &box, bool selected)
{
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColors::primary());
        painter.drawEllipse(box);
        QPen pen(Qt::white, qMax(1.5, px(2.2) * 1.0));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const QRectF b(box);
        // The corners are fractions of the box, so the mark scales with it. In a 22-wide box they
        // lie near (6.2, 11.4), (9.7, 15.0) and (16.3, 7.9): a short stroke down, then a long one
        // up to the right.
        const QPointF points[] = {{b.left() + b.width() * 0.28, b.top() + b.height() * 0.52},
            {b.left() + b.width() * 0.44, b.top() + b.height() * 0.68},
            {b.left() + b.width() * 0.74, b.top() + b.height() * 0.36}};
        painter.drawPolyline(points, 3);
        return;
    }
    painter.setPen(QPen(kHintGrey, qMax(1, px(2))));
    painter.setBrush(Qt::NoBrush);
    // The outline is centred on the ellipse's edge, so the ellipse is drawn in by 1 to make room
    // for the outer half of a 2-wide pen.
    painter.drawEllipse(QRectF(box).adjusted(1, 1, -1, -1));
}

} // namespace

SelectableEmployeeTile::SelectableEmployeeTile(Options options, QObject *parent)
    : QStyledItemDelegate(parent)
    , _options(options)
{ }

SelectableEmployeeTile::~SelectableEmployeeTile() = default;

QSize SelectableEmployeeTile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), px(kTileDesignHeight + kGapDesignHeight)};
}

void SelectableEmployeeTile::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cast needs the list model itself: behind a proxy model it gives null and the row stays
    // blank.
    const auto *model = qobject_cast<const SelectableEmployeeListModel *>(index.model());
    if (!model)
        return;
    const SelectableEmployee &employee = model->employeeAt(index.row());
    const bool selected = index.data(SelectableEmployeeListModel::SelectedRole).toBool();
    QPainter &p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect tile = option.rect.adjusted(0, 0, 0, -px(kGapDesignHeight));
    QColor frame = AppColors::primary();
    frame.setAlphaF(0.25F);
    p.setPen(QPen(selected ? frame : AppColors::border(), 1));
    p.setBrush(selected ? AppColors::blueWhite() : QColor(Qt::white));
    // Half a pixel inwards puts the 1-wide frame on whole pixels, so it stays crisp under
    // antialiasing.
    p.drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), px(14), px(14));

    const int side = px(SelectableEmployeeListModel::kAvatarDesignSize);
    // QRect::right() is the last pixel inside, hence the + 1. With px at one to one and a tile 300
    // wide from 0, right() is 299 and the avatar starts at 246, covering 246 to 287 and leaving 12
    // pixels free.
    const QRect avatar(tile.right() - px(12) - side + 1, tile.center().y() - side / 2, side, side);
    // Loading starts only for rows that get painted, so a long list doesn't fetch all its photos
    // at once.
    if (!index.data(SelectableEmployeeListModel::PictureUrlRole).toString().isEmpty())
        model->requestPicture(index.row());
    drawAvatar(p, avatar, index, employee);
    if (_options.showActiveDot) {
        const int dot = px(10);
        p.setPen(QPen(Qt::white, qMax(1, px(2))));
        p.setBrush(employee.isActive ? AppColors::greenBright() : AppColors::emptyStateIcon());
        p.drawEllipse(QRect(avatar.left(), avatar.bottom() - dot + 1, dot, dot));
    }
    const int tickSide = px(22);
    const QRect tick(tile.left() + px(14), tile.center().y() - tickSide / 2, tickSide, tickSide);
    drawTick(p, tick, selected);

    // The text takes what remains between tick and avatar. In the same 300-wide tile the tick ends
    // at 35 and the avatar starts at 246, so the text box runs from 47 and is 187 wide.
    const int right = avatar.left() - px(12);
    const int left = tick.right() + px(12);
    const QRect nameBox(left, tile.center().y() - px(21), right - left, px(22));
    drawLine(p, nameBox, employee.fullName, 15, QFont::Bold, AppColors::appBarTitle());
    drawLine(p, nameBox.translated(0, px(22)), employee.jobTitle, 12, QFont::Normal, AppColors::bodyText());
    p.restore();
}

bool SelectableEmployeeTile::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The gap under the tile isn't part of the target: in a 72-high row with an 8-high gap, a
        // release at y 63 counts and one at y 64 goes to the base class.
        if (mouse->button() == Qt::LeftButton
            && option.rect.adjusted(0, 0, 0, -px(kGapDesignHeight)).contains(mouse->position().toPoint())) {
            Q_EMIT tapped(index.data(SelectableEmployeeListModel::IdRole).toString());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace corvantile

#include "moc_selectable_employee_tile.cpp"
