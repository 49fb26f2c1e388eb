/*
 * Lets the user choose a geofence on a full-window map: the point by a tap or the location button,
 * the radius by a slider. The controller holds point, radius and address; the controls write to
 * it, and its changes redraw the circle and marker or refresh the small live parts that show them.
 * The first build shows just a progress ring, and the map is made in the rebuild queued by the
 * first show event. Confirm pops the page with the controller's result, back pops it with none.
 */
#include "view/branches/branch_map_picker_page.h"

#include "controller/branches/branch_map_picker_controller.h"
#include "controller/map_address_lookup.h"
#include "controller/own_position_locator.h"
#include "rules/geofence_radius.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/map_tiles.h"
#include "view/branches/map_glyphs.h"
#include "widget/live_section.h"
#include "widget/map_geofence_pin_marker.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/tile_map_view.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvantile {

Q_LOGGING_CATEGORY(lcMapPicker, "corvantile.map.picker")

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using namespace Qt::StringLiterals;

namespace {

// An ellipsis is set only together with a positive line limit; with the default of 0 the style
// keeps its own overflow setting.
MyText::Style textStyle(const QColor &color, std::optional<QFont::Weight> weight = std::nullopt, int maxLines = 0)
{
    MyText::Style style;
    style.color = color;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    if (maxLines > 0)
        style.overflow = MyText::Overflow::Ellipsis;
    return style;
}

MyText::Style centred(MyText::Style style)
{
    style.textAlign = Qt::AlignHCenter;
    return style;
}

// The widget owns the effect and can have just one, so a second call replaces the first shadow. A
// negative offset casts it upwards, as the panel at the bottom edge needs.
void addShadow(QWidget *widget, double blur, double offset)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blur);
    shadow->setOffset(0, offset);
    shadow->setColor(QColor(0, 0, 0, 60));
    widget->setGraphicsEffect(shadow);
}

// The primary colour at 22% opacity, so that streets and buildings show through the circle.
QColor circleFill()
{
    QColor fill = AppColors::primary();
    fill.setAlphaF(0.22F);
    return fill;
}

// "100m" in Arabic, "100 مەتر" in Kurdish.
QString metresText(double metres)
{
    // Rounded to whole metres, with halves away from zero: 12.5 is shown as 13.
    const QString digits = QString::number(std::lround(metres));
    //: A text of the branch map picker page.
    return BranchMapPickerPage::tr("%1m").arg(digits);
}

} // namespace

BranchMapPickerPage::BranchMapPickerPage(std::optional<double> initialLatitude, std::optional<double> initialLongitude,
    double initialRadiusMeters, QWidget *parent)
    : platform::View(parent)
    , _controller(new BranchMapPickerController(initialLatitude, initialLongitude, initialRadiusMeters, this))
{
    setObjectName(u"branchMapPickerPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    connect(_controller, &BranchMapPickerController::cameraMoveRequested, this,
        [this](platform::LatLng centre, double zoom) {
            // A request that comes while there is no map is dropped; a map made later opens at the
            // controller's current point instead.
            if (_map)
                _map->moveCamera(centre, zoom);
        });
    // Point and radius end in the same redraw, so the tap and slider handlers need only write to
    // the controller and never touch the map's shapes themselves.
    connect(&_controller->point, &platform::ObservableBase::changed, this, &BranchMapPickerPage::_drawGeofence);
    connect(&_controller->radiusMeters, &platform::ObservableBase::changed, this, &BranchMapPickerPage::_drawGeofence);
}

BranchMapPickerPage::~BranchMapPickerPage() = default;

// The first show only queues the rebuild, so the ring of the first build has a turn of the event
// loop before the map is made. The flag is set before queuing, so showing the page again, even
// before the timer fires, does not queue a second one.
void BranchMapPickerPage::showEvent(QShowEvent *event)
{
    platform::View::showEvent(event);
    if (_firstFrameQueued)
        return;
    _firstFrameQueued = true;
    // With the page as its context the timer is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        _mapShown = true;
        rebuild();
    });
}

// Sets the map up from what the controller holds now, so changes made before the map existed are
// not lost. The closing _drawGeofence() is needed because the change signals fire only on later
// changes, and the map would otherwise open without its circle and marker.
void BranchMapPickerPage::_makeMap()
{
    _map = newAppTileMapView(kMapPickerAppId, this);
    _map->setObjectName(u"branchMapPickerMap"_s);
    _map->setGestures(platform::TileMapView::Gestures(platform::TileMapView::kAllGestures));
    _map->setBackgroundColour(AppColors::neutralBorder());
    _map->setRotation(0);
    // Read with peek(), not get(), because this runs inside build(): the page must not be built
    // again each time the point moves.
    _map->moveCamera(_controller->point.peek(), BranchMapPickerController::kOpeningZoom);
    // onMapReady() runs one event loop turn after the signal, when the map has finished its own
    // handling of it, and not at all if the controller has gone by then.
    connect(_map, &platform::TileMapView::ready, this,
        [this] { QTimer::singleShot(0, _controller, &BranchMapPickerController::onMapReady); });
    connect(_map, &platform::TileMapView::tapped, _controller, &BranchMapPickerController::onMapTap);
    _drawGeofence();
}

