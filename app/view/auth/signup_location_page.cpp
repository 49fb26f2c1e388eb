/*
 * Builds the last step of the sign-up: a branch name field, a location card and a finish button,
 * all working on the RegisterController shared by the wizard's steps. While a coordinate is
 * missing the card is a tile that opens the map picker; once both are set it is a summary with
 * map, address and radius slider. Parts that should be rebuilt on a change read the controller
 * with get() inside a LiveSection, while the map and the slider read the radius with peek() and
 * follow it through a connection. The page class itself holds no state.
 */
#include "view/auth/signup_location_page.h"

#include "controller/auth/register_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/auth/signup_page_kit.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/branch_map_preview.h"
#include "widget/live_section.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/web_mercator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using platform::pxRadius;

namespace {

// Step 1 is 5 m and step 100 is 500 m. The factor 5 in radiusSection() and the two bound labels
// are written out separately, so a change here has to be made there too.
constexpr int kSliderSteps = 100; // 5 m each, 5..500

// Styles the widget it is given and returns the same pointer, so it works on a plain QWidget as
// well as on a TapTile. The widget takes ownership of the shadow effect, and a widget holds one
// graphics effect at a time, so setting another one later would delete this shadow.
QWidget *card(const QString &name, QWidget *card)
{
    card->setObjectName(name);
    kit::paintCard(card, {AppColors::surface(), AuthInputField::fieldBorder(), pxRadius(16), 1});
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(QColor(0, 0, 0, 14));
    shadow->setOffset(0, 3);
    shadow->setBlurRadius(14);
    card->setGraphicsEffect(shadow);
    return card;
}

// Shared by the empty tile, the button on the map and the edit button. The picker's result is not
// awaited here: the page changes only when the controller's coordinates, address or radius do.
void openPicker(RegisterController &c)
{
    platform::detach(&c, c.openBranchMapPicker());
}

// Rounds to whole metres, so 149.6 gives 150 in the text. The free functions here call tr()
// through SignupLocationPage, which puts their texts in the same translation context as those of
// build().
QString radiusText(double metres)
{
    const QString number = QString::number(qRound(metres));
    //: A text of the signup location page.
    return SignupLocationPage::tr("%1m").arg(number);
}

// The card for a branch without a position. The whole tile reacts to the tap, and the stretch on
// the texts pushes the chevron to the far edge.
QWidget *selectLocationCard(std::function<void()> onTap, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    card(u"selectLocationCard"_s, tile);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(16), pxHeight(16), px(16), pxHeight(16));
    row->setSpacing(px(12));
    auto *iconBox = new QWidget(tile);
    iconBox->setObjectName(u"selectLocationIconBox"_s);
    iconBox->setFixedSize(px(48), px(48));
    kit::paintCard(iconBox, {AppColors::selectedBackground(), QColor(), pxRadius(12), 0});
    auto *iconLayout = new QVBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(signup::icon(u"add_location"_s, AppColors::primary(), px(26), iconBox));
    row->addWidget(iconBox);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pxHeight(2));
    texts->addWidget(
        signup::text(SignupLocationPage::tr("حدد موقع الفرع"), 16, AppColors::primary(), QFont::Bold, tile));
    texts->addWidget(signup::text(
        SignupLocationPage::tr("اضغط لتحديد موقع الفرع الخاص بك"), 13, AppColors::bodyText(), QFont::Normal, tile));
    row->addLayout(texts, 1);
    row->addWidget(signup::icon(u"chevron_left"_s, AppColors::bodyText(), px(20), tile));
    // The tile is also the connection's context, so the stored callback goes away together with
    // the tile when the section is rebuilt.
    QObject::connect(tile, &TapTile::tapped, tile, std::move(onTap));
    return tile;
}

// The chosen point with its pin and geofence circle; it takes no input and follows the radius.
QWidget *mapPreview(RegisterController &c, platform::LatLng point, QWidget *parent)
{
    // peek() reads the radius without tying the enclosing section to it. With get(), each slider
    // step would rebuild the whole card, including the slider being dragged.
    auto *preview = new BranchMapPreview(point.latitude, point.longitude, c.branchRadiusMeters.peek(), parent);
    // Only the radius is read afresh; the point is a copy from the time of building. That is
    // enough because a new position makes locationCard() build a new preview. With the preview as
    // context, the connection ends when it is destroyed.
    QObject::connect(&c.branchRadiusMeters, &platform::ObservableBase::changed, preview,
        [preview, point, &c] { preview->setGeofence(point.latitude, point.longitude, c.branchRadiusMeters.peek()); });
    auto *locate = new QToolButton(preview);
    locate->setObjectName(u"previewPickerButton"_s);
    locate->setCursor(Qt::PointingHandCursor);
    locate->setFixedSize(px(36), px(36));
    locate->setIcon(QIcon(assetIcon(u"my_location"_s, AppColors::primary(), px(20))));
    kit::makeIconButton(locate, {AppColors::surface(), QColor(), px(18), 0});
    // The button is a direct child of the map with no layout around it, so it has to be placed by
    // hand.
    locate->move(10, 10);
    QObject::connect(locate, &QToolButton::clicked, preview, [&c] { openPicker(c); });
    return preview;
}

