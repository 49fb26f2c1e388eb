#include "view/employees/add_employee_page.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_content_width.h"
#include "view/employees/desktop_form_row.h"
#include "view/employees/employee_bulk_apply_marks.h"
#include "view/employees/employee_working_weekdays_picker.h"
#include "view/payroll/typed_entry_guard.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/cached_net_image.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/local_image.h"
#include "widget/my_text.h"
#include "widget/network_image_preview_dialog.h"
#include "widget/number_field_validator.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace marks = employee_bulk_apply_marks;
using Field = EmployeeBulkApplyField;

namespace {

MyText::Style textStyle(const QColor &color, std::optional<QFont::Weight> weight = std::nullopt)
{
    MyText::Style style;
    style.color = color;
    style.fontWeight = weight;
    return style;
}

// The height of the line under the chosen tab.
constexpr int kTabUnderline = 3;

void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

// The bottom actions' text: bold, at a design size of 15.
void setActionFont(QPushButton *button)
{
    QFont font = button->font();
    font.setPixelSize(px(15));
    font.setBold(true);
    button->setFont(font);
}

// Field labels are right-aligned.
MyText *fieldLabel(const QString &text, QWidget *parent)
{
    return new MyText(text, 14, textStyle(AppColors::secondaryText(), QFont::Bold), parent);
}

MyText *centredText(const QString &text, QWidget *parent)
{
    MyText::Style style = textStyle(AppColors::bodyText());
    style.textAlign = Qt::AlignHCenter;
    return new MyText(text, 13, style, parent);
}

MyText *note(const QString &text, QWidget *parent)
{
    return new MyText(text, 12, textStyle(AuthInputField::hintGrey()), parent);
}

QLabel *glyph(const QString &name, const QColor &color, int side, QWidget *parent = nullptr)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(assetIcon(name, color, px(side), 2.0));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    kit::paintCard(line, {AuthInputField::fieldBorder(), QColor(), 0, 0});
    return line;
}

QWidget *card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), QColor(), px(18), 0});
    auto *shadow = new QGraphicsDropShadowEffect(box);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(15, 23, 42, 22));
    box->setGraphicsEffect(shadow);
    return box;
}

QVBoxLayout *column(QWidget *owner, int margin = 0, int spacing = 8)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(px(margin), px(margin), px(margin), px(margin));
    layout->setSpacing(px(spacing));
    return layout;
}

// A labelled input: the label over the field.
QWidget *labelled(const QString &label, QWidget *field, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = column(box, 0, 6);
    layout->addWidget(fieldLabel(label, box));
    field->setParent(box);
    layout->addWidget(field);
    return box;
}

QLabel *currencyText(QWidget *parent = nullptr)
{
    auto *label = new QLabel(
        //: A label of the add employee page.
        //: Stays Arabic in the Kurdish interface too.
        AddEmployeePage::tr("د.ع"), parent);
    makeBold(label);
    kit::setTextColour(label, AppColors::bodyText());
    kit::paintBadge(label, {QColor(Qt::transparent), QColor(), 0, 0}, QSize(6, 0));
    return label;
}

// One half of the salary-type switch; the selection blends over 180 ms.
class SegmentChip final : public QWidget
{
public:
    SegmentChip(QString label, bool selected, std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , _label(std::move(label))
        , _onTap(std::move(onTap))
        , _blend(new QVariantAnimation(this))
    {
        setCursor(Qt::PointingHandCursor);
        // Tab only: a click leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
        setMinimumHeight(px(40));
        setProperty("selected", selected);
        _blend->setDuration(180);
        _blend->setStartValue(selected ? 0.0 : 1.0);
        _blend->setEndValue(selected ? 1.0 : 0.0);
        _selection = selected ? 1.0 : 0.0;
        connect(_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            _selection = v.toDouble();
            update();
        });
    }

    void animateIn() { _blend->start(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill(Qt::white);
        fill.setAlphaF(static_cast<float>(_selection));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), px(10), px(10));
        painter.setFont(appFontFor(_label, px(14), QFont::Bold));
        painter.setPen(AppColors::mix(AppColors::bodyText(), AppColors::primary(), _selection));
        painter.drawText(rect(), Qt::AlignCenter, _label);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (TapTile::isTapKey(event) && _onTap) {
            event->accept();
            _onTap();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
    }

private:
    QString _label;
    std::function<void()> _onTap;
    QVariantAnimation *_blend;
    double _selection = 0;
};

// A caption over a value; the whole tile is one tap target. Tinted: a light fill without border.
QWidget *timeFieldTile(const QString &name, const QString &caption, const QString &value, bool tinted,
    std::function<void()> onTap, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    tile->setObjectName(name);
    tile->setCursor(Qt::PointingHandCursor);
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.07F);
    if (tinted)
        kit::paintCard(tile, {tint, QColor(), px(12), 0});
    else
        kit::paintCard(tile, {AppColors::surface(), AuthInputField::fieldBorder(), px(12), 1});
    auto *layout = column(tile, 12, 4);
    layout->addWidget(new MyText(caption, 12, textStyle(AppColors::bodyText()), tile));
    auto *shown = new MyText(value, 17, textStyle(AppColors::titleText(), QFont::Bold), tile);
    shown->setObjectName(name + u"Value"_s);
    layout->addWidget(shown);
    QObject::connect(tile, &TapTile::tapped, tile, std::move(onTap));
    return tile;
}

// The widget at most its maximum width, centred in the row.
void centred(QHBoxLayout *row, QWidget *widget)
{
    row->addStretch(1);
    row->addWidget(widget, 1000, Qt::AlignTop);
    row->addStretch(1);
}

QWidget *section(std::function<void(QWidget *)> builder, QWidget *parent)
{
    return new LiveSection(std::move(builder), parent);
}

// Where an input the form's checks can refuse sits: its tab and the "formField" name of its widget.
struct FieldPlace
{
    int tab = 0;
    QString name;
};

FieldPlace placeOf(EmployeeFormField field)
{
    switch (field) {
    case EmployeeFormField::fullName:
        return {0, u"fullNameField"_s};
    case EmployeeFormField::phone:
        return {0, u"phoneField"_s};
    case EmployeeFormField::jobTitle:
        return {0, u"jobTitleField"_s};
    case EmployeeFormField::firstWorkDay:
        return {0, u"firstWorkDayField"_s};
    case EmployeeFormField::firstSalaryPayout:
        return {1, u"firstPaymentField"_s};
    case EmployeeFormField::flexibleHours:
        return {1, u"flexibleHoursField"_s};
    case EmployeeFormField::employeeNumber:
        return {2, u"employeeNumberField"_s};
    case EmployeeFormField::password:
        return {2, u"passwordField"_s};
    case EmployeeFormField::autoInstantFingerprintWeekdays:
        return {2, u"autoIfpWeekdaysPicker"_s};
    case EmployeeFormField::autoInstantFingerprintDuration:
        return {2, u"autoIfpDurationField"_s};
    case EmployeeFormField::autoInstantFingerprintDeduction:
        return {2, u"autoIfpDeductionField"_s};
    }
    return {};
}