// Hands the map a complete new set of one circle and one marker, both at the same point, so the
// two cannot drift apart. The change signals can call it before the map exists, and then it does
// nothing.
void BranchMapPickerPage::_drawGeofence()
{
    if (!_map)
        return;
    const platform::LatLng point = _controller->point.peek();
    _map->setCircles({{point, _controller->radiusMeters.peek(), circleFill(), AppColors::primary(), 2}});
    _map->setMarkers({{point, MapGeofencePinMarker::pixmap(px(kPinSize), px(kMarkerSide))}});
}

// A step counts from the map's present camera, so it is refused until both the controller and the
// map itself report ready. The first refusal is silent, the second is logged.
void BranchMapPickerPage::_zoom(int step)
{
    if (!_map || !_controller->mapReady.peek())
        return;
    if (!_map->isReady()) {
        qCInfo(lcMapPicker) << "[MAP] _zoom: the camera has not been rendered yet";
        return;
    }
    // At the range of 3..19 a step of +1 from 18.5 gives 19 and not 19.5, and a step of -1 from 3
    // stays at 3. The centre is passed back as it is, so only the zoom changes.
    const double zoom
        = std::clamp(_map->zoom() + step, platform::TileMapView::kMinZoom, platform::TileMapView::kMaxZoom);
    _map->moveCamera(_map->centre(), zoom);
}

// The result is collected before the pop, while the page and its controller still exist. Without a
// current navigator the page simply stays open.
void BranchMapPickerPage::_confirm()
{
    const QVariantMap result = _controller->confirmResult();
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->pop(QVariant(result));
}

// Puts every layer into the grid's single cell, so they overlap instead of sharing the space. Each
// layer over the map is aligned to its own edge and takes only the height it needs there, which
// leaves the rest of the map free for taps and gestures.
void BranchMapPickerPage::build(QWidget *content)
{
    content->setObjectName(u"branchMapPickerContent"_s);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    // Until the first show has passed, the page is the ring alone; neither the map nor the
    // controls that work on it exist yet.
    if (!_mapShown) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(u"mapPickerLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(36), px(36));
        grid->addWidget(ring, 0, 0, Qt::AlignCenter);
        return;
    }
    // A map that is still alive is used again, with its camera where the user left it; otherwise a
    // new one opens at the chosen point.
    if (!_map)
        _makeMap();
    // The map has to be added before the other layers are created. Adding it makes it the newest
    // child of the content, and the widgets made after it are stacked above; added last, it would
    // cover them.
    grid->addWidget(_map, 0, 0);
    grid->addWidget(_topBar(content), 0, 0, Qt::AlignTop);
    // Absolute alignment keeps the buttons at the physical left; on this right-to-left page a
    // plain AlignLeft would be mirrored to the right.
    grid->addWidget(_mapButtons(content), 0, 0, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    grid->addWidget(_panel(content), 0, 0, Qt::AlignBottom);
}

QWidget *BranchMapPickerPage::_topBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"mapPickerTopBar"_s);
    // Title and back button share one cell, so the title is centred on the whole bar and not on
    // the space the button leaves.
    auto *row = new QGridLayout(bar);
    row->setContentsMargins(px(16), px(12), px(16), px(12));
    //: A text of the branch map picker page.
    auto *title = new MyText(tr("تحديد الموقع"), 18, centred(textStyle(AppColors::titleText(), QFont::Bold)), bar);
    title->setObjectName(u"mapPickerTitle"_s);
    row->addWidget(title, 0, 0, Qt::AlignCenter);

    auto *back = new QToolButton(bar);
    back->setObjectName(u"mapPickerBack"_s);
    const int side = px(44);
    back->setFixedSize(side, side);
    back->setIcon(mapGlyphIcon(MapGlyph::ChevronRight, AppColors::titleText(), px(22)));
    back->setIconSize(QSize(px(22), px(22)));
    back->setCursor(Qt::PointingHandCursor);
    // A corner radius of half the side makes the square button round: a side of 44 gives 22.
    kit::makeIconButton(back, {AppColors::surface(), QColor(), side / 2, 0});
    addShadow(back, 8, 2);
    connect(back, &QToolButton::clicked, this, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->pop();
    });
    row->addWidget(back, 0, 0, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return bar;
}

