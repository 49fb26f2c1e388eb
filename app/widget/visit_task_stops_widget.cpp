/*
 * Builds a card from one task row: title and count pill, progress bar, map, then one tile per
 * stop. The constructor runs the whole build, and _stopsMap() and _stopTile() read the position,
 * the busy stop and the check-in callback from _options, so those are stored first. Markers and
 * tiles take their visited state from the row's visited ids, while the pill and bar use
 * doneCount() and totalCount(), which prefer the row's own counters. A click on a tile's button
 * hands that stop to the caller's callback.
 */
#include "widget/visit_task_stops_widget.h"

#include "rules/attendance_geofence.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/map_tiles.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"
#include "platform/tile_map_view.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

/* TRANSLATOR corvantile::VisitTaskStopsWidget

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using platform::pxFont;
using namespace Qt::StringLiterals;

namespace {

const QColor kVisitedGreen = AppColors::success();
const QColor kPendingAmber = AppColors::warning();
const QColor kTileBorder = AppColors::slateLine();

MyText *text(const QString &value, double size, const QColor &colour, std::optional<QFont::Weight> weight,
    QWidget *parent, int maxLines = 0)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    // With maxLines at 0 the style keeps its default overflow; the ellipsis goes only with a line
    // limit.
    if (maxLines > 0)
        style.overflow = MyText::Overflow::Ellipsis;
    return new MyText(value, size, style, parent);
}

QColor withAlpha(QColor colour, float alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// Centres a px(28) glyph in a transparent px(36) box, drawn at a fixed ratio of 2: if px(36) is
// 36, the pixmap holds 72 by 72 pixels.
QPixmap stopMarker(bool visited)
{
    const qreal ratio = 2;
    QPixmap box(int(px(36) * ratio), int(px(36) * ratio));
    // Set before the painter opens, so the drawing coordinates below are in logical units and not
    // in pixels.
    box.setDevicePixelRatio(ratio);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    const int icon = px(28);
    const QPixmap glyph = assetIcon(
        visited ? u"check_circle_filled"_s : u"location_on"_s, visited ? kVisitedGreen : kPendingAmber, icon, ratio);
    painter.drawPixmap(QPointF((px(36) - icon) / 2.0, (px(36) - icon) / 2.0), glyph);
    return box;
}

QPixmap positionDot()
{
    const qreal ratio = 2;
    const int side = px(28);
    QPixmap dot(int(side * ratio), int(side * ratio));
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(AppColors::primary());
    // The 2-wide outline is centred on the ellipse's edge; the inset of 1 keeps its outer half
    // inside the pixmap.
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    return dot;
}

} // namespace

qint64 VisitTaskStopsWidget::doneCount(const TaskListRow &task)
{
    if (task.visitLocationsDone >= 1)
        return task.visitLocationsDone;
    // The set drops repeated ids, so a stop listed twice counts once: "a", "a", "b" gives 2.
    return QSet<QString>(task.visitedLocationIds.cbegin(), task.visitedLocationIds.cend()).size();
}

// A counter of zero or below falls back to the number of effective stops, the same list the
// constructor makes its tiles from.
qint64 VisitTaskStopsWidget::totalCount(const TaskListRow &task)
{
    if (task.visitLocationsTotal >= 1)
        return task.visitLocationsTotal;
    return task.effectiveVisitLocations().size();
}

bool VisitTaskStopsWidget::insideZone(
    const VisitLocation &stop, std::optional<double> latitude, std::optional<double> longitude)
{
    // Both coordinates are needed; with either missing the stop counts as outside, which keeps its
    // check-in button disabled.
    if (!latitude || !longitude)
        return false;
    return isGpsWithinBranchRadius(stop.lat, stop.lng, stop.radiusMeters, *latitude, *longitude);
}

VisitTaskStopsWidget::VisitTaskStopsWidget(const TaskListRow &task, Options options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    setObjectName(u"visitTaskStops"_s);
    setLayoutDirection(Qt::RightToLeft);
    const QList<VisitLocation> stops = task.effectiveVisitLocations();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Without stops the widget shrinks to nothing and _map stays null. Returning here also keeps
    // _stopsMap() from asking an empty list for its first stop.
    if (stops.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    auto *card = new QFrame(this);
    card->setObjectName(u"visitStopsCard"_s);
    kit::paintCard(card, {AppColors::surface(), kTileBorder, px(16), 1});
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(14);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(15, 23, 42, 18));
    card->setGraphicsEffect(shadow);
    outer->addWidget(card);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(px(14), px(14), px(14), px(14));
    layout->setSpacing(px(10));

    const qint64 done = doneCount(task);
    const qint64 total = totalCount(task);
    auto *header = new QHBoxLayout;
    //: A label of the visit task stops widget.
    header->addWidget(text(tr("مواقع الزيارة"), 16, AppColors::titleText(), QFont::ExtraBold, card), 1);
    auto *pill = new QLabel(QString::number(done) + u" / "_s + QString::number(total), card);
    pill->setObjectName(u"visitStopsCount"_s);
    pill->setFont(appFontFor(pill->text(), pxFont(13), QFont::Bold));
    kit::paintCard(pill, {AppColors::selectedBackground(), QColor(), px(10), 0});
    kit::setTextColour(pill, AppColors::primary());
    pill->setContentsMargins(px(10), px(3), px(10), px(3));
    header->addWidget(pill, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    QProgressBar *bar = kit::progressBar(card, AppColors::cardBorder(), AppColors::primary(), 3);
    bar->setObjectName(u"visitStopsProgress"_s);
    bar->setRange(0, 1000);
    // The share is set in thousandths: 2 of 3 gives 667. A total of zero gives an empty bar
    // instead of a division by zero, and the clamp holds 5 of 4 at 1000.
    bar->setValue(int(std::lround(std::clamp(total > 0 ? double(done) / double(total) : 0.0, 0.0, 1.0) * 1000)));
    bar->setFixedHeight(6);
    bar->setLayoutDirection(Qt::RightToLeft);
    layout->addWidget(bar);

    const QStringList &visited = task.visitedLocationIds;
    layout->addWidget(_stopsMap(stops, visited));
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const VisitLocation &stop = stops.at(i);
        // Only the tile whose id matches shows as busy; with no busyStopId none does.
        const bool busy = _options.busyStopId && *_options.busyStopId == stop.id;
        layout->addWidget(_stopTile(i, stop, visited.contains(stop.id), busy));
    }
    // Takes up spare height, so the card is not stretched when the widget is taller than its
    // content.
    outer->addStretch(1);
}

VisitTaskStopsWidget::~VisitTaskStopsWidget() = default;

// Needs at least one stop. Besides returning the map for the layout, it stores it in _map, which
// map() hands out.
QWidget *VisitTaskStopsWidget::_stopsMap(const QList<VisitLocation> &stops, const QStringList &visited)
{
    _map = newAppTileMapView(kMapPreviewAppId, this);
    _map->setObjectName(u"visitStopsMap"_s);
    _map->setFixedHeight(px(kMapHeight));
    _map->setGestures(platform::TileMapView::Gesture::Drag | platform::TileMapView::Gesture::PinchZoom);
    _map->setBackgroundColour(AppColors::neutralBorder());
    const VisitLocation &first = stops.first();
    // The view opens on the first stop at a fixed zoom and is not fitted to the others, so distant
    // stops may come into sight only after dragging or pinching.
    _map->moveCamera({first.lat, first.lng}, kMapZoom);
    // The zone circle is drawn only for a lone stop; with several, the radius shows just as text
    // on each tile.
    if (stops.size() == 1) {
        _map->setCircles({{{first.lat, first.lng}, first.radiusMeters, withAlpha(AppColors::primary(), 0.12F),
            withAlpha(AppColors::primary(), 0.45F), 1.5}});
    }
    QList<platform::MapMarker> markers;
    for (const VisitLocation &stop : stops)
        markers.append({{stop.lat, stop.lng}, stopMarker(visited.contains(stop.id))});
    // The dot for the current position is appended after the stop markers, and only when both
    // coordinates are known.
    if (_options.currentLatitude && _options.currentLongitude)
        markers.append({{*_options.currentLatitude, *_options.currentLongitude}, positionDot()});
    _map->setMarkers(markers);
    return _map;
}

// Builds one stop's tile: badge, label, optional address and radius, then the check-in button
// where one applies. index is the stop's zero-based place in the list and goes into
// displayLabel().
QWidget *VisitTaskStopsWidget::_stopTile(qsizetype index, const VisitLocation &stop, bool visited, bool busy)
{
    const bool inside = insideZone(stop, _options.currentLatitude, _options.currentLongitude);
    auto *tile = new QFrame(this);
    tile->setObjectName(u"visitStopTile"_s);
    // Visited is tested first, because a visited stop can also have the user inside its zone. Such
    // a tile keeps the plain thin border; the strong, 2-wide one marks an unvisited stop that is
    // in reach.
    const QColor border = visited ? kTileBorder
        : inside                  ? AppColors::primary()
                                  : withAlpha(AppColors::primary(), 0.25F);
    kit::paintCard(tile, {AppColors::pageBackground(), border, px(14), inside && !visited ? 2 : 1});
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(px(12), px(12), px(12), px(12));
    column->setSpacing(px(10));
    auto *row = new QHBoxLayout;
    row->setSpacing(px(10));
    auto *badge = new QLabel(tile);
    badge->setObjectName(visited ? u"visitStopVisited"_s : u"visitStopPending"_s);
    badge->setFixedSize(px(36), px(36));
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(assetIcon(visited ? u"check_circle"_s : u"place"_s, visited ? kVisitedGreen : kPendingAmber,
        px(20), tile->devicePixelRatioF()));
    kit::paintCard(badge, {visited ? AppColors::greenSoft() : AppColors::orangeBackground(), QColor(), px(10), 0});
    row->addWidget(badge, 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(2));
    MyText *label = text(stop.displayLabel(index), 14, AppColors::titleText(), QFont::ExtraBold, tile);
    label->setObjectName(u"visitStopLabel"_s);
    lines->addWidget(label);
    // A missing address and one of blanks alone both end up empty here, and the tile then gets no
    // address line.
    const QString address = stop.address.value_or(QString()).trimmed();
    if (!address.isEmpty())
        lines->addWidget(text(address, 12, AppColors::bodyText(), std::nullopt, tile, 2));
    // Rounded for display only: a radius of 150.5 reads 151, while insideZone() passes on the
    // exact value.
    lines->addWidget(
        text(tr("نطاق: %1 م").arg(std::lround(stop.radiusMeters)), 11, AppColors::mutedText(), std::nullopt, tile));
    row->addLayout(lines, 1);
    column->addLayout(row);

    // Past this point the callback is known to be set; calling an empty std::function from the
    // click handler would throw.
    if (_options.readOnly || visited || !_options.checkIn)
        return tile;
    const QString caption = inside ? tr("تسجيل الوصول لهذا الموقع") : tr("اقترب من الموقع لتسجيل الوصول");
    auto *button = new QPushButton(caption, tile);
    button->setObjectName(u"visitStopCheckIn"_s);
    button->setFixedHeight(px(42));
    button->setFont(appFontFor(caption, pxFont(14), QFont::Bold));
    // Disabled while busy too, so a running check-in cannot be started again from this button.
    button->setEnabled(inside && !busy);
    button->setCursor(Qt::PointingHandCursor);
    kit::makeFilled(button, AppColors::primary(), px(12), AppColors::primaryDisabled());
    if (busy) {
        auto *ring = new platform::ProgressRing(button);
        ring->setObjectName(u"visitStopBusy"_s);
        ring->setColor(Qt::white);
        ring->setStrokeWidth(2);
        // The ring is a bare child of the button with no layout to place it, so it is centred by
        // hand: a height of 42 and a ring of 18 leave 12 above it.
        ring->setGeometry(px(12), (px(42) - px(18)) / 2, px(18), px(18));
    } else {
        button->setIcon(QIcon(assetIcon(u"verified"_s, Qt::white, px(18), tile->devicePixelRatioF())));
    }
    const CheckIn checkIn = _options.checkIn;
    // The lambda holds its own copy of the stop. The reference points into a list local to the
    // constructor, which is gone by the time of a click.
    connect(button, &QPushButton::clicked, this, [checkIn, stop] { checkIn(stop); });
    column->addWidget(button);
    return tile;
}

} // namespace corvantile

#include "moc_visit_task_stops_widget.cpp"
