/*
 * Lays out a map for choosing a point and a radius, with the search row, results, zoom buttons and
 * bottom panel stacked over it in one grid cell. The controller holds the state: map taps, search
 * text, result clicks and the slider go into it. Its values come back through LiveSection
 * builders, which redo the part that reads them, and through _drawStop, which redraws the circle
 * and pin. Camera moves reach the map through cameraMoveRequested. Confirming pops the page with
 * the controller's result, while going back pops it without one.
 */
#include "view/tasks/task_visit_location_picker_page.h"

#include "controller/map_address_lookup.h"
#include "controller/tasks/task_visit_location_picker_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/map_tiles.h"
#include "view/branches/map_glyphs.h"
#include "widget/asset_picture.h"
#include "widget/live_section.h"
#include "widget/map_geofence_pin_marker.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/tile_map_view.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using namespace Qt::StringLiterals;

namespace {

using Picker = TaskVisitLocationPickerController;

const QColor kPinRed = AppColors::redBright();

// With the default maxLines of 0 the overflow stays as MyText sets it; a positive limit, such as
// the 2 used for addresses, also turns on the ellipsis.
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

// A positive offset drops the shadow below the widget and a negative one throws it above. A widget
// holds one graphics effect and owns it, so calling this again replaces the earlier shadow.
void addShadow(QWidget *widget, double blur, double offset)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blur);
    shadow->setOffset(0, offset);
    shadow->setColor(QColor(0, 0, 0, 60));
    widget->setGraphicsEffect(shadow);
}

// Half the side serves as both glyph size and corner radius: a side of 44 gives a glyph of 22 and
// corners of 22, which is a full circle.
QToolButton *glyphButton(const QString &name, MapGlyph glyph, const QColor &ink, int side, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(side, side);
    button->setIcon(mapGlyphIcon(glyph, ink, side / 2));
    button->setIconSize(QSize(side / 2, side / 2));
    button->setCursor(Qt::PointingHandCursor);
    kit::makeIconButton(button, {AppColors::surface(), QColor(), side / 2, 0});
    return button;
}

} // namespace

TaskVisitLocationPickerPage::TaskVisitLocationPickerPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new TaskVisitLocationPickerController(this))
{
    setObjectName(u"taskVisitLocationPickerPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    connect(_controller, &TaskVisitLocationPickerController::cameraMoveRequested, this,
        [this](platform::LatLng centre, double zoom) {
            // A move requested before the map exists is dropped without harm, since _makeMap opens
            // the camera at the controller's current point.
            if (_map)
                _map->moveCamera(centre, zoom);
        });
    // The circle depends on both the point and the radius, so a change of either one redraws it.
    connect(&_controller->selected, &platform::ObservableBase::changed, this, &TaskVisitLocationPickerPage::_drawStop);
    connect(
        &_controller->radiusMeters, &platform::ObservableBase::changed, this, &TaskVisitLocationPickerPage::_drawStop);
}

TaskVisitLocationPickerPage::~TaskVisitLocationPickerPage() = default;

void TaskVisitLocationPickerPage::_makeMap()
{
    _map = newAppTileMapView(kMapPreviewAppId, this);
    _map->setObjectName(u"visitPickerMap"_s);
    _map->setGestures(platform::TileMapView::Gestures(platform::TileMapView::kAllGestures));
    _map->setBackgroundColour(AppColors::neutralBorder());
    _map->setRotation(0);
    // Starts from the controller's state, because the connections made in the constructor report
    // later changes only.
    _map->moveCamera(_controller->shownPoint(), Picker::kOpeningZoom);
    connect(_map, &platform::TileMapView::ready, _controller, &Picker::onMapReady);
    connect(_map, &platform::TileMapView::tapped, _controller, &Picker::onMapTap);
    // Draws the first pin and circle for the same reason; without this the map would stay bare
    // until the point or the radius changed.
    _drawStop();
}

