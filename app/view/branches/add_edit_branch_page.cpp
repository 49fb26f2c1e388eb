/*
 * Builds the form that adds or edits a branch: a name field, a location area and a save bar around
 * one shared controller. The location area and the save bar are LiveSections whose callbacks read
 * controller values with get(), so a change to such a value builds that section anew. Values read
 * with peek() do not trigger this, and the radius is read that way while the map card is built. A
 * slider move therefore travels through the controller to the pill and, by way of _syncPreview, to
 * the map, while the card and the slider themselves stay in place.
 */
#include "view/branches/add_edit_branch_page.h"

#include "controller/branches/add_edit_branch_controller.h"
#include "rules/geofence_radius.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/map_glyphs.h"
#include "widget/auth_input_field.h"
#include "widget/branch_map_preview.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using namespace Qt::StringLiterals;

namespace {

const QColor kLocationPanelBg = AppColors::dividerSky();

// With maxLines at 0 the overflow mode keeps its default; a positive limit also turns on the
// ellipsis, as for the address line, which is cut after 3 lines.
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

// Uses a tool button purely as a picture. It ignores the mouse and takes no focus, so a click on
// it reaches the widget underneath, which is what keeps the whole TapCard tappable. The size is
// used as given, so callers scale it with px() first.
QToolButton *glyph(MapGlyph kind, const QColor &color, int size, QWidget *parent)
{
    auto *icon = new QToolButton(parent);
    icon->setIcon(mapGlyphIcon(kind, color, size));
    icon->setIconSize(QSize(size, size));
    icon->setAutoRaise(true);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setFocusPolicy(Qt::NoFocus);
    return icon;
}

// The widget takes ownership of the effect, and a widget holds one effect at a time, so a second
// call replaces the first shadow. Alpha runs from 0 to 255: 25 gives roughly a tenth of full
// black.
void softShadow(QWidget *widget, double blur, double offset, int alpha)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blur);
    shadow->setOffset(0, offset);
    shadow->setColor(QColor(0, 0, 0, alpha));
    widget->setGraphicsEffect(shadow);
}

// A card that is one tap target.
class TapCard final : public QWidget
{
public:
    TapCard(std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        // A plain QWidget subclass does not paint a style sheet background unless this attribute
        // is set.
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    // The tap fires on release, and only for the left button with the pointer still inside, so
    // sliding off the card before letting go cancels it. A disabled card gets no mouse events from
    // Qt, so setEnabled(false) is enough to shut it.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
    }

private:
    std::function<void()> _onTap;
};

} // namespace

AddEditBranchPage::AddEditBranchPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"addEditBranchPage"_s);
    // Rows fill from the right under this direction, so the first widget added to a horizontal
    // layout sits at the right edge.
    setLayoutDirection(Qt::RightToLeft);
}

AddEditBranchPage::~AddEditBranchPage() = default;

// Looks the controller up on first use and again if the QPointer has gone null. The connections
// are made in the same branch, so repeated calls do not stack up duplicate _syncPreview calls for
// one controller.
AddEditBranchController &AddEditBranchPage::_c()
{
    if (!_controller) {
        _controller = platform::ControllerRegistry::instance().find<AddEditBranchController>();
        for (platform::ObservableBase *value : std::initializer_list<platform::ObservableBase *> {
                 &_controller->latitude, &_controller->longitude, &_controller->radiusMeters})
            connect(value, &platform::ObservableBase::changed, this, &AddEditBranchPage::_syncPreview);
    }
    return *_controller;
}

