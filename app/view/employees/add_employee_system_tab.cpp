/*
 * Builds the system tab of the employee form: the employee type, the work schedule, the allowed
 * minutes, the automatic fingerprint block and the sign-in row. Blocks that depend on controller
 * state are builders given to section(); a builder subscribes to a value by reading it with get(),
 * so it must read whatever can change its result before it returns early. Handlers write to the
 * controller, and the widgets are then made anew from its state. Texts being typed are held by
 * observables, which lets a builder replace a field without holding the text itself.
 */
#include "view/employees/add_employee_page.h"

#include "utils/app_colors.h"
#include "view/employees/add_employee_form_parts.h"
#include "view/employees/desktop_form_row.h"
#include "view/employees/employee_bulk_apply_marks.h"
#include "view/employees/employee_working_weekdays_picker.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace marks = employee_bulk_apply_marks;
using Field = EmployeeBulkApplyField;
using add_employee_form::card;
using add_employee_form::column;
using add_employee_form::fieldLabel;
using add_employee_form::glyph;
using add_employee_form::labelled;
using add_employee_form::note;
using add_employee_form::section;
using add_employee_form::textStyle;
using add_employee_form::timeFieldTile;

// The third tab: the login details with the work schedule; its automatic fingerprint section is apart.
QWidget *AddEmployeePage::_systemTab(QWidget *parent)
{
    AddEmployeeController *c = &_c();
    auto *box = card(u"systemSection"_s, parent);
    auto *layout = column(box, 18, 10);
    layout->addWidget(section([this](QWidget *content) { _buildEmployeeType(content); }, box));
    layout->addWidget(section([this](QWidget *content) { _buildSchedule(content); }, box));
    // Makes one of the two allowed-minutes fields, bound to its observable and carrying the
    // bulk-apply mark of the given field.
    const auto minutes = [c](platform::Observable<QString> &value, Field field, const QString &name) {
        AuthInputField::Options options;
        options.keyboardType = Qt::ImhDigitsOnly;
        options.suffix = marks::fieldSuffix(c, field, nullptr, nullptr);
        //: A text of the add employee page.
        auto *input = new AuthInputField(value, tr("مثال: 10"), options);
        input->setProperty("formField", name);
        return input;
    };
    // The note describes a grace period: with 10 allowed minutes, an arrival 12 minutes late would
    // be charged from minute 11, so for 2 minutes.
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

// The state line and the switch are both set from one read of isDelegate, so they cannot disagree
// within a build. A toggle writes the value, and this builder runs again to change the line.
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
    // Set before the signal is connected, so that showing the present state is not written back as
    // a change by the user.
    toggle->setChecked(delegate);
    // With the controller as the context object, Qt drops the connection if the controller is
    // destroyed before the switch.
    connect(toggle, &ToggleSwitch::toggled, c, [c](bool on) { c->isDelegate.set(on); });
    row->addWidget(toggle);
    layout->addWidget(box);
}

// Has three results: nothing if showWorkScheduleFields() declines, two time tiles for fixed hours,
// or a note in their place for flexible hours. The weekday picker follows in the last two cases.
void AddEmployeePage::_buildSchedule(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 0, 10);
    // Read every input of the two getters so that the block follows each of them.
    (void)c->isDelegate.get();
    (void)c->hasOwnWorkTimes.get();
    // The reads above discard their values because calling get() is what subscribes this block.
    // They stand before the early return; after it, a hidden schedule would miss the change that
    // should bring it back.
    const bool flexible = c->flexibleWorkHours.get();
    if (!c->showWorkScheduleFields())
        return;
    // The tiles take their text from arrivalTimeLabel() and departureTimeLabel(), so workStart and
    // workEnd are read here to have a newly picked time rebuild them. Flexible hours show no times
    // and need neither read.
    if (!flexible) {
        (void)c->workStart.get();
        (void)c->workEnd.get();
        //: A label of the add employee page.
        layout->addWidget(fieldLabel(tr("وقت الدوام"), content));
        auto *times = new QWidget;
        auto *row = new QHBoxLayout(times);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(px(10));
        // The picker's result is not awaited in the tap handler: pickArrival() goes to detach(),
        // and the tile changes when the new time reaches workStart.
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
        // Arrival and departure count as one bulk-apply field, workTimes, so the widget that holds
        // both tiles is wrapped once instead of marking them one by one.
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
    // The picker is given the toggles as they are now and reports a change as a row with its new
    // state. The controller applies it, and the get() here makes the block follow the list.
    auto *picker = new EmployeeWorkingWeekdaysPicker(
        c->weekdayToggles.get(), [c](int row, bool on) { c->toggleWeekday(row, on); });
    picker->setObjectName(u"workingWeekdaysPicker"_s);
    layout->addWidget(marks::fieldWrap(c, Field::workingWeekdays, picker, content));
}