void TaskVisitLocationPickerPage::_drawStop()
{
    // The observables can change before build has made the map.
    if (!_map)
        return;
    // shownPoint gives a point even while nothing is selected, so the pin and circle appear from
    // the start although confirming still needs a selection.
    const platform::LatLng point = _controller->shownPoint();
    QColor fill = AppColors::primary();
    // At 18 percent the streets under the circle stay readable; the outline keeps the full colour.
    fill.setAlphaF(0.18F);
    _map->setCircles({{point, _controller->radiusMeters.peek(), fill, AppColors::primary(), 2}});
    _map->setMarkers({{point, MapGeofencePinMarker::pixmap(px(kPinSize), px(kMarkerSide), 2, kPinRed)}});
}

// step is added to the current zoom, which may be fractional: 12.5 with +1 becomes 13.5. The
// centre is passed back unchanged, so only the scale moves.
void TaskVisitLocationPickerPage::_zoom(int step)
{
    // Taps on the zoom buttons are ignored until the controller reports the map as ready.
    if (!_map || !_controller->mapReady.peek())
        return;
    // Keeps the target within the map's limits, so pressing plus at kMaxZoom asks for the same
    // zoom again.
    const double zoom
        = std::clamp(_map->zoom() + step, platform::TileMapView::kMinZoom, platform::TileMapView::kMaxZoom);
    _map->moveCamera(_map->centre(), zoom);
}

void TaskVisitLocationPickerPage::_confirm()
{
    // Without a result there is nothing to return, so the page stays open.
    const std::optional<QVariantMap> result = _controller->confirmResult();
    if (!result)
        return;
    // The caller receives the result map wrapped in a QVariant as the value of the pop.
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->pop(QVariant(*result));
}

void TaskVisitLocationPickerPage::build(QWidget *content)
{
    content->setObjectName(u"visitPickerContent"_s);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    // The map is made once and kept in a member, so a later build reuses it with its camera and
    // connections.
    if (!_map)
        _makeMap();
    // Must come before the other children: adding the map to the grid makes it a child of content,
    // and widgets created after it are stacked above it. Added last, it would cover the controls.
    grid->addWidget(_map, 0, 0);
    auto *top = new QWidget(content);
    auto *topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(px(12), px(12), px(12), 0);
    topColumn->setSpacing(px(8));
    topColumn->addWidget(_topRow(top));
    // The results have a section of their own, so new search results do not rebuild the row that
    // holds the text field being typed in.
    topColumn->addWidget(new LiveSection([this](QWidget *section) { _buildResults(section); }, top));
    // Aligned to the top so that it takes only the height it needs; filling the cell, it would lie
    // over the whole map and catch its taps.
    grid->addWidget(top, 0, 0, Qt::AlignTop);
    // AlignAbsolute keeps the buttons on the left; in a right-to-left layout a plain AlignLeft is
    // mirrored to the right.
    grid->addWidget(_mapButtons(content), 0, 0, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    grid->addWidget(_panel(content), 0, 0, Qt::AlignBottom);
}

QWidget *TaskVisitLocationPickerPage::_topRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(8));
    // The page runs right to left, so the way back points to the right.
    QToolButton *back = glyphButton(u"visitPickerBack"_s, MapGlyph::ChevronRight, AppColors::titleText(), px(44), row);
    addShadow(back, 8, 2);
    // Pops without a value, which lets the caller tell going back from confirming.
    connect(back, &QToolButton::clicked, this, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->pop();
    });
    layout->addWidget(back);

    auto *box = new QFrame(row);
    box->setObjectName(u"visitPickerSearchBox"_s);
    kit::paintCard(box, {AppColors::surface(), QColor(), px(14), 0});
    box->setFixedHeight(px(48));
    addShadow(box, 10, 2);
    auto *inside = new QHBoxLayout(box);
    inside->setContentsMargins(px(12), 0, px(8), 0);
    inside->setSpacing(px(6));
    auto *icon = new QLabel(box);
    icon->setPixmap(assetIcon(u"search"_s, AppColors::mutedText(), px(20), box->devicePixelRatioF()));
    inside->addWidget(icon);
    // The field is created once and kept in a member, so a rebuilt row does not connect it a
    // second time.
    if (!_searchField) {
        _searchField = new QLineEdit(box);
        _searchField->setObjectName(u"visitPickerSearchField"_s);
        _searchField->setPlaceholderText(
            //: Stays Arabic in the Kurdish interface too.
            tr("ابحث عن موقع (بغداد، الحلة...)"));
        // As with the map buttons, AlignAbsolute stops the right-to-left direction from turning
        // right into left.
        _searchField->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        _searchField->setLayoutDirection(Qt::RightToLeft);
        _searchField->setFrame(false);
        _searchField->setFont(appFontFor(_searchField->placeholderText(), pxFont(14)));
        // Set before textChanged is connected, so restoring the text does not count as typing and
        // start a search.
        _searchField->setText(_controller->searchText.peek());
        connect(_searchField, &QLineEdit::textChanged, _controller, &Picker::onSearchChanged);
    }
    // Moves a field kept from an earlier build into the new box; for one just created this changes
    // nothing.
    _searchField->setParent(box);
    inside->addWidget(_searchField, 1);
    inside->addWidget(new LiveSection([this](QWidget *section) { _buildSearchEnd(section); }, box));
    layout->addWidget(box, 1);
    return row;
}