QWidget *formFieldIn(QWidget *tab, const QString &name)
{
    const QList<QWidget *> widgets = tab->findChildren<QWidget *>();
    const auto found = std::find_if(widgets.cbegin(), widgets.cend(),
        [&name](const QWidget *widget) { return widget->property("formField").toString() == name; });
    return found == widgets.cend() ? nullptr : *found;
}

} // namespace

AddEmployeePage::AddEmployeePage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"addEmployeePage"_s);
    setLayoutDirection(Qt::RightToLeft);
    guardTypedEntry(this, [] {
        const auto *controller = platform::ControllerRegistry::instance().find<AddEmployeeController>();
        return controller && !controller->isSaving.peek() && controller->hasTypedValues();
    });
}

AddEmployeePage::~AddEmployeePage() = default;

double AddEmployeePage::contentMaxWidth(double windowWidth)
{
    return reportContentWidth(windowWidth, kContentFraction, kContentCap);
}

void AddEmployeePage::setCurrentTab(int tab)
{
    _tab = std::clamp(tab, 0, 2);
    if (_tabs)
        _tabs->setCurrentIndex(_tab);
    if (auto *button = findChild<QPushButton *>(u"addEmployeeTab%1"_s.arg(_tab)))
        button->setChecked(true);
}

AddEmployeeController &AddEmployeePage::_c()
{
    if (!_controller)
        _controller = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    return *_controller;
}

void AddEmployeePage::_showRefusedField(EmployeeFormField field)
{
    const FieldPlace place = placeOf(field);
    setCurrentTab(place.tab);
    auto *tab = _tabs ? qobject_cast<QScrollArea *>(_tabs->widget(place.tab)) : nullptr;
    QWidget *widget = tab ? formFieldIn(tab, place.name) : nullptr;
    if (!widget)
        return;
    tab->ensureWidgetVisible(widget);
    auto *input = qobject_cast<AuthInputField *>(widget);
    (input ? input->lineEdit() : widget)->setFocus(Qt::OtherFocusReason);
}

void AddEmployeePage::build(QWidget *content)
{
    AddEmployeeController &c = _c();
    connect(&c, &AddEmployeeController::fieldRefused, this, &AddEmployeePage::_showRefusedField, Qt::UniqueConnection);
    fillBackground(content, background());
    const int windowWidth = window() ? window()->width() : width();
    const int columnWidth = static_cast<int>(contentMaxWidth(std::max(windowWidth, width())));
    auto *page = column(content, 0, 0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(c.pageTitle(), bar, content));
    page->addWidget(_tabBar(content, columnWidth));

    auto *body = new QWidget(content);
    auto *stack = new QStackedLayout(body);
    stack->setStackingMode(QStackedLayout::StackAll);
    _tabs = new QStackedWidget(body);
    _tabs->setObjectName(u"addEmployeeTabs"_s);
    _tabs->addWidget(_scrollTab(_tabs, u"personalTab"_s, columnWidth, _personalTab(nullptr)));
    _tabs->addWidget(_scrollTab(_tabs, u"salaryTab"_s, columnWidth, _salaryTab(nullptr)));
    _tabs->addWidget(_scrollTab(_tabs, u"systemTab"_s, columnWidth, _systemTab(nullptr)));
    _tabs->setCurrentIndex(_tab);
    stack->addWidget(_tabs);
    const bool loading = c.isLoading.get();
    _tabs->setEnabled(!loading);
    if (loading) {
        QWidget *veil = _veil(body);
        stack->addWidget(veil);
        stack->setCurrentWidget(veil);
    }
    page->addWidget(body, 1);
    page->addWidget(section([this, columnWidth](QWidget *panel) { _buildBottomActions(panel, columnWidth); }, content));
}

QWidget *AddEmployeePage::_veil(QWidget *parent)
{
    auto *veil = new QWidget(parent);
    veil->setObjectName(u"addEmployeeLoadingVeil"_s);
    QColor whitened = AppColors::surface();
    whitened.setAlphaF(0.72F);
    kit::paintCard(veil, {whitened, QColor(), 0, 0});
    auto *layout = column(veil);
    auto *ring = new platform::ProgressRing(veil);
    ring->setFixedSize(px(36), px(36));
    ring->setColor(AppColors::primary());
    layout->addWidget(ring, 0, Qt::AlignCenter);
    return veil;
}

QWidget *AddEmployeePage::_tabBar(QWidget *parent, int width)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(u"addEmployeeTabStrip"_s);
    strip->setAttribute(Qt::WA_StyledBackground);
    fillBackground(strip, AppColors::surface());
    auto *outer = new QHBoxLayout(strip);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(strip);
    inner->setObjectName(u"addEmployeeTabBar"_s);
    inner->setMaximumWidth(width);
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    //: A text of the add employee page.
    const QStringList titles {tr("المعلومات الشخصية"), tr("التفاصيل المالية"), tr("تفاصيل الدخول")};
    auto *group = new QButtonGroup(inner);
    for (int i = 0; i < titles.size(); ++i) {
        auto *holder = new QWidget(inner);
        auto *stack = column(holder, 0, 0);
        auto *button = new QPushButton(titles.at(i), holder);
        button->setObjectName(u"addEmployeeTab%1"_s.arg(i));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(px(46) - kTabUnderline);
        button->setFont(appFontFor(titles.at(i), px(14), QFont::Bold));
        kit::makeTextButton(button, AppColors::bodyText());
        stack->addWidget(button);
        auto *underline = new QWidget(holder);
        underline->setFixedHeight(kTabUnderline);
        stack->addWidget(underline);
        // The chosen tab is drawn in the primary colour over its underline.
        const auto mark = [button, underline](bool chosen) {
            kit::setTextColour(button, chosen ? AppColors::primary() : AppColors::bodyText());
            kit::paintCard(underline, {chosen ? AppColors::primary() : QColor(Qt::transparent), QColor(), 0, 0});
        };
        connect(button, &QPushButton::toggled, underline, mark);
        button->setChecked(i == _tab);
        mark(i == _tab);
        group->addButton(button, i);
        row->addWidget(holder, 1);
    }
    connect(group, &QButtonGroup::idClicked, this, &AddEmployeePage::setCurrentTab);
    centred(outer, inner);
    return strip;
}