// Runs in a LiveSection of its own, so an address that arrives after the coordinates replaces just
// this line and leaves the map and slider alone.
void addressLine(RegisterController &c, QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString address = c.branchAddress.get();
    // Without an address the coordinates stand in, with five decimals: 33.3 and 44.4 read
    // "33.30000, 44.40000". A missing coordinate would print as 0.00000, but locationCard() shows
    // this line only when both are set.
    const QString text = !address.isEmpty() ? address
                                            : u"%1, %2"_s.arg(c.branchLatitude.get().value_or(0), 0, 'f', 5)
                                                  .arg(c.branchLongitude.get().value_or(0), 0, 'f', 5);
    auto *line = signup::text(text, 13, AppColors::bodyText(), QFont::Normal, content);
    line->setObjectName(u"locationAddressText"_s);
    layout->addWidget(line);
}

// Reads the radius with get(), so the pill is rebuilt on each change while the slider beside it
// stays the same widget.
void radiusPill(RegisterController &c, QWidget *content)
{
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pill = new QWidget(content);
    pill->setObjectName(u"radiusPill"_s);
    kit::paintCard(pill, {AppColors::selectedBackground(), QColor(), pxRadius(12), 0});
    auto *inner = new QHBoxLayout(pill);
    inner->setContentsMargins(px(10), pxHeight(3), px(10), pxHeight(3));
    auto *text = signup::text(radiusText(c.branchRadiusMeters.get()), 13, AppColors::primary(), QFont::Bold, pill);
    text->setObjectName(u"radiusPillText"_s);
    inner->addWidget(text);
    layout->addWidget(pill);
}

// The slider is not rebuilt with the radius, so that a drag keeps going.
QWidget *radiusSection(RegisterController &c, QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pxHeight(6));
    auto *head = new QHBoxLayout;
    head->addWidget(
        //: A label of the signup location page.
        signup::text(SignupLocationPage::tr("نصف القطر"), 14, AppColors::appBarTitle(), QFont::DemiBold, section));
    head->addStretch(1);
    head->addWidget(new LiveSection([&c](QWidget *content) { radiusPill(c, content); }, section));
    column->addLayout(head);
    auto *slider = new QSlider(Qt::Horizontal, section);
    slider->setObjectName(u"radiusSlider"_s);
    slider->setRange(1, kSliderSteps);
    slider->setSingleStep(1);
    // A page step moves ten steps, which is 50 m; a single step is 5 m.
    slider->setPageStep(10);
    // Small radii at the right, as the bounds below read in a right-to-left page.
    slider->setStyleSheet(
        u"QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }"
        u"QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
        u"QSlider::add-page:horizontal { background: %1; border-radius: 2px; }"
        u"QSlider::handle:horizontal { background: %2; width: 18px; margin: -7px 0; "
        u"border-radius: 9px; }"_s.arg(AppColors::primaryLight().name(), AppColors::primary().name()));
    // Puts the handle where the controller's radius is, to the nearest step: 152 m gives 30.4 and
    // so step 30. The radius is clamped before the division, which is by the same 5 that the
    // handler below multiplies with.
    const auto show = [slider, &c] {
        // Without the blocker setValue() would emit valueChanged and write the rounded step back,
        // so merely showing 152 m would overwrite it with the value for step 30.
        const QSignalBlocker blocker(slider);
        slider->setValue(qRound(RegisterController::clampRadius(c.branchRadiusMeters.peek()) / 5));
    };
    show();
    QObject::connect(&c.branchRadiusMeters, &platform::ObservableBase::changed, slider, show);
    // A drag to step 30 passes 150.0 through roundedSliderRadius() into the controller. The change
    // comes back through show(), where the blocker ends the round trip; the map and the pill
    // follow from the same change.
    QObject::connect(slider, &QSlider::valueChanged, slider,
        [&c](int step) { c.branchRadiusMeters.set(RegisterController::roundedSliderRadius(step * 5.0)); });
    column->addWidget(slider);
    auto *bounds = new QHBoxLayout;
    //: A label of the signup location page.
    bounds->addWidget(signup::text(SignupLocationPage::tr("5m"), 12, AppColors::bodyText(), QFont::Normal, section));
    bounds->addStretch(1);
    //: A label of the signup location page.
    bounds->addWidget(signup::text(SignupLocationPage::tr("500m"), 12, AppColors::bodyText(), QFont::Normal, section));
    column->addLayout(bounds);
    return section;
}