void AddEditBranchPage::build(QWidget *content)
{
    AddEditBranchController &c = _c();
    fillBackground(content, AppColors::workspaceBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    //: The title of the branch form when it edits a branch.
    const QString editTitle = tr("تعديل فرع");
    //: The title of the branch form when it adds a branch.
    const QString addTitle = tr("اضافة فرع");
    const QString title = c.isEditing() ? editTitle : addTitle;
    page->addWidget(new CorvantileAppBar(title, bar, content));

    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"branchFormScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    kit::seeThrough(scroll);
    auto *column = new QWidget(scroll);
    column->setObjectName(u"branchFormColumn"_s);
    fillBackground(column, AppColors::workspaceBackground());
    auto *form = new QVBoxLayout(column);
    form->setContentsMargins(px(16), px(18), px(16), px(16));
    form->setSpacing(px(10));
    form->addWidget(new MyText(tr("اسم فرع الشركة"), 15, textStyle(AppColors::secondaryText(), QFont::Bold), column));
    AuthInputField::Options nameOptions;
    // The glyph is made without a parent because the field it belongs to is only constructed on
    // the next statement.
    nameOptions.prefix = glyph(MapGlyph::Building, AppColors::mutedText(), px(22), nullptr);
    auto *name = new AuthInputField(c.nameField, tr("مثال: الفرع الرئيسي، فرع بغداد..."), nameOptions, column);
    name->setObjectName(u"branchNameField"_s);
    form->addWidget(name);
    form->addSpacing(px(8));
    // The name field stays outside this section, so a change of location or of the submitting
    // state does not recreate the field while it is being edited.
    form->addWidget(new LiveSection([this](QWidget *section) { _buildLocation(section); }, column));
    form->addSpacing(px(90));
    // Takes up the spare height when the window is taller than the form, keeping the fields at the
    // top.
    form->addStretch(1);
    scroll->setWidget(column);
    page->addWidget(scroll, 1);

    // Added to the page and not to the scrolled column, so the save button stays in view however
    // far the form is scrolled.
    page->addWidget(new LiveSection([this](QWidget *section) { _buildSaveBar(section); }, content));
}

// Chooses between the two location cards. A point counts as set only when both coordinates are
// present; with just one of them the select card is shown.
void AddEditBranchPage::_buildLocation(QWidget *content)
{
    AddEditBranchController &c = _c();
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both coordinates are read before the test, so the section depends on each of them even when
    // the first is empty.
    const std::optional<double> lat = c.latitude.get();
    const std::optional<double> lng = c.longitude.get();
    if (!lat || !lng) {
        // Deleting the map clears the QPointer, so preview() returns null while no point is set
        // and the next summary card creates a new map. Deleting a null pointer does nothing, which
        // covers the first build.
        delete _preview.data();
        layout->addWidget(_selectLocationCard(content));
        return;
    }
    layout->addWidget(_locationSummaryCard(content, *lat, *lng));
}

QWidget *AddEditBranchPage::_selectLocationCard(QWidget *parent)
{
    AddEditBranchController *c = &_c();
    auto *card = new TapCard([c] { platform::detach(c, c->openBranchMapPicker()); }, parent);
    card->setObjectName(u"selectLocationCard"_s);
    // Reading this with get() ties the location section to the submitting state, so the card is
    // rebuilt as disabled when a save starts and as enabled if it ends with the form still open.
    card->setEnabled(!c->isSubmitting.get());
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), px(16)});
    softShadow(card, 18, 4, 25);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(16), px(16), px(16), px(16));
    row->setSpacing(px(12));
    auto *square = new QWidget(card);
    square->setObjectName(u"selectLocationIcon"_s);
    square->setFixedSize(px(48), px(48));
    // The square behind the icon is the primary colour at 10 percent opacity.
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.1F);
    kit::paintCard(square, {tint, QColor(), px(12), 0});
    auto *squareLayout = new QHBoxLayout(square);
    squareLayout->setContentsMargins(0, 0, 0, 0);
    squareLayout->addWidget(glyph(MapGlyph::AddLocation, AppColors::primary(), px(26), square), 0, Qt::AlignCenter);
    row->addWidget(square);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(4));
    texts->addWidget(new MyText(tr("حدد موقع الفرع"), 16, textStyle(AppColors::titleText(), QFont::Bold), card));
    texts->addWidget(new MyText(tr("اضغط لتحديد موقع الفرع الخاص بك"), 13, textStyle(AppColors::bodyText()), card));
    row->addLayout(texts, 1);
    // In this right-to-left row the chevron comes last, at the left edge, and so points onward.
    row->addWidget(glyph(MapGlyph::ChevronLeft, AppColors::mutedText(), px(22), card));
    return card;
}