QWidget *AddEmployeePage::_scrollTab(QWidget *parent, const QString &name, int width, QWidget *child)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    kit::seeThrough(scroll);
    auto *holder = new QWidget(scroll);
    holder->setObjectName(name + u"Holder"_s);
    kit::paintCard(holder, {background(), QColor(), 0, 0});
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, px(16), 0, px(24));
    auto *content = new QWidget(holder);
    content->setObjectName(name + u"Column"_s);
    content->setMaximumWidth(width);
    auto *layout = column(content);
    child->setParent(content);
    layout->addWidget(child);
    layout->addStretch(1);
    centred(row, content);
    scroll->setWidget(holder);
    return scroll;
}

// Tab 1 -----------------------------------------------------------------------------------------------------------

QWidget *AddEmployeePage::_personalTab(QWidget *parent)
{
    auto *ids = card(u"idDocumentsSection"_s, nullptr);
    column(ids)->addWidget(section([this](QWidget *c) { _buildIdDocuments(c); }, ids));
    auto *row = new DesktopFormRow(_mainFormCard(nullptr), ids, kPersonalSideBySide, parent, 3, 2);
    row->setObjectName(u"personalLayout"_s);
    return row;
}

QWidget *AddEmployeePage::_mainFormCard(QWidget *parent)
{
    AddEmployeeController *c = &_c();
    auto *box = card(u"mainFormCard"_s, parent);
    auto *layout = column(box, 18, 12);
    layout->addWidget(section([this](QWidget *content) { _buildPhoto(content); }, box), 0, Qt::AlignHCenter);
    auto *caption = centredText(tr("الصورة الشخصية (اختياري)"), box);
    layout->addWidget(caption, 0, Qt::AlignHCenter);

    AuthInputField::Options nameOptions;
    nameOptions.prefix = glyph(u"person"_s, AppColors::mutedText(), 20);
    auto *name = new AuthInputField(c->fullNameField, tr("ما اسم الموظف؟"), nameOptions);
    name->setProperty("formField", u"fullNameField"_s);
    AuthInputField::Options phoneOptions;
    phoneOptions.prefix = glyph(u"phone"_s, AppColors::mutedText(), 20);
    phoneOptions.keyboardType = Qt::ImhDialableCharactersOnly;
    auto *phone = new AuthInputField(c->phoneField, u"07xxxxxxxxx"_s, phoneOptions);
    phone->setProperty("formField", u"phoneField"_s);
    //: A label of the add employee page.
    layout->addWidget(new DesktopFormRow(labelled(tr("اسم الموظف"), name, nullptr),
        //: A label of the add employee page.
        labelled(tr("رقم الهاتف"), phone, nullptr), DesktopFormRow::kFormRowBreakpoint, box));

    AuthInputField::Options jobOptions;
    jobOptions.prefix = glyph(u"briefcase"_s, AppColors::mutedText(), 20);
    auto *job = new AuthInputField(c->jobTitleField, tr("اضف دور الموظف داخل الشركة"), jobOptions);
    job->setProperty("formField", u"jobTitleField"_s);
    AuthInputField::Options dayOptions;
    dayOptions.readOnly = true;
    dayOptions.onTap = [c] { platform::detach(c, c->pickFirstWorkDay()); };
    dayOptions.suffix
        = marks::fieldSuffix(c, Field::firstWorkDay, glyph(u"calendar"_s, AppColors::bodyText(), 20), nullptr);
    auto *day = new AuthInputField(
        c->firstWorkDayField, tr("يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)"), dayOptions);
    day->setProperty("formField", u"firstWorkDayField"_s);
    // Side by side only where both hints show whole: the Kurdish job title's is long.
    const double breakpoint = std::max(DesktopFormRow::kFormRowBreakpoint,
        DesktopFormRow::breakpointForColumns(std::max(job->wholeHintWidth(), day->wholeHintWidth())));
    //: A label of the add employee page.
    layout->addWidget(new DesktopFormRow(labelled(tr("المسمى الوظيفي"), job, nullptr),
        labelled(tr("تاريخ أول يوم مباشرة"), day, nullptr), breakpoint, box));
    return box;
}

void AddEmployeePage::_buildPhoto(QWidget *content)
{
    AddEmployeeController *c = &_c();
    const int side = px(112);
    content->setFixedSize(side + px(8), side + px(8));
    auto *photo = new QWidget(content);
    photo->setObjectName(u"profilePhotoBox"_s);
    photo->setGeometry(px(8), 0, side, side);
    kit::paintCard(photo, {avatarBackground(), QColor(), px(20), 0});
    auto *inside = column(photo);
    const std::optional<QString> picked = c->pickedProfileImagePath.get();
    const std::optional<QString> stored = resolvedUploadUrl(c->profileImageUrl.get());
    const auto personIcon = [](QWidget *parent) { return glyph(u"person"_s, AppColors::mutedText(), 48, parent); };
    if (picked && !picked->isEmpty()) {
        auto *image = new LocalImage(*picked, LocalImage::Fit::Cover, px(20), avatarBackground(), photo);
        image->setObjectName(u"profilePhotoLocal"_s);
        inside->addWidget(image);
    } else if (stored && !stored->isEmpty()) {
        CachedNetImage::Options options;
        options.cornerRadius = px(20);
        options.errorElement = personIcon;
        auto *image = new CachedNetImage(*stored, QSize(side, side), options, photo);
        image->setObjectName(u"profilePhotoNetwork"_s);
        inside->addWidget(image);
    } else {
        QLabel *icon = personIcon(photo);
        icon->setObjectName(u"profilePhotoPlaceholder"_s);
        inside->addWidget(icon);
    }
    auto *add = new QToolButton(content);
    add->setObjectName(u"pickProfilePhotoButton"_s);
    add->setFixedSize(px(34), px(34));
    add->setCursor(Qt::PointingHandCursor);
    //: A text of the add employee page.
    const QString pick = tr("اختيار صورة");
    add->setToolTip(pick);
    add->setAccessibleName(pick);
    add->setIcon(QIcon(assetIcon(u"add"_s, Qt::white, px(20), add->devicePixelRatioF())));
    add->setIconSize(QSize(px(20), px(20)));
    kit::makeIconButton(add, {AppColors::primary(), AppColors::surface(), px(17), 2});
    // Lower end corner: lower left in right to left.
    add->move(0, side + px(8) - px(34));
    connect(add, &QToolButton::clicked, c, [c] { platform::detach(c, c->onPickProfileImage()); });
}