// The card for a chosen position. The point is passed in by value for the map, while the address
// and the radius are read from the controller, since they can change without the card being
// rebuilt.
QWidget *locationSummaryCard(RegisterController &c, platform::LatLng point, QWidget *parent)
{
    auto *box = card(u"locationSummaryCard"_s, new QWidget(parent));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(12), pxHeight(12), px(12), pxHeight(14));
    column->setSpacing(pxHeight(10));
    column->addWidget(mapPreview(c, point, box));
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(px(6));
    titleRow->addWidget(signup::icon(u"location_pin"_s, AppColors::primary(), px(18), box));
    titleRow->addWidget(
        //: A label of the signup location page.
        signup::text(SignupLocationPage::tr("الموقع المحدد"), 15, AppColors::appBarTitle(), QFont::Bold, box));
    titleRow->addStretch(1);
    //: A label of the signup location page.
    const QString editLabel = SignupLocationPage::tr("تعديل");
    auto *edit = new QPushButton(editLabel, box);
    edit->setObjectName(u"editLocationButton"_s);
    edit->setCursor(Qt::PointingHandCursor);
    edit->setFlat(true);
    edit->setFont(appFontFor(editLabel, pxFont(14), QFont::DemiBold));
    kit::makeTextButton(edit, AppColors::primary());
    QObject::connect(edit, &QPushButton::clicked, box, [&c] { openPicker(c); });
    titleRow->addWidget(edit);
    column->addLayout(titleRow);
    column->addWidget(new LiveSection([&c](QWidget *content) { addressLine(c, content); }, box));
    column->addWidget(radiusSection(c, box));
    return box;
}

// Chooses between the tile and the summary, and runs again when either coordinate changes.
void locationCard(RegisterController &c, QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both values are read before the test so that the section follows both. Reading the longitude
    // only after finding a latitude would leave it unwatched while the latitude is empty.
    const std::optional<double> latitude = c.branchLatitude.get();
    const std::optional<double> longitude = c.branchLongitude.get();
    // One coordinate alone does not make a position, so it still shows the tile. Past this point
    // both optionals hold a value and may be dereferenced.
    if (!latitude || !longitude) {
        layout->addWidget(selectLocationCard([&c] { openPicker(c); }, content));
        return;
    }
    layout->addWidget(locationSummaryCard(c, platform::LatLng {*latitude, *longitude}, content));
}

// Rebuilt whenever isSubmitting changes. During a submission the new button is disabled and shows
// a spinner, so a second click cannot start the setup again.
void finishButton(RegisterController &c, QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    //: A button of the signup location page.
    auto *button = signup::primaryButton(SignupLocationPage::tr("اتمام الاعداد"), 52, c.isSubmitting.get(), content);
    button->setObjectName(u"finishSetupButton"_s);
    // The controller is the context here, so the connection also ends if the controller is
    // destroyed before the button.
    QObject::connect(button, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.completeBranchSetup()); });
    layout->addWidget(button);
}

} // namespace

SignupLocationPage::SignupLocationPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"signupLocationPage"_s);
}

SignupLocationPage::~SignupLocationPage() = default;

// The wizard's controller has to be found first, because each section below captures a reference
// to it. The sections hold that reference for as long as they live.
void SignupLocationPage::build(QWidget *content)
{
    // On null, runningWizard() has already painted an empty page and scheduled the way back to
    // sign-in, so there is nothing left to build.
    RegisterController *controller = signup::runningWizard(content);
    if (!controller)
        return;
    RegisterController &c = *controller;
    // Created under content for now; scaffold() moves it into the footer below the scrolling part.
    auto *finish = new LiveSection([&c](QWidget *section) { finishButton(c, section); }, content);
    QVBoxLayout *column = signup::scaffold(content, signup::stepBar(3, content), finish);
    // The widget that carries the column, inside the scroll area. Widgets for the column get it as
    // their parent, not content.
    QWidget *parent = column->parentWidget();
    //: A text of the signup location page.
    signup::intro(column, tr("معلومات الفرع"), tr("حدد موقع فرعك وقم بضبط دائرة المنطقة الآمنة لتتبع حضور الموظفين"));
    signup::labelledInput(column, tr("اسم فرع الشركة"), c.branchNameController(),
        tr("مثال: الفرع الرئيسي، فرع بغداد..."), u"building"_s, u"branchNameEdit"_s);
    column->addSpacing(pxHeight(18));
    // Kept apart from the name field above, so choosing a position does not rebuild the field the
    // user types in.
    auto *location = new LiveSection([&c](QWidget *section) { locationCard(c, section); }, parent);
    location->setObjectName(u"locationCardSection"_s);
    column->addWidget(location);
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_signup_location_page.cpp"
