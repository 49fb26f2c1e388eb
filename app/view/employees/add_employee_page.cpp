/*
 * Builds the frame of the add employee page: app bar, tab strip, three scrolling tabs and the
 * bottom panel with the save buttons. The form's values and its loading and saving state live in
 * the controller; the page itself remembers the chosen tab. A click on the strip and a field
 * refused by the controller both end in setCurrentTab(), which moves the stacked tabs and the
 * checked button together. The tab numbers 0 to 2 link placeOf(), the strip's buttons and the
 * order in which build() adds the tabs, so these must change together.
 */
#include "view/employees/add_employee_page.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_content_width.h"
#include "view/employees/add_employee_form_parts.h"
#include "view/employees/desktop_form_row.h"
#include "view/payroll/typed_entry_guard.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>

#include <algorithm>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
using add_employee_form::column;
using add_employee_form::section;

namespace {

// The height of the line under the chosen tab.
constexpr int kTabUnderline = 3;

// The bottom actions' text: bold, at a design size of 15.
void setActionFont(QPushButton *button)
{
    QFont font = button->font();
    font.setPixelSize(px(15));
    font.setBold(true);
    button->setFont(font);
}

// The widget at most its maximum width, centred in the row.
void centred(QHBoxLayout *row, QWidget *widget)
{
    // The factors 1, 1000 and 1 give the widget nearly the whole row until its maximum width stops
    // it; what is left is then split evenly between both sides. With a maximum of 760 in a row of
    // 1000, about 120 stays free on each side.
    row->addStretch(1);
    row->addWidget(widget, 1000, Qt::AlignTop);
    row->addStretch(1);
}

// Where an input the form's checks can refuse sits: its tab and the "formField" name of its widget.
struct FieldPlace
{
    // Index into _tabs in the order build() fills it: 0 personal, 1 salary, 2 system.
    int tab = 0;
    QString name;
};

// Each name must equal the "formField" property that a tab sets on its input, as _mainFormCard()
// does with "fullNameField"; a mismatch leaves the refused input without focus. The switch has no
// default, so a compiler that checks enum switches can report a new field without a place.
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

// Searches the tab's whole widget tree, not just its direct children, since inputs sit deep inside
// cards and rows. The first match wins, and null means that no widget in this tab carries the
// name.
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
    // The callback looks the controller up at each call instead of using _c(), which dereferences
    // its result: with no controller registered it simply answers false. It also answers false
    // while a save is running, even if values are typed.
    guardTypedEntry(this, [] {
        const auto *controller = platform::ControllerRegistry::instance().find<AddEmployeeController>();
        return controller && !controller->isSaving.peek() && controller->hasTypedValues();
    });
}

AddEmployeePage::~AddEmployeePage() = default;

// Going by the rule in the header, a window of 1200 gives 0.52 × 1200 = 624, and from about 1462
// on the cap of 760 holds.
double AddEmployeePage::contentMaxWidth(double windowWidth)
{
    return reportContentWidth(windowWidth, kContentFraction, kContentCap);
}

void AddEmployeePage::setCurrentTab(int tab)
{
    // Out-of-range numbers go to the nearest tab: -1 becomes 0 and 5 becomes 2. The value is
    // stored even before build() has made the tabs, and build() then opens that one.
    _tab = std::clamp(tab, 0, 2);
    if (_tabs)
        _tabs->setCurrentIndex(_tab);
    // Checking the button emits toggled, which recolours it and its underline, and the exclusive
    // button group unchecks the previous one. After a click the button is already checked, so this
    // changes nothing.
    if (auto *button = findChild<QPushButton *>(u"addEmployeeTab%1"_s.arg(_tab)))
        button->setChecked(true);
}

// Looks the controller up on first use and keeps it in a QPointer, which turns null when the
// controller is destroyed, so the next call looks again. A controller must be registered before
// this is called, because the result is dereferenced.
AddEmployeeController &AddEmployeePage::_c()
{
    if (!_controller)
        _controller = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    return *_controller;
}

// Changes the tab first, so that the input is on the visible page when it is scrolled to and
// focused. If the tabs are not built or the input is not found, the method stops after the tab
// change.
void AddEmployeePage::_showRefusedField(EmployeeFormField field)
{
    const FieldPlace place = placeOf(field);
    setCurrentTab(place.tab);
    auto *tab = _tabs ? qobject_cast<QScrollArea *>(_tabs->widget(place.tab)) : nullptr;
    QWidget *widget = tab ? formFieldIn(tab, place.name) : nullptr;
    if (!widget)
        return;
    tab->ensureWidgetVisible(widget);
    // An AuthInputField wraps its line edit, so the focus goes to the inner edit where typing
    // happens; another kind of widget, such as a picker, takes the focus itself.
    auto *input = qobject_cast<AuthInputField *>(widget);
    (input ? input->lineEdit() : widget)->setFocus(Qt::OtherFocusReason);
}