void AddEmployeePage::_buildIdDocuments(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 16, 12);
    auto *header = new QHBoxLayout;
    header->setSpacing(px(10));
    header->addWidget(glyph(u"folder"_s, AppColors::primary(), 22, content), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    //: A text of the add employee page.
    texts->addWidget(new MyText(tr("صور المستمسكات"), 15, textStyle(AppColors::titleText(), QFont::Bold), content));
    texts->addWidget(note(tr("اختياري — يمكنك اختيار أكثر من صورة"), content));
    header->addLayout(texts, 1);
    layout->addLayout(header);
    const QList<EmployeeIdDocSlot> documents = c->idDocuments.get();
    if (documents.isEmpty()) {
        auto *empty = centredText(tr("لم تُضف أي صورة بعد"), content);
        empty->setObjectName(u"idDocumentsEmpty"_s);
        layout->addWidget(empty);
    } else {
        auto *wrap = new QWidget(content);
        wrap->setObjectName(u"idDocumentThumbs"_s);
        auto *grid = new QGridLayout(wrap);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(px(10));
        const int perLine = 3;
        for (int i = 0; i < documents.size(); ++i)
            grid->addWidget(
                _idDocThumb(i, documents.at(i), wrap), i / perLine, i % perLine, Qt::AlignLeading | Qt::AlignTop);
        grid->setColumnStretch(perLine, 1);
        layout->addWidget(wrap);
    }
    //: A button of the add employee page.
    auto *add = new QPushButton(tr("إضافة صور"), content);
    add->setObjectName(u"addIdDocumentsButton"_s);
    add->setCursor(Qt::PointingHandCursor);
    add->setMinimumHeight(px(42));
    add->setIcon(QIcon(assetIcon(u"image"_s, AppColors::primary(), px(18), devicePixelRatioF())));
    makeBold(add);
    kit::makeOutlined(add, {AppColors::surface(), AppColors::primary(), px(12), 2}, AppColors::primary());
    connect(add, &QPushButton::clicked, c, [c] { platform::detach(c, c->pickIdDocuments()); });
    layout->addWidget(add);
}

QWidget *AddEmployeePage::_idDocThumb(int index, const EmployeeIdDocSlot &slot, QWidget *parent)
{
    AddEmployeeController *c = &_c();
    const int side = px(84);
    auto *thumb = new TapTile(parent);
    thumb->setObjectName(u"idDocThumb%1"_s.arg(index));
    thumb->setFixedSize(side + px(6), side + px(6));
    auto *frame = new QWidget(thumb);
    frame->setGeometry(px(6), px(6), side, side);
    auto *inside = column(frame);
    const QString local = slot.isLocal() ? slot.localPath->trimmed() : QString();
    const std::optional<QString> url
        = local.isEmpty() ? resolvedUploadUrl(slot.storedUrl.value_or(QString()).trimmed()) : std::nullopt;
    const auto broken = [](QWidget *p) {
        QLabel *icon = glyph(u"broken_image"_s, AppColors::mutedText(), 26, p);
        icon->setObjectName(u"idDocBroken"_s);
        kit::paintCard(icon, {avatarBackground(), QColor(), px(12), 0});
        return icon;
    };
    bool previewable = true;
    if (!local.isEmpty()) {
        inside->addWidget(new LocalImage(local, LocalImage::Fit::Cover, px(12), avatarBackground(), frame));
    } else if (url && !url->isEmpty()) {
        CachedNetImage::Options options;
        options.cornerRadius = px(12);
        options.errorElement = broken;
        inside->addWidget(new CachedNetImage(*url, QSize(side, side), options, frame));
    } else {
        previewable = false;
        QLabel *icon = glyph(u"image"_s, AppColors::mutedText(), 26, frame);
        icon->setObjectName(u"idDocPlaceholder"_s);
        kit::paintCard(icon, {avatarBackground(), QColor(), px(12), 0});
        inside->addWidget(icon);
    }
    thumb->setProperty("previewable", previewable);
    if (previewable) {
        thumb->setCursor(Qt::PointingHandCursor);
        connect(thumb, &TapTile::tapped, thumb, [local, url] {
            NetworkImagePreviewOptions options;
            options.localPath = local;
            options.minimumScale = 0.6;
            options.boxed = true;
            options.brokenImageIcon = true;
            showNetworkImagePreviewDialog(url.value_or(QString()), options);
        });
    }
    auto *remove = new QToolButton(thumb);
    remove->setObjectName(u"removeIdDocButton"_s);
    remove->setFixedSize(px(24), px(24));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(QIcon(assetIcon(u"close"_s, Qt::white, px(14), devicePixelRatioF())));
    kit::makeIconButton(remove, {AppColors::error(), AppColors::surface(), px(12), 2});
    // Upper start corner: upper right in right to left.
    remove->move(thumb->width() - px(24), 0);
    remove->raise();
    connect(remove, &QToolButton::clicked, c, [c, index] { c->removeIdDocAt(index); });
    return thumb;
}

// Tab 2 -----------------------------------------------------------------------------------------------------------

QWidget *AddEmployeePage::_salaryTab(QWidget *parent)
{
    AddEmployeeController *c = &_c();
    auto *box = card(u"salarySection"_s, parent);
    auto *layout = column(box, 18, 10);
    layout->addWidget(section([this](QWidget *content) { _buildSalaryKind(content); }, box));
    layout->addWidget(divider(box));
    layout->addWidget(note(tr("اختياري — ضمن دورة الراتب. ما يتجاوز العدد يُحسب بدون راتب تلقائياً عند الموافقة."), box));
    const auto quota = [c](platform::Observable<QString> &value, Field field, const QString &name) {
        AuthInputField::Options options;
        options.keyboardType = Qt::ImhDigitsOnly;
        options.suffix = marks::fieldSuffix(c, field, nullptr, nullptr);
        auto *input = new AuthInputField(value, tr("اتركه فارغاً لعدم التحديد"), options);
        input->setProperty("formField", name);
        return input;
    };
    layout->addWidget(new DesktopFormRow(
        labelled(tr("عدد الإجازات اليومية (شهرياً)"),
            quota(c->dailyLeaveQuotaField, Field::dailyLeaveQuota, u"dailyLeaveQuotaField"_s), nullptr),
        labelled(tr("عدد الإجازات الزمنية (شهرياً)"),
            quota(c->timedLeaveQuotaField, Field::timedLeaveQuota, u"timedLeaveQuotaField"_s), nullptr),
        DesktopFormRow::kFormRowBreakpoint, box));
    layout->addWidget(divider(box));
    layout->addWidget(note(tr("اختياري (د.ع) — يُخصم كل نوع على حدة حسب دقائق التأخر أو المغادرة المبكرة؛ عند تعبئة أي "
                              "حقل لا تُطبَّق قواعد الإجراءات لذلك النوع"),
        box));
    // Rates may carry a decimal point; the salary may not.
    const auto amount
        = [c](platform::Observable<QString> &value, Field field, const QString &name, const QString &allowed) {
              AuthInputField::Options options;
              options.keyboardType = Qt::ImhFormattedNumbersOnly;
              options.validator = new NumberFieldValidator(allowed, NumberFieldValidator::Grouping::thousands);
              options.suffix = marks::fieldSuffix(c, field, currencyText(), nullptr);
              auto *input = new AuthInputField(value, u"0"_s, options);
              input->setProperty("formField", name);
              input->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
              return input;
          };
    layout->addWidget(labelled(tr("خصم التأخير بالدقيقة (حضور)"),
        amount(c->checkInDeductionField, Field::checkInDeduction, u"checkInDeductionField"_s, u"[0-9,.]"_s), box));
    layout->addWidget(labelled(tr("خصم المغادرة بالدقيقة (انصراف)"),
        amount(c->checkOutDeductionField, Field::checkOutDeduction, u"checkOutDeductionField"_s, u"[0-9,.]"_s), box));
    layout->addWidget(divider(box));
    layout->addWidget(section(
        [c](QWidget *content) {
            auto *inner = column(content);
            inner->addWidget(marks::toggleField(
                c, Field::fullDayAbsenceDeduction,
                {u"calendar"_s, tr("خصم الغياب الكامل (راتب اليوم)"),
                    tr("عند الغياب بدون حضور: يُخصم راتب يوم كامل تلقائياً بعد نهاية الدوام. إيقافه يوقف الخصم التلقائي "
                       "لهذا الموظف فقط.")},
                c->fullDayAbsenceDeduction.get(), [c](bool on) { c->fullDayAbsenceDeduction.set(on); }, content));
        },
        box));
    layout->addWidget(section([this](QWidget *content) { _buildFlexibleHours(content); }, box));
    return box;
}