// Gives the map buttons their common size and look. The click is left unconnected for the caller
// to wire up.
QAbstractButton *BranchMapPickerPage::_mapFab(const QString &name, const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    const int side = px(kMapButtonSide);
    button->setFixedSize(side, side);
    button->setIcon(icon);
    button->setIconSize(QSize(px(24), px(24)));
    button->setCursor(Qt::PointingHandCursor);
    kit::makeIconButton(button, {AppColors::surface(), QColor(), px(12), 0});
    addShadow(button, 10, 3);
    return button;
}

QWidget *BranchMapPickerPage::_mapButtons(QWidget *parent)
{
    auto *column = new QWidget(parent);
    column->setObjectName(u"mapPickerButtons"_s);
    auto *layout = new QVBoxLayout(column);
    // The large top margin starts the column below the top bar, which lies in the same grid cell.
    layout->setContentsMargins(px(16), px(120), px(16), 0);
    layout->setSpacing(px(8));
    const QColor ink = AppColors::primary();

    QAbstractButton *zoomIn = _mapFab(u"mapZoomIn"_s, mapGlyphIcon(MapGlyph::Plus, ink, px(24)), column);
    connect(zoomIn, &QAbstractButton::clicked, this, [this] { _zoom(+1); });
    QAbstractButton *zoomOut = _mapFab(u"mapZoomOut"_s, mapGlyphIcon(MapGlyph::Minus, ink, px(24)), column);
    connect(zoomOut, &QAbstractButton::clicked, this, [this] { _zoom(-1); });

    // Read with get() during the page's build, so the start and the end of a search each build the
    // page again. While it runs, the button is disabled, which prevents a second search, and shows
    // a ring in place of its icon.
    const bool locating = _controller->locator().isLocating.get();
    QAbstractButton *locate
        = _mapFab(u"mapMyLocation"_s, locating ? QIcon() : mapGlyphIcon(MapGlyph::MyLocation, ink, px(24)), column);
    locate->setEnabled(!locating);
    if (locating) {
        auto *ring = new platform::ProgressRing(locate);
        ring->setObjectName(u"mapMyLocationRing"_s);
        ring->setColor(ink);
        ring->setStrokeWidth(2);
        const int ringSide = px(22);
        // The ring is in no layout, so it is centred by hand: unscaled, a button of 48 and a ring
        // of 22 leave (48 - 22) / 2 = 13 on each side.
        ring->setGeometry((locate->width() - ringSide) / 2, (locate->height() - ringSide) / 2, ringSide, ringSide);
    }
    connect(locate, &QAbstractButton::clicked, this, [this] { platform::detach(this, _controller->locate()); });
    for (QWidget *button :
        {static_cast<QWidget *>(zoomIn), static_cast<QWidget *>(zoomOut), static_cast<QWidget *>(locate)})
        layout->addWidget(button);
    return column;
}