void AddEmployeePage::build(QWidget *content)
{
    AddEmployeeController &c = _c();
    // The unique connection keeps a repeated build() from adding a second handler for the same
    // signal. Qt can detect such duplicates only for member function slots, so a lambda would not
    // work here.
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
    // StackAll keeps all layers visible at once, so the form still shows beneath the veil; the
    // default mode would show just one of them.
    stack->setStackingMode(QStackedLayout::StackAll);
    _tabs = new QStackedWidget(body);
    _tabs->setObjectName(u"addEmployeeTabs"_s);
    // The tab is built without a parent and _scrollTab() adopts it. The order of these three calls
    // defines the tab numbers.
    _tabs->addWidget(_scrollTab(_tabs, u"personalTab"_s, columnWidth, _personalTab(nullptr)));
    _tabs->addWidget(_scrollTab(_tabs, u"salaryTab"_s, columnWidth, _salaryTab(nullptr)));
    _tabs->addWidget(_scrollTab(_tabs, u"systemTab"_s, columnWidth, _systemTab(nullptr)));
    _tabs->setCurrentIndex(_tab);
    stack->addWidget(_tabs);
    const bool loading = c.isLoading.get();
    // The veil covers the tabs for the mouse, while disabling them also keeps the keyboard out of
    // the inputs during loading.
    _tabs->setEnabled(!loading);
    if (loading) {
        QWidget *veil = _veil(body);
        stack->addWidget(veil);
        // In StackAll mode the current widget is the one raised to the top, so without this call
        // the veil would lie behind the tabs.
        stack->setCurrentWidget(veil);
    }
    page->addWidget(body, 1);
    // The bottom panel is outside the stacked body, so neither the veil nor the disabling of the
    // tabs reaches it.
    page->addWidget(section([this, columnWidth](QWidget *panel) { _buildBottomActions(panel, columnWidth); }, content));
}

// A layer of the surface colour at 72 percent opacity with a progress ring in the middle, through
// which the form stays faintly visible.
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

// The strip spans the whole page, while the buttons sit in an inner row limited to the content
// width, so they line up with the form column below.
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
    //: The tab of the new employee form with the personal details.
    const QStringList titles {tr("المعلومات الشخصية"),
        //: The tab of the new employee form with the salary and pay details.
        tr("التفاصيل المالية"),
        //: The tab of the new employee form with the sign-in details.
        tr("تفاصيل الدخول")};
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
        // A button that starts unchecked emits no toggled signal, so its first colours must be set
        // by hand.
        mark(i == _tab);
        // The id is the tab number, which idClicked passes straight to setCurrentTab().
        group->addButton(button, i);
        row->addWidget(holder, 1);
    }
    // idClicked comes from user clicks and not from setChecked(), so setCurrentTab() can check a
    // button without calling itself again.
    connect(group, &QButtonGroup::idClicked, this, &AddEmployeePage::setCurrentTab);
    centred(outer, inner);
    return strip;
}

QWidget *AddEmployeePage::_scrollTab(QWidget *parent, const QString &name, int width, QWidget *child)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    // The holder follows the width of the viewport; otherwise it would keep its own size and the
    // column could not be centred in the window.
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
    // Takes over the tab that was built without a parent, so it is now deleted together with this
    // scroll area.
    child->setParent(content);
    layout->addWidget(child);
    // The spare height gathers below the tab's content, so a short tab stays at the top instead of
    // being stretched.
    layout->addStretch(1);
    centred(row, content);
    // Called last because QScrollArea expects the widget to have its layout already; it also takes
    // ownership of the holder.
    scroll->setWidget(holder);
    return scroll;
}

// Bottom panel ----------------------------------------------------------------------------------------------------

void AddEmployeePage::_buildBottomActions(QWidget *content, int width)
{
    // A pointer, because the click handlers copy it and run long after this method has returned.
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
        // The button keeps its height without the text thanks to the minimum height set by its
        // maker.
        button->setText(QString());
        auto *ringLayout = new QHBoxLayout(button);
        auto *ring = new platform::ProgressRing(button);
        ring->setObjectName(u"savingRing"_s);
        ring->setFixedSize(px(22), px(22));
        ring->setColor(colour);
        ringLayout->addWidget(ring, 0, Qt::AlignCenter);
    };
    // Captures by reference, which holds because it is called only within this method; the click
    // handler inside copies what it needs. The button has no parent until a layout adopts it.
    const auto filled = [&](const QString &text, const QString &name, bool addAnother) {
        auto *button = new QPushButton(text);
        button->setObjectName(name);
        // Both save buttons are disabled during a save, whichever of them started it, so a second
        // click cannot start another.
        button->setEnabled(!saving);
        button->setMinimumHeight(px(50));
        button->setCursor(Qt::PointingHandCursor);
        setActionFont(button);
        kit::makeFilled(button, AppColors::primary(), px(14), AppColors::primaryDisabled());
        // The ring goes to the button whose kind matches the running save: with savingAddsAnother
        // true it turns here for addAnother true, and the plain save button keeps its text.
        if (saving && addAnother == addsAnother)
            ringIn(button, Qt::white);
        connect(button, &QPushButton::clicked, c, [c, addAnother] { platform::detach(c, c->save(addAnother)); });
        return button;
    };
    // An edited employee gets a single button, as adding another one makes no sense there.
    if (c->isEditing()) {
        //: A text of the add employee page.
        innerLayout->addWidget(filled(tr("حفظ التغييرات"), u"saveChangesButton"_s, false));
        return;
    }
    // The doubled ampersand shows as one; a single one would be read by Qt as a shortcut mark and
    // vanish from the text.
    QPushButton *again = filled(tr("حفظ && اضافة اخر"), u"saveAndAddAnotherButton"_s, true);
    //: A button of the add employee page.
    auto *save = new QPushButton(tr("حفظ"));
    save->setObjectName(u"saveButton"_s);
    save->setEnabled(!saving);
    save->setMinimumHeight(px(50));
    save->setCursor(Qt::PointingHandCursor);
    setActionFont(save);
    // The outlined style takes one colour for border and text, so the paler look during a save is
    // chosen here.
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