void TaskVisitLocationPickerPage::_buildSearchEnd(QWidget *content)
{
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // The ring takes the place of the clear button while a search runs, so the end of the box
    // shows one or the other.
    if (_controller->searching.get()) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(u"visitPickerSearching"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        ring->setFixedSize(px(18), px(18));
        layout->addWidget(ring);
        return;
    }
    // Text of spaces alone counts as empty and gets no clear button.
    if (_controller->searchText.get().trimmed().isEmpty())
        return;
    auto *clear = new QToolButton(content);
    clear->setObjectName(u"visitPickerClearSearch"_s);
    clear->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), 18, devicePixelRatioF())));
    clear->setToolTip(
        //: A tooltip of the task visit location picker page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مسح البحث"));
    clear->setAccessibleName(clear->toolTip());
    clear->setAutoRaise(true);
    clear->setCursor(Qt::PointingHandCursor);
    connect(clear, &QToolButton::clicked, this, [this] {
        // Clearing the field sends an empty text through onSearchChanged first; clearSearch then
        // follows as the last step, and also runs if the field is gone.
        if (_searchField)
            _searchField->clear();
        _controller->clearSearch();
    });
    layout->addWidget(clear);
}

void TaskVisitLocationPickerPage::_buildResults(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(px(52), 0, 0, 0);
    const QList<GeocodedPlace> places = _controller->results.get();
    // Without results the section stays empty, with no card or shadow over the map.
    if (places.isEmpty())
        return;
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"visitPickerResults"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    kit::paintCard(scroll, {AppColors::surface(), QColor(), px(14), 0});
    addShadow(scroll, 12, 3);
    auto *list = new QWidget(scroll);
    list->setObjectName(u"visitPickerResultList"_s);
    fillBackground(list, AppColors::surface());
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(px(6), px(4), px(6), px(4));
    rows->setSpacing(0);
    for (qsizetype i = 0; i < places.size(); ++i) {
        const GeocodedPlace &place = places.at(i);
        // Dividers go between rows only, so three results get two lines.
        if (i > 0) {
            auto *line = new QFrame(list);
            line->setFixedHeight(1);
            kit::paintCard(line, {AppColors::sectionDivider(), QColor(), 0, 0});
            rows->addWidget(line);
        }
        // A place with a missing or blank name is shown as a dash and can still be chosen.
        const QString name = place.displayName.value_or(QString()).trimmed();
        auto *row = new QPushButton(list);
        row->setObjectName(u"visitPickerResult"_s);
        row->setCursor(Qt::PointingHandCursor);
        kit::makeTextButton(row, QColor());
        auto *inside = new QHBoxLayout(row);
        inside->setContentsMargins(px(8), px(10), px(8), px(10));
        inside->setSpacing(px(8));
        auto *icon = new QToolButton(row);
        icon->setIcon(mapGlyphIcon(MapGlyph::Place, AppColors::primary(), px(20)));
        icon->setAutoRaise(true);
        // Lets clicks pass to the row underneath; otherwise the tool button would take them and
        // the place would not be selected. The text needs the same.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(icon);
        auto *text = new MyText(name.isEmpty() ? u"—"_s : name, 14, textStyle(AppColors::titleText(), {}, 2), row);
        text->setObjectName(u"visitPickerResultText"_s);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(text, 1);
        // A push button works out its size hint from its own text and icon, not from the layout
        // inside it, so the height is set here: the text plus the 10 above and below. A text 40
        // high gives a row of 60 at a scale of 1.
        row->setMinimumHeight(text->sizeHint().height() + px(20));
        // The lambda holds its own copy of the place, so it does not depend on the local list,
        // which is gone once this function returns.
        connect(row, &QPushButton::clicked, _controller, [this, place] { _controller->selectResult(place); });
        rows->addWidget(row);
    }
    scroll->setWidget(list);
    scroll->setMaximumHeight(px(kResultsMaxHeight));
    // Gives a short list exactly its own height, while a longer one stops at the cap and scrolls.
    // Without the minimum the layout could squeeze the area to less than its rows need.
    scroll->setMinimumHeight(std::min(px(kResultsMaxHeight), list->sizeHint().height()));
    layout->addWidget(scroll);
}