// Puts the employee number and the password into two columns. Both are created without a parent
// because DesktopFormRow adopts them.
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
    // The fill and border belong to employeeIdBox; a background of the field's own would cover the
    // grey.
    number->setStyleSheet(u"background: transparent;"_s);
    greyRow->addWidget(number);
    idLayout->addWidget(grey);
    // The availability line is a section of its own, so that a check starting or ending rebuilds
    // this line alone and leaves the number field, with its focus and cursor, in place.
    idLayout->addWidget(section([this](QWidget *content) { _buildAvailability(content); }, idColumn));

    auto *passwordColumn = new QWidget;
    auto *passwordLayout = column(passwordColumn, 0, 6);
    // Read once while the row is made: the label and the extra note are settled here and do not
    // change with the password section below.
    const bool editing = c->isEditing();
    //: The label of the password field of the new employee form's sign-in tab.
    const QString passwordText = tr("كلمة المرور");
    auto *label = fieldLabel(editing ? tr("كلمة المرور (جديدة — اختياري)") : passwordText, passwordColumn);
    label->setObjectName(u"passwordLabel"_s);
    passwordLayout->addWidget(label);
    // When editing, an empty password means that the current one is kept, which the user has to be
    // told; a new employee gets no such note.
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

// Leaves content empty when no check is running and there is no message. A running check takes
// precedence over the message, so a text left from an earlier check is not shown meanwhile.
void AddEmployeePage::_buildAvailability(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(6));
    // The three observables are read before the early return, so the empty line is still
    // subscribed and appears once one of them changes.
    const bool checking = c->isCheckingEmployeeNumber.get();
    const QString message = c->employeeNumberMessage.get();
    const std::optional<bool> available = c->employeeNumberAvailable.get();
    if (!checking && message.isEmpty())
        return;
    // An unset value means that the outcome is unknown and gives the muted colour; true and false
    // give success and error. The ring and the text share the colour, so during a check it follows
    // whatever result is still stored.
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

// Runs again when obscurePassword changes, since hiding is an option given to the field when it is
// created. The new field is bound to the same passwordField and so shows the same text.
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
    // The icon shows what a click will do: an eye while the text is hidden, a crossed one while it
    // is visible. The device pixel ratio keeps it sharp on dense screens.
    eye->setIcon(
        QIcon(assetIcon(hidden ? u"eye"_s : u"eye_off"_s, AppColors::bodyText(), px(18), devicePixelRatioF())));
    eye->setIconSize(QSize(px(18), px(18)));
    // Flips the value found at the time of the click, using peek() because a handler has nothing
    // to subscribe.
    connect(eye, &QToolButton::clicked, c, [c] { c->obscurePassword.set(!c->obscurePassword.peek()); });
    options.suffix = eye;
    auto *field = new AuthInputField(
        c->passwordField, c->isEditing() ? tr("كلمة مرور جديدة (اختياري)") : tr("اضف كلمة مرور"), options, content);
    field->setProperty("formField", u"passwordField"_s);
    layout->addWidget(field);
}

} // namespace corvantile