void AddEmployeePage::_buildSalaryKind(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 0, 10);
    //: A label of the add employee page.
    layout->addWidget(fieldLabel(tr("نوع الراتب"), content));
    const bool monthly = c->isMonthlySalary.get();
    auto *track = new QWidget(content);
    track->setObjectName(u"salaryTypeTrack"_s);
    kit::paintCard(track, {segmentTrack(), QColor(), px(12), 0});
    auto *row = new QHBoxLayout(track);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    row->setSpacing(px(4));
    auto *monthlyChip = new SegmentChip(
        //: A chip of the add employee page.
        tr("شهري"), monthly, [c] { c->isMonthlySalary.set(true); }, track);
    monthlyChip->setObjectName(u"salaryMonthlyChip"_s);
    auto *dailyChip = new SegmentChip(
        //: A chip of the add employee page.
        tr("يومي"), !monthly, [c] { c->isMonthlySalary.set(false); }, track);
    dailyChip->setObjectName(u"salaryDailyChip"_s);
    row->addWidget(monthlyChip, 1);
    row->addWidget(dailyChip, 1);
    // Only a change animates: the first build shows the state at once.
    if (content->property("builtOnce").toBool() && content->property("monthly").toBool() != monthly)
        (monthly ? monthlyChip : dailyChip)->animateIn();
    content->setProperty("builtOnce", true);
    content->setProperty("monthly", monthly);
    layout->addWidget(track);

    AuthInputField::Options options;
    options.keyboardType = Qt::ImhDigitsOnly;
    options.validator = new NumberFieldValidator(u"[0-9,]"_s, NumberFieldValidator::Grouping::thousands);
    options.suffix = marks::fieldSuffix(c, Field::salary, currencyText(), nullptr);
    auto *salary = new AuthInputField(c->salaryField, u"0"_s, options, nullptr);
    salary->setProperty("formField", u"salaryAmountField"_s);
    salary->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    layout->addWidget(labelled(monthly ? tr("مقدار الراتب الشهري") : tr("مقدار الأجر اليومي"), salary, content));
    if (!monthly)
        return;
    AuthInputField::Options payOptions;
    payOptions.readOnly = true;
    payOptions.onTap = [c] { platform::detach(c, c->pickFirstPayment()); };
    payOptions.suffix
        = marks::fieldSuffix(c, Field::firstSalaryPayout, glyph(u"calendar"_s, AppColors::bodyText(), 20), nullptr);
    auto *payment = new AuthInputField(c->firstPaymentField, tr("اضغط لاختيار التاريخ"), payOptions, nullptr);
    payment->setProperty("formField", u"firstPaymentField"_s);
    layout->addWidget(labelled(tr("تاريخ اول صرف"), payment, content));
}

void AddEmployeePage::_buildFlexibleHours(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 0, 10);
    const bool flexible = c->flexibleWorkHours.get();
    layout->addWidget(marks::toggleField(
        c, Field::flexibleWorkHours,
        {u"clock"_s, tr("دوام بمرونة الساعات"),
            tr("عند التفعيل لا تحدد وقت حضور/انصراف ثابت؛ أدخل عدد ساعات الدوام المطلوبة يومياً. الخصم يكون على نقص "
               "الساعات فقط عند الانصراف.")},
        flexible, [c](bool on) { c->flexibleWorkHours.set(on); }, content));
    if (!flexible)
        return;
    AuthInputField::Options options;
    options.keyboardType = Qt::ImhFormattedNumbersOnly;
    //: A text of the add employee page.
    auto *hours = new AuthInputField(c->flexibleHoursField, tr("مثال: 8"), options, nullptr);
    hours->setProperty("formField", u"flexibleHoursField"_s);
    layout->addWidget(labelled(tr("عدد ساعات الدوام"), hours, content));
}

// Tab 3 -----------------------------------------------------------------------------------------------------------

QWidget *AddEmployeePage::_systemTab(QWidget *parent)
{
    AddEmployeeController *c = &_c();
    auto *box = card(u"systemSection"_s, parent);
    auto *layout = column(box, 18, 10);
    layout->addWidget(section([this](QWidget *content) { _buildEmployeeType(content); }, box));
    layout->addWidget(section([this](QWidget *content) { _buildSchedule(content); }, box));
    const auto minutes = [c](platform::Observable<QString> &value, Field field, const QString &name) {
        AuthInputField::Options options;
        options.keyboardType = Qt::ImhDigitsOnly;
        options.suffix = marks::fieldSuffix(c, field, nullptr, nullptr);
        //: A text of the add employee page.
        auto *input = new AuthInputField(value, tr("مثال: 10"), options);
        input->setProperty("formField", name);
        return input;
    };
    layout->addWidget(
        note(tr("اختياري — عند الوصول: لا يُخصم خلال هذه الدقائق؛ يُحسب الخصم من الدقيقة التالية فقط"), box));
    layout->addWidget(labelled(tr("التأخر المسموح (دقيقة)"),
        minutes(c->allowedLateMinutesField, Field::allowedLateMinutes, u"allowedLateMinutesField"_s), box));
    layout->addWidget(
        note(tr("اختياري — عند الانصراف: لا يُخصم خلال هذه الدقائق قبل نهاية الدوام؛ يُحسب الخصم من الدقيقة التالية فقط"),
            box));
    layout->addWidget(labelled(tr("الانصراف المبكر المسموح (دقيقة)"),
        minutes(c->allowedEarlyCheckoutMinutesField, Field::allowedEarlyCheckoutMinutes,
            u"allowedEarlyCheckoutMinutesField"_s),
        box));
    layout->addWidget(section([this](QWidget *content) { _buildAutoInstantFingerprint(content); }, box));
    layout->addWidget(_signInRow(box));
    return box;
}