// A round button on the map with a shadow; as in glyphButton, corners of half the side make the
// circle. The icon is given ready-made and is expected at 22 design units, the size set here.
QAbstractButton *TaskVisitLocationPickerPage::_mapFab(const QString &name, const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    const int side = px(kMapButtonSide);
    button->setFixedSize(side, side);
    button->setIcon(icon);
    button->setIconSize(QSize(px(22), px(22)));
    button->setCursor(Qt::PointingHandCursor);
    kit::makeIconButton(button, {AppColors::surface(), QColor(), side / 2, 0});
    addShadow(button, 10, 3);
    return button;
}

// Stacks plus above minus; both go through _zoom, which holds the checks and the limits.
QWidget *TaskVisitLocationPickerPage::_mapButtons(QWidget *parent)
{
    auto *column = new QWidget(parent);
    column->setObjectName(u"visitPickerButtons"_s);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(px(12), 0, px(12), 0);
    layout->setSpacing(px(8));
    const QColor ink = AppColors::primary();
    QAbstractButton *zoomIn = _mapFab(u"visitPickerZoomIn"_s, mapGlyphIcon(MapGlyph::Plus, ink, px(22)), column);
    connect(zoomIn, &QAbstractButton::clicked, this, [this] { _zoom(+1); });
    QAbstractButton *zoomOut = _mapFab(u"visitPickerZoomOut"_s, mapGlyphIcon(MapGlyph::Minus, ink, px(22)), column);
    connect(zoomOut, &QAbstractButton::clicked, this, [this] { _zoom(-1); });
    layout->addWidget(zoomIn);
    layout->addWidget(zoomOut);
    return column;
}

QWidget *TaskVisitLocationPickerPage::_panel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(u"visitPickerPanel"_s);
    kit::paintTopCard(panel, {AppColors::surface(), QColor(), px(22), 0});
    // The negative offset throws the shadow upwards onto the map, since the panel sits at the
    // bottom edge.
    addShadow(panel, 24, -4);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(px(20), px(10), px(20), px(18));
    layout->setSpacing(px(10));
    auto *grip = new QWidget(panel);
    grip->setFixedSize(px(40), 4);
    kit::paintCard(grip, {AppColors::border(), QColor(), 2, 0});
    layout->addWidget(grip, 0, Qt::AlignHCenter);
    // Address, radius text and confirm button are separate sections, so a change in one value
    // leaves the others alone.
    layout->addWidget(new LiveSection([this](QWidget *content) { _buildAddress(content); }, panel));
    layout->addWidget(new LiveSection([this](QWidget *content) { _buildRadius(content); }, panel));

    // The slider stays outside the sections on purpose: dragging changes the radius, and a rebuild
    // at that moment would destroy the slider under the finger.
    auto *slider = new QSlider(Qt::Horizontal, panel);
    slider->setObjectName(u"visitPickerRadiusSlider"_s);
    // The slider counts whole steps, not metres, so it can only stop on multiples of the step. If
    // the step were 25, position 4 would mean a radius of 100. The range has to be set before the
    // value, which is clamped to it.
    slider->setRange(int(Picker::kMinRadius / Picker::kRadiusStep), int(Picker::kMaxRadius / Picker::kRadiusStep));
    // Rounds to the nearest step, since plain truncation could lose a whole step to a tiny
    // floating-point error.
    slider->setValue(int(std::lround(_controller->radiusMeters.peek() / Picker::kRadiusStep)));
    // Connected after the starting value is set, so opening the page does not write a rounded
    // radius back to the controller. The slider is not updated from the controller afterwards.
    connect(slider, &QSlider::valueChanged, _controller,
        [this](int steps) { _controller->setRadius(steps * Picker::kRadiusStep); });
    layout->addWidget(slider);
    layout->addWidget(new LiveSection([this](QWidget *content) { _buildConfirm(content); }, panel));
    return panel;
}