// Builds the card for a chosen point: the map with an edit button over it, a header with a second
// edit button, the address line and the radius block. Both buttons open the same picker as the
// select card.
QWidget *AddEditBranchPage::_locationSummaryCard(QWidget *parent, double latitude, double longitude)
{
    AddEditBranchController *c = &_c();
    // A save in flight keeps the picker shut: its end closes the form.
    const bool pickerOpens = !c->isSubmitting.get();
    auto *card = new QWidget(parent);
    card->setObjectName(u"locationSummaryCard"_s);
    kit::paintCard(card, {kLocationPanelBg, AppColors::cardBorder(), px(16)});
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, px(12));
    layout->setSpacing(px(8));

    // A map that still exists is moved to the new point instead of being created again. The radius
    // is peeked: a get() here would rebuild the card, and the slider being dragged, on every step.
    if (!_preview)
        _preview = new BranchMapPreview(latitude, longitude, c->radiusMeters.peek());
    else
        _preview->setGeofence(latitude, longitude, c->radiusMeters.peek());
    auto *mapBox = new QWidget(card);
    auto *stack = new QGridLayout(mapBox);
    stack->setContentsMargins(0, 0, 0, 0);
    // Adding the map to this layout also moves it under the new mapBox, whichever parent it had
    // before.
    stack->addWidget(_preview, 0, 0);
    auto *edit = new QToolButton(mapBox);
    edit->setObjectName(u"previewMyLocationButton"_s);
    //: A name a screen reader reads of the add edit branch page.
    edit->setAccessibleName(tr("تعديل الموقع"));
    edit->setToolTip(edit->accessibleName());
    edit->setEnabled(pickerOpens);
    edit->setFixedSize(px(40), px(40));
    edit->setIcon(mapGlyphIcon(MapGlyph::MyLocation, AppColors::primary(), px(22)));
    edit->setIconSize(QSize(px(22), px(22)));
    edit->setCursor(Qt::PointingHandCursor);
    kit::makeIconButton(edit, {AppColors::surface(), QColor(), px(10), 0});
    softShadow(edit, 10, 2, 50);
    connect(edit, &QToolButton::clicked, c, [c] { platform::detach(c, c->openBranchMapPicker()); });
    // This corner shares grid cell 0,0 with the map. It is created after the map joined mapBox, so
    // it is stacked above it and the button stays visible and clickable.
    auto *corner = new QWidget(mapBox);
    auto *cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(px(10), px(10), px(10), px(10));
    cornerLayout->addWidget(edit);
    // AlignAbsolute keeps the button at the physical left; without it, Qt would mirror AlignLeft
    // to the right in this right-to-left page.
    stack->addWidget(corner, 0, 0, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    layout->addWidget(mapBox);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(px(14), px(4), px(14), 0);
    header->addWidget(glyph(MapGlyph::PlaceCheck, AppColors::primary(), px(20), card));
    //: A text of the add edit branch page.
    header->addWidget(new MyText(tr("الموقع المحدد"), 15, textStyle(AppColors::titleText(), QFont::Bold), card));
    header->addStretch(1);
    //: A label of the add edit branch page.
    const QString editLabel = tr("تعديل");
    auto *editText = new QPushButton(editLabel, card);
    editText->setObjectName(u"editLocationButton"_s);
    editText->setEnabled(pickerOpens);
    editText->setCursor(Qt::PointingHandCursor);
    editText->setFont(appFontFor(editLabel, pxFont(14), QFont::Bold));
    kit::makeTextButton(editText, AppColors::primary());
    // Only the disabled colour group is changed, so the label turns muted during a save and
    // otherwise keeps the colour set by makeTextButton.
    QPalette editInk = editText->palette();
    editInk.setColor(QPalette::Disabled, QPalette::ButtonText, AppColors::mutedText());
    editText->setPalette(editInk);
    connect(editText, &QPushButton::clicked, c, [c] { platform::detach(c, c->openBranchMapPicker()); });
    header->addWidget(editText);
    layout->addLayout(header);

    // The address has a section of its own, so an address that arrives after the point redraws
    // only this line. Until then, or if it stays empty, the coordinates captured with the card are
    // shown.
    layout->addWidget(new LiveSection(
        [c, latitude, longitude](QWidget *section) {
            auto *line = new QVBoxLayout(section);
            line->setContentsMargins(px(14), 0, px(14), 0);
            const QString held = c->address.get();
            auto *text = new MyText(held.isEmpty() ? coordinatesText(latitude, longitude) : held, 14,
                textStyle(AppColors::bodyText(), std::nullopt, 3), section);
            text->setObjectName(u"summaryAddressLine"_s);
            line->addWidget(text);
        },
        card));
    layout->addWidget(_radiusBlock(card));
    return card;
}