void AddEmployeePage::_buildEmployeeType(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content);
    auto *box = new QWidget(content);
    box->setObjectName(u"employeeTypeCard"_s);
    kit::paintCard(box, {AppColors::surface(), AuthInputField::fieldBorder(), px(14), 1});
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(12), px(10), px(12), px(10));
    row->setSpacing(px(10));
    row->addWidget(glyph(u"badge"_s, AppColors::primary(), 22, box));
    const bool delegate = c->isDelegate.get();
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(new MyText(
        //: A text of the add employee page.
        //: Stays Arabic in the Kurdish interface too.
        tr("نوع الموظف"), 14, textStyle(AppColors::titleText(), QFont::Bold), box));
    //: Stays Arabic in the Kurdish interface too.
    const QString delegateLine = tr("مندوب — الحضور عبر المهام فقط");
    //: Stays Arabic in the Kurdish interface too.
    const QString regularLine = tr("عادي — حضور/انصراف");
    auto *state = new MyText(delegate ? delegateLine : regularLine, 12, textStyle(AppColors::bodyText()), box);
    state->setObjectName(u"employeeTypeState"_s);
    texts->addWidget(state);
    row->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(box);
    toggle->setObjectName(u"delegateSwitch"_s);
    toggle->setLabel(
        //: A label of the add employee page.
        //: Stays Arabic in the Kurdish interface too.
        tr("نوع الموظف"));
    toggle->setChecked(delegate);
    connect(toggle, &ToggleSwitch::toggled, c, [c](bool on) { c->isDelegate.set(on); });
    row->addWidget(toggle);
    layout->addWidget(box);
}

void AddEmployeePage::_buildSchedule(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 0, 10);
    // Read every input of the two getters so that the block follows each of them.
    (void)c->isDelegate.get();
    (void)c->hasOwnWorkTimes.get();
    const bool flexible = c->flexibleWorkHours.get();
    if (!c->showWorkScheduleFields())
        return;
    if (!flexible) {
        (void)c->workStart.get();
        (void)c->workEnd.get();
        //: A label of the add employee page.
        layout->addWidget(fieldLabel(tr("وقت الدوام"), content));
        auto *times = new QWidget;
        auto *row = new QHBoxLayout(times);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(px(10));
        row->addWidget(timeFieldTile(
                           //: A text of the add employee page.
                           u"arrivalTile"_s, tr("وقت الوصول"), c->arrivalTimeLabel(), true,
                           [c] { platform::detach(c, c->pickArrival()); }, times),
            1);
        row->addWidget(timeFieldTile(
                           //: A text of the add employee page.
                           u"departureTile"_s, tr("وقت المغادرة"), c->departureTimeLabel(), true,
                           [c] { platform::detach(c, c->pickDeparture()); }, times),
            1);
        layout->addWidget(marks::fieldWrap(c, Field::workTimes, times, content));
        layout->addWidget(note(
            tr("إذا طابقت هذه الأوقات «أوقات الدوام العامة» للمؤسسة، يُحفظ الموظف دون وقت خاص ويُطبَّق الافتراض العام"),
            content));
    } else {
        auto *flexibleNote = note(
            tr("مع مرونة الساعات لا يُحدد وقت حضور وانصراف للموظف؛ يكفي إدخال عدد ساعات الدوام المطلوبة."), content);
        flexibleNote->setObjectName(u"flexibleScheduleNote"_s);
        layout->addWidget(flexibleNote);
    }
    layout->addWidget(fieldLabel(tr("أيام عمل الموظف"), content));
    auto *picker = new EmployeeWorkingWeekdaysPicker(
        c->weekdayToggles.get(), [c](int row, bool on) { c->toggleWeekday(row, on); });
    picker->setObjectName(u"workingWeekdaysPicker"_s);
    layout->addWidget(marks::fieldWrap(c, Field::workingWeekdays, picker, content));
}