void TaskVisitLocationPickerPage::_buildAddress(QWidget *content)
{
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(10));
    auto *icon = new QToolButton(content);
    icon->setIcon(mapGlyphIcon(MapGlyph::Place, AppColors::primary(), px(24)));
    icon->setIconSize(QSize(px(24), px(24)));
    icon->setAutoRaise(true);
    icon->setEnabled(false);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(4));
    texts->addWidget(new MyText(
        //: A text of the task visit location picker page.
        //: Stays Arabic in the Kurdish interface too.
        tr("الموقع المختار"), 12, textStyle(AppColors::mutedText()), content));
    const MapAddressLookup &lookup = _controller->addressLookup();
    // While the address is being looked up a thin bar stands in its place, so an outdated address
    // is not shown for the new point.
    if (lookup.isLoading.get()) {
        auto *bar = new QProgressBar(content);
        bar->setObjectName(u"visitPickerAddressLoading"_s);
        // An equal minimum and maximum of 0 turns the bar into a busy indicator without a
        // percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        texts->addWidget(bar);
    } else {
        // An empty address is replaced by the hint to tap the map.
        const QString address = lookup.address.get();
        //: Stays Arabic in the Kurdish interface too.
        const QString shown = address.isEmpty() ? tr("اضغط على الخريطة لتحديد الموقع") : address;
        auto *line = new MyText(shown, 14, textStyle(AppColors::titleText(), QFont::Bold, 2), content);
        line->setObjectName(u"visitPickerAddress"_s);
        texts->addWidget(line);
    }
    row->addLayout(texts, 1);
}

void TaskVisitLocationPickerPage::_buildRadius(QWidget *content)
{
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    // Reads the radius with get(), so the text follows the slider. The value is rounded to whole
    // metres: 149.6 is shown as 150.
    auto *line = new MyText(
        //: Stays Arabic in the Kurdish interface too.
        tr("نطاق التحقق: %1m").arg(QString::number(std::lround(_controller->radiusMeters.get()))), 14,
        textStyle(AppColors::bodyText(), QFont::DemiBold), content);
    line->setObjectName(u"visitPickerRadiusText"_s);
    row->addWidget(line);
    row->addStretch(1);
}

void TaskVisitLocationPickerPage::_buildConfirm(QWidget *content)
{
    auto *row = new QVBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    //: A label of the task visit location picker page.
    const QString label = tr("تأكيد");
    auto *confirm = new QPushButton(label, content);
    confirm->setObjectName(u"visitPickerConfirm"_s);
    confirm->setFixedHeight(pxHeight(50));
    confirm->setFont(appFontFor(label, pxFont(16), QFont::Bold));
    confirm->setCursor(Qt::PointingHandCursor);
    // Enabled only with a selected point, and rebuilt with this section when the selection
    // changes. _confirm still checks the result itself, so it does not rely on this state.
    confirm->setEnabled(_controller->selected.get().has_value());
    kit::makeFilled(confirm, AppColors::primary(), px(14), AppColors::emptyStateIcon());
    connect(confirm, &QPushButton::clicked, this, &TaskVisitLocationPickerPage::_confirm);
    row->addWidget(confirm);
}

} // namespace corvantile

#include "moc_task_visit_location_picker_page.cpp"