// Only the address and the radius chip are live sections. Dragging the slider changes the radius
// many times, and refreshing just the chip keeps the slider itself in place under the pointer.
QWidget *BranchMapPickerPage::_panel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(u"mapPickerPanel"_s);
    kit::paintTopCard(panel, {AppColors::surface(), QColor(), px(24), 0});
    addShadow(panel, 24, -4);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(px(20), px(10), px(20), px(20));
    layout->setSpacing(px(10));

    auto *grip = new QWidget(panel);
    grip->setFixedSize(px(40), 4);
    kit::paintCard(grip, {AppColors::border(), QColor(), 2, 0});
    layout->addWidget(grip, 0, Qt::AlignHCenter);

    layout->addWidget(new LiveSection([this](QWidget *content) { _buildAddress(content); }, panel));

    auto *radiusRow = new QHBoxLayout;
    radiusRow->addWidget(
        //: A text of the branch map picker page.
        new MyText(tr("نصف القطر"), 15, textStyle(AppColors::secondaryText(), QFont::DemiBold), panel));
    radiusRow->addStretch(1);
    radiusRow->addWidget(new LiveSection([this](QWidget *content) { _buildRadiusChip(content); }, panel));
    layout->addLayout(radiusRow);

    auto *slider = new QSlider(Qt::Horizontal, panel);
    slider->setObjectName(u"mapRadiusSlider"_s);
    // The slider counts steps and not metres, so it can only land on multiples of the step. If the
    // step were 5 m, 5..500 m would be the positions 1..100, and position 30 would be sent on as
    // 150 m. The casts drop fractions, so a bound that is no multiple of the step would move down
    // to one.
    slider->setRange(
        int(kGeofenceMinRadiusMeters / kGeofenceRadiusStep), int(kGeofenceMaxRadiusMeters / kGeofenceRadiusStep));
    // Set before valueChanged is connected, so building the panel does not write to the
    // controller. An initial radius between two steps is therefore only shown at the nearest
    // position and keeps its exact value until the user moves the slider.
    slider->setValue(int(std::lround(_controller->radiusMeters.peek() / kGeofenceRadiusStep)));
    connect(slider, &QSlider::valueChanged, _controller,
        [this](int steps) { _controller->setRadius(steps * kGeofenceRadiusStep); });
    layout->addWidget(slider);

    auto *ends = new QHBoxLayout;
    const MyText::Style endStyle = textStyle(AppColors::mutedText());
    // The row is mirrored with the page, so the minimum stands at the right, which is also where a
    // right-to-left slider begins.
    ends->addWidget(new MyText(metresText(kGeofenceMinRadiusMeters), 12, endStyle, panel));
    ends->addStretch(1);
    ends->addWidget(new MyText(metresText(kGeofenceMaxRadiusMeters), 12, endStyle, panel));
    layout->addLayout(ends);

    //: A label of the branch map picker page.
    const QString label = tr("تأكيد الموقع");
    auto *confirm = new QPushButton(label, panel);
    confirm->setObjectName(u"mapConfirmButton"_s);
    confirm->setFixedHeight(pxHeight(52));
    confirm->setFont(appFontFor(label, pxFont(16), QFont::Bold));
    confirm->setCursor(Qt::PointingHandCursor);
    kit::makeFilled(confirm, AppColors::primary(), px(14));
    connect(confirm, &QPushButton::clicked, this, &BranchMapPickerPage::_confirm);
    layout->addWidget(confirm);
    return panel;
}

// Fills the live section below the grip. Under the heading comes one of three things: a busy bar
// during a lookup, a muted hint if there is no address, or the address itself.
void BranchMapPickerPage::_buildAddress(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(6));
    auto *head = new QHBoxLayout;
    head->setSpacing(px(6));
    auto *icon = new QToolButton(content);
    icon->setIcon(mapGlyphIcon(MapGlyph::Place, AppColors::primary(), px(20)));
    icon->setIconSize(QSize(px(20), px(20)));
    icon->setAutoRaise(true);
    // The button only carries the picture; disabled, it takes neither clicks nor keyboard focus.
    icon->setEnabled(false);
    head->addWidget(icon);
    //: A text of the branch map picker page.
    head->addWidget(new MyText(tr("العنوان الحالي"), 14, textStyle(AppColors::bodyText(), QFont::DemiBold), content));
    head->addStretch(1);
    layout->addLayout(head);

    const MapAddressLookup &lookup = _controller->addressLookup();
    if (lookup.isLoading.get()) {
        auto *bar = new QProgressBar(content);
        bar->setObjectName(u"mapAddressLoading"_s);
        // A range of 0 to 0 makes Qt show a busy bar without a percentage, as the length of a
        // lookup is unknown.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        layout->addWidget(bar);
        // The address is not read while loading, so an old one is never shown for a point that is
        // still being looked up; the end of loading runs this again.
        return;
    }
    const QString address = lookup.address.get();
    // Hint and address share one line widget of at most two lines; a longer address ends in an
    // ellipsis, so the panel cannot grow over the map.
    auto *line = new MyText(address.isEmpty() ? tr("اضغط على الخريطة لتحديد الموقع") : address, 15,
        textStyle(address.isEmpty() ? AppColors::mutedText() : AppColors::titleText(), std::nullopt, 2), content);
    line->setObjectName(u"mapAddressLine"_s);
    layout->addWidget(line);
}

void BranchMapPickerPage::_buildRadiusChip(QWidget *content)
{
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *chip = new QWidget(content);
    chip->setObjectName(u"mapRadiusChip"_s);
    kit::paintCard(chip, {AppColors::selectedBackground(), QColor(), px(12), 0});
    auto *inside = new QHBoxLayout(chip);
    inside->setContentsMargins(px(12), px(4), px(12), px(4));
    // This get() ties only the chip's section to the radius. The same read in _panel() would
    // rebuild the whole page with every slider step.
    auto *text = new MyText(
        metresText(_controller->radiusMeters.get()), 14, textStyle(AppColors::primary(), QFont::Bold), chip);
    text->setObjectName(u"mapRadiusText"_s);
    inside->addWidget(text);
    layout->addWidget(chip);
}

} // namespace corvantile

#include "moc_branch_map_picker_page.cpp"