void AddEmployeePage::_buildAutoInstantFingerprint(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content);
    auto *box = new QWidget(content);
    box->setObjectName(u"autoInstantFingerprintCard"_s);
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.35F);
    kit::paintCard(box, {AppColors::surface(), tint, px(16), 1});
    auto *inner = column(box, 0, 0);
    const bool on = c->autoIfpEnabled.get();
    const QString description = tr("عند التفعيل: تُرسل بصمة فورية تلقائياً للموظف في الوقت والأيام المحددة.");

    auto *header = new QWidget(box);
    header->setObjectName(u"autoIfpHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(u"#autoIfpHeader { border-top-left-radius: %1px; border-top-right-radius: %1px; background: "
                          u"qlineargradient(x1:1, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); }"_s.arg(px(16))
                              .arg(AppColors::illustrationBg().name(), AppColors::surface().name()));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(px(14), px(14), px(14), px(14));
    row->setSpacing(px(12));
    auto *iconTile = glyph(u"center_focus"_s, Qt::white, 22, header);
    iconTile->setFixedSize(px(44), px(44));
    kit::paintCard(iconTile, {AppColors::primary(), QColor(), px(12), 0});
    row->addWidget(iconTile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(3));
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(px(8));
    titleLine->addWidget(new MyText(
        //: A text of the add employee page.
        //: Stays Arabic in the Kurdish interface too.
        tr("بصمة فورية"), 15, textStyle(AppColors::titleText(), QFont::ExtraBold), header));
    QColor pillTint = AppColors::primary();
    pillTint.setAlphaF(0.12F);
    //: A label of the add employee page.
    auto *status = new QLabel(on ? tr("مفعّل") : tr("غير مفعّل"), header);
    status->setObjectName(u"autoIfpStatusPill"_s);
    makeBold(status);
    kit::setTextColour(status, on ? AppColors::primary() : AppColors::bodyText());
    kit::paintBadge(status, {on ? pillTint : AppColors::subtleBorder(), QColor(), px(10), 0}, QSize(8, 2));
    titleLine->addWidget(status);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    texts->addWidget(new MyText(tr("بصمة فورية تلقائية"), 13, textStyle(AppColors::primary(), QFont::Bold), header));
    texts->addWidget(note(description, header));
    row->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(header);
    toggle->setObjectName(u"autoIfpSwitch"_s);
    toggle->setLabel(tr("بصمة فورية تلقائية"));
    toggle->setChecked(on);
    connect(toggle, &ToggleSwitch::toggled, c, [c](bool value) { c->autoIfpEnabled.set(value); });
    row->addWidget(toggle, 0, Qt::AlignTop);
    inner->addWidget(header);

    if (QWidget *chip = marks::iconChip(c, Field::autoInstantFingerprint, box)) {
        inner->addWidget(divider(box));
        auto *chipRow = new QHBoxLayout;
        chipRow->setContentsMargins(px(14), px(8), px(14), px(8));
        chipRow->addWidget(chip, 0, Qt::AlignLeading);
        chipRow->addStretch(1);
        inner->addLayout(chipRow);
    }

    auto *body = new QWidget(box);
    auto *bodyLayout = column(body, 14, 8);
    if (!on) {
        auto *offNote = new QWidget(body);
        offNote->setObjectName(u"autoIfpOffNote"_s);
        kit::paintCard(offNote, {AppColors::pageBackground(), AppColors::border(), px(12), 1});
        auto *line = new QHBoxLayout(offNote);
        line->setContentsMargins(px(12), px(10), px(12), px(10));
        line->addWidget(glyph(u"clock"_s, AppColors::mutedText(), 18, offNote), 0, Qt::AlignTop);
        line->addWidget(note(description, offNote), 1);
        bodyLayout->addWidget(offNote);
    } else {
        const auto caption = [body](const QString &text) {
            auto *line = new QWidget(body);
            auto *r = new QHBoxLayout(line);
            r->setContentsMargins(0, px(4), 0, 0);
            r->setSpacing(px(8));
            auto *bar = new QWidget(line);
            bar->setFixedSize(px(4), px(16));
            kit::paintCard(bar, {AppColors::primary(), QColor(), 2, 0});
            r->addWidget(bar);
            r->addWidget(new MyText(text, 14, textStyle(AppColors::titleText(), QFont::Bold), line), 1);
            return line;
        };
        //: A text of the add employee page.
        const QString sendTime = tr("وقت الإرسال");
        bodyLayout->addWidget(caption(sendTime));
        bodyLayout->addWidget(timeFieldTile(
            u"autoIfpTimeTile"_s, sendTime, c->autoIfpTimeLabel(), false,
            [c] { platform::detach(c, c->pickAutoIfpTime()); }, body));
        //: A text of the add employee page.
        bodyLayout->addWidget(caption(tr("أيام الإرسال")));
        auto *days = new EmployeeWorkingWeekdaysPicker(
            c->autoIfpWeekdayToggles.get(), [c](int r, bool value) { c->toggleAutoIfpWeekday(r, value); });
        days->setObjectName(u"autoIfpWeekdaysPicker"_s);
        days->setProperty("formField", u"autoIfpWeekdaysPicker"_s);
        bodyLayout->addWidget(marks::fieldWrap(nullptr, Field::autoInstantFingerprint, days, body));
        bodyLayout->addWidget(caption(tr("مدة الاستجابة (دقائق)")));
        auto *hint = new QWidget(body);
        hint->setObjectName(u"autoIfpHintBox"_s);
        kit::paintCard(hint, {AppColors::selectedBackground(), QColor(), px(10), 0});
        auto *hintLine = new QHBoxLayout(hint);
        hintLine->setContentsMargins(px(10), px(8), px(10), px(8));
        hintLine->addWidget(glyph(u"info"_s, AppColors::primary(), 16, hint), 0, Qt::AlignTop);
        hintLine->addWidget(new MyText(tr("مهلة استجابة الموظف للبصمة؛ عند انتهائها دون تسجيل البصمة يُطبَّق الخصم حسب "
                                          "إعداد «مبلغ الخصم» أدناه."),
                                12, textStyle(AppColors::secondaryText()), hint),
            1);
        bodyLayout->addWidget(hint);
        AuthInputField::Options numeric;
        numeric.keyboardType = Qt::ImhDigitsOnly;
        auto *duration = new AuthInputField(c->autoIfpDurationField, u"5"_s, numeric, body);
        duration->setProperty("formField", u"autoIfpDurationField"_s);
        bodyLayout->addWidget(duration);
        bodyLayout->addWidget(caption(tr("مبلغ الخصم (اختياري)")));
        auto *rules = new QWidget(body);
        rules->setObjectName(u"autoIfpDeductionRules"_s);
        kit::paintCard(rules, {AppColors::pageBackground(), AppColors::border(), px(12), 1});
        auto *rulesColumn = column(rules, 10, 8);
        const QColor teal = AppColors::tealBright();
        const struct
        {
            QString icon;
            QColor color;
            QString text;
        } ruleRows[] {{u"remove_circle"_s, AppColors::mutedText(), tr("0 — لا يُخصم أي مبلغ، حتى عند انتهاء المهلة.")},
            {u"credit_card"_s, AppColors::primary(), tr("مبلغ محدد — يُخصم هذا المبلغ مرة واحدة عند انتهاء المهلة.")},
            {u"clock"_s, teal, tr("فارغ — عند انتهاء المهلة: (خصم الحضور/الدقيقة × مدة الاستجابة) دفعة واحدة.")}};
        for (const auto &rule : ruleRows) {
            auto *line = new QHBoxLayout;
            line->setSpacing(px(8));
            QColor tile = rule.color;
            tile.setAlphaF(0.12F);
            auto *icon = glyph(rule.icon, rule.color, 16, rules);
            icon->setFixedSize(px(28), px(28));
            kit::paintCard(icon, {tile, QColor(), px(8), 0});
            line->addWidget(icon, 0, Qt::AlignTop);
            line->addWidget(new MyText(rule.text, 12, textStyle(AppColors::secondaryText()), rules), 1);
            rulesColumn->addLayout(line);
        }
        bodyLayout->addWidget(rules);
        AuthInputField::Options deductionOptions;
        deductionOptions.keyboardType = Qt::ImhFormattedNumbersOnly;
        deductionOptions.groupsThousands = true;
        auto *deduction = new AuthInputField(c->autoIfpDeductionField,
            //: A text of the add employee page.
            //: Stays Arabic in the Kurdish interface too.
            tr("مثال: 5000"), deductionOptions, body);
        deduction->setProperty("formField", u"autoIfpDeductionField"_s);
        bodyLayout->addWidget(deduction);
    }
    inner->addWidget(body);
    layout->addWidget(box);
}