// Shows the radius as a pill and lets a slider change it. The slider writes to the controller, the
// pill's section reads the new value back, and _syncPreview redraws the geofence on the map.
QWidget *AddEditBranchPage::_radiusBlock(QWidget *parent)
{
    AddEditBranchController *c = &_c();
    auto *block = new QWidget(parent);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(px(14), px(4), px(14), 0);
    layout->setSpacing(px(4));
    auto *row = new QHBoxLayout;
    //: A text of the add edit branch page.
    row->addWidget(new MyText(tr("نصف القطر"), 14, textStyle(AppColors::secondaryText(), QFont::DemiBold), block));
    row->addStretch(1);
    row->addWidget(new LiveSection(
        [c](QWidget *section) {
            auto *pillLayout = new QHBoxLayout(section);
            pillLayout->setContentsMargins(0, 0, 0, 0);
            // The pill shows whole metres: a radius of 74.6 reads "75m".
            auto *pill = new QLabel(QString::number(std::lround(c->radiusMeters.get())) + u"m"_s, section);
            pill->setObjectName(u"radiusPill"_s);
            kit::paintCard(pill, {AppColors::surface(), QColor(), px(10), 0});
            kit::setTextColour(pill, AppColors::primary());
            pill->setContentsMargins(12, 3, 12, 3);
            kit::setTextFont(pill, 0, QFont::Bold);
            pillLayout->addWidget(pill);
        },
        block));
    layout->addLayout(row);

    auto *slider = new QSlider(Qt::Horizontal, block);
    slider->setObjectName(u"radiusSlider"_s);
    // The slider counts steps, not metres, so it can only rest on multiples of the step. For
    // example, with a step of 5 a radius of 75 would be position 15, and 15 * 5 gives 75 again.
    slider->setRange(
        int(kGeofenceMinRadiusMeters / kGeofenceRadiusStep), int(kGeofenceMaxRadiusMeters / kGeofenceRadiusStep));
    // Set before the connection below, so placing the handle at its starting position does not
    // write a rounded radius back to the controller. The value is peeked and sanitized before it
    // is divided into steps.
    slider->setValue(int(std::lround(sanitizeGeofenceRadius(c->radiusMeters.peek()) / kGeofenceRadiusStep)));
    connect(slider, &QSlider::valueChanged, c,
        [c](int steps) { c->radiusMeters.set(AddEditBranchController::_sanitizeRadius(steps * kGeofenceRadiusStep)); });
    layout->addWidget(slider);
    auto *ends = new QHBoxLayout;
    const MyText::Style endStyle = textStyle(AppColors::mutedText());
    //: A text of the add edit branch page.
    ends->addWidget(new MyText(tr("5m"), 12, endStyle, block));
    ends->addStretch(1);
    //: A text of the add edit branch page.
    ends->addWidget(new MyText(tr("500m"), 12, endStyle, block));
    layout->addLayout(ends);
    return block;
}

// Builds the footer with the save button. Reading isSubmitting with get() rebuilds it when a save
// starts or ends: while busy the button is disabled, has no text and shows a ring in its centre.
void AddEditBranchPage::_buildSaveBar(QWidget *content)
{
    AddEditBranchController *c = &_c();
    auto *bar = new QFrame(content);
    bar->setObjectName(u"branchSaveBar"_s);
    bar->setProperty(kit::kKindProperty, u"footer"_s);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bar);
    auto *layout = new QVBoxLayout(bar);
    layout->setContentsMargins(px(16), px(12), px(16), px(16));
    const bool busy = c->isSubmitting.get();
    //: The button of the branch form that saves an edited branch.
    const QString saveLabel = tr("حفظ");
    //: The button of the branch form that adds the new branch.
    const QString addLabel = tr("اضافة");
    const QString label = c->isEditing() ? saveLabel : addLabel;
    auto *save = new QPushButton(busy ? QString() : label, bar);
    save->setObjectName(u"saveBranchButton"_s);
    save->setEnabled(!busy);
    save->setFixedHeight(pxHeight(52));
    // The font is picked for the label and not for the button's own text, which is empty while
    // busy.
    save->setFont(appFontFor(label, pxFont(16), QFont::Bold));
    save->setCursor(Qt::PointingHandCursor);
    kit::makeFilled(save, AppColors::primary(), px(14));
    if (busy)
        platform::ProgressRing::centreIn(save, Qt::white, 20)->setObjectName(u"saveBranchProgress"_s);
    connect(save, &QPushButton::clicked, c, [c] { platform::detach(c, c->submit()); });
    layout->addWidget(save);
}

// Runs when the latitude, longitude or radius changes and moves the existing map in place. Without
// a map or a full point it does nothing, since _buildLocation creates or removes the map in those
// cases. It is a plain slot outside any section, so peek() is enough.
void AddEditBranchPage::_syncPreview()
{
    if (!_preview || !_controller)
        return;
    const std::optional<double> lat = _controller->latitude.peek();
    const std::optional<double> lng = _controller->longitude.peek();
    if (lat && lng)
        _preview->setGeofence(*lat, *lng, _controller->radiusMeters.peek());
}

} // namespace corvantile

#include "moc_add_edit_branch_page.cpp"