QWidget *AddEmployeePage::_signInRow(QWidget *parent)
{
    AddEmployeeController *c = &_c();
    auto *idColumn = new QWidget;
    auto *idLayout = column(idColumn, 0, 6);
    //: A label of the add employee page.
    idLayout->addWidget(fieldLabel(tr("معرف الموظف"), idColumn));
    auto *grey = new QWidget(idColumn);
    grey->setObjectName(u"employeeIdBox"_s);
    kit::paintCard(grey, {idFieldBackground(), AuthInputField::fieldBorder(), px(12), 1});
    auto *greyRow = new QHBoxLayout(grey);
    greyRow->setContentsMargins(0, 0, px(10), 0);
    AuthInputField::Options idOptions;
    idOptions.suffix = glyph(u"at_sign"_s, AppColors::mutedText(), 18);
    //: A text of the add employee page.
    auto *number = new AuthInputField(c->employeeNumberField, tr("مثال: EMP123"), idOptions, grey);
    number->setProperty("formField", u"employeeNumberField"_s);
    number->setStyleSheet(u"background: transparent;"_s);
    greyRow->addWidget(number);
    idLayout->addWidget(grey);
    idLayout->addWidget(section([this](QWidget *content) { _buildAvailability(content); }, idColumn));

    auto *passwordColumn = new QWidget;
    auto *passwordLayout = column(passwordColumn, 0, 6);
    const bool editing = c->isEditing();
    auto *label = fieldLabel(editing ? tr("كلمة المرور (جديدة — اختياري)") : tr("كلمة المرور"), passwordColumn);
    label->setObjectName(u"passwordLabel"_s);
    passwordLayout->addWidget(label);
    if (editing) {
        auto *editNote = note(tr("اترك الحقل فارغاً إن لم ترد تغيير كلمة مرور تسجيل دخول الموظف."), passwordColumn);
        editNote->setObjectName(u"passwordEditNote"_s);
        passwordLayout->addWidget(editNote);
    }
    passwordLayout->addWidget(section([this](QWidget *content) { _buildPassword(content); }, passwordColumn));
    auto *row = new DesktopFormRow(idColumn, passwordColumn, DesktopFormRow::kFormRowBreakpoint, parent);
    row->setObjectName(u"signInRow"_s);
    return row;
}

void AddEmployeePage::_buildAvailability(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(6));
    const bool checking = c->isCheckingEmployeeNumber.get();
    const QString message = c->employeeNumberMessage.get();
    const std::optional<bool> available = c->employeeNumberAvailable.get();
    if (!checking && message.isEmpty())
        return;
    const QColor color = !available ? AppColors::mutedText() : *available ? AppColors::success() : AppColors::error();
    if (checking) {
        auto *ring = new platform::ProgressRing(content);
        ring->setFixedSize(px(14), px(14));
        ring->setColor(color);
        layout->addWidget(ring);
    }
    //: A text of the add employee page.
    auto *text = new MyText(checking ? tr("جارٍ التحقق...") : message, 12, textStyle(color, QFont::DemiBold), content);
    text->setObjectName(u"employeeNumberAvailability"_s);
    layout->addWidget(text, 1);
}

void AddEmployeePage::_buildPassword(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content);
    const bool hidden = c->obscurePassword.get();
    AuthInputField::Options options;
    options.obscure = hidden;
    options.prefix = glyph(u"lock"_s, AppColors::mutedText(), 18);
    auto *eye = new QToolButton;
    eye->setObjectName(u"passwordEyeButton"_s);
    eye->setAutoRaise(true);
    eye->setCursor(Qt::PointingHandCursor);
    eye->setIcon(
        QIcon(assetIcon(hidden ? u"eye"_s : u"eye_off"_s, AppColors::bodyText(), px(18), devicePixelRatioF())));
    eye->setIconSize(QSize(px(18), px(18)));
    connect(eye, &QToolButton::clicked, c, [c] { c->obscurePassword.set(!c->obscurePassword.peek()); });
    options.suffix = eye;
    auto *field = new AuthInputField(
        c->passwordField, c->isEditing() ? tr("كلمة مرور جديدة (اختياري)") : tr("اضف كلمة مرور"), options, content);
    field->setProperty("formField", u"passwordField"_s);
    layout->addWidget(field);
}

// Bottom panel ----------------------------------------------------------------------------------------------------

void AddEmployeePage::_buildBottomActions(QWidget *content, int width)
{
    AddEmployeeController *c = &_c();
    auto *panel = new QFrame(content);
    panel->setObjectName(u"addEmployeeBottomPanel"_s);
    panel->setProperty(kit::kKindProperty, u"footer"_s);
    column(content, 0, 0)->addWidget(panel);
    auto *outer = new QHBoxLayout(panel);
    outer->setContentsMargins(px(16), px(12), px(16), px(14));
    auto *inner = new QWidget(panel);
    inner->setObjectName(u"bottomActionsColumn"_s);
    inner->setMaximumWidth(width);
    auto *innerLayout = column(inner);
    centred(outer, inner);
    const bool saving = c->isSaving.get();
    const bool addsAnother = c->savingAddsAnother.get();
    // The ring turns in the button that was pressed, in place of its text.
    const auto ringIn = [](QPushButton *button, const QColor &colour) {
        button->setText(QString());
        auto *ringLayout = new QHBoxLayout(button);
        auto *ring = new platform::ProgressRing(button);
        ring->setObjectName(u"savingRing"_s);
        ring->setFixedSize(px(22), px(22));
        ring->setColor(colour);
        ringLayout->addWidget(ring, 0, Qt::AlignCenter);
    };
    const auto filled = [&](const QString &text, const QString &name, bool addAnother) {
        auto *button = new QPushButton(text);
        button->setObjectName(name);
        button->setEnabled(!saving);
        button->setMinimumHeight(px(50));
        button->setCursor(Qt::PointingHandCursor);
        setActionFont(button);
        kit::makeFilled(button, AppColors::primary(), px(14), AppColors::primaryDisabled());
        if (saving && addAnother == addsAnother)
            ringIn(button, Qt::white);
        connect(button, &QPushButton::clicked, c, [c, addAnother] { platform::detach(c, c->save(addAnother)); });
        return button;
    };
    if (c->isEditing()) {
        //: A text of the add employee page.
        innerLayout->addWidget(filled(tr("حفظ التغييرات"), u"saveChangesButton"_s, false));
        return;
    }
    QPushButton *again = filled(tr("حفظ && اضافة اخر"), u"saveAndAddAnotherButton"_s, true);
    //: A button of the add employee page.
    auto *save = new QPushButton(tr("حفظ"));
    save->setObjectName(u"saveButton"_s);
    save->setEnabled(!saving);
    save->setMinimumHeight(px(50));
    save->setCursor(Qt::PointingHandCursor);
    setActionFont(save);
    const QColor saveColour = saving ? AppColors::primaryDisabled() : AppColors::primary();
    kit::makeOutlined(save, {AppColors::surface(), saveColour, px(14), 2}, saveColour);
    if (saving && !addsAnother)
        ringIn(save, saveColour);
    connect(save, &QPushButton::clicked, c, [c] { platform::detach(c, c->save(false)); });
    auto *row = new DesktopFormRow(again, save, DesktopFormRow::kFormRowBreakpoint, inner);
    row->setObjectName(u"bottomActionsRow"_s);
    innerLayout->addWidget(row);
}

} // namespace corvantile

#include "moc_add_employee_page.cpp"
