/*
 * Builds the cards that decide how an account signs in: the account type choice, three cards for a
 * branch admin and one for an employee. Input fields are bound directly to the controller's field
 * objects, while switches, chips and branch ticks report through callbacks. Starting values of
 * switches and chips are read once with peek(); the email availability line and the branch list
 * sit in live sections and read with get(), so they follow the controller. The callbacks hold a
 * guarded controller pointer and do nothing once it is null.
 */
#include "view/employees/employee_account_permissions_page.h"

#include "controller/branches/branch_admins_controller.h"
#include "controller/employees/employee_account_permissions_controller.h"
#include "utils/app_colors.h"
#include "view/employees/employee_account_permissions_parts.h"
#include "widget/auth_input_field.h"
#include "widget/branch_ticks.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
using account_permissions::fieldLabel;
using account_permissions::heading;
using account_permissions::note;
using account_permissions::prefixIcon;
using account_permissions::sectionCard;
using account_permissions::segment;
using account_permissions::text;
using account_permissions::toggleRow;

namespace {

using Ctl = EmployeeAccountPermissionsController;

// The height is one raw pixel, not passed through px(), so the line stays a hairline at any design
// scale.
QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    kit::paintCard(line, {AuthInputField::fieldBorder(), QColor(), 0, 0});
    return line;
}

} // namespace

// Returns the card without a parent; the caller takes it over by placing it in a layout.
QWidget *EmployeeAccountPermissionsPage::_accountTypeCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"accountTypeCard"_s, &column);
    const QPointer<Ctl> ctl = _ctl;
    column->addWidget(heading(
        //: A heading of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("نوع الحساب"), card));
    // The first chip means employee while the controller stores the opposite, hence the two
    // negations. With isBranchAdminAccount true the second chip starts selected, and tapping the
    // first passes true to the callback, which calls setAccountType(false).
    column->addWidget(segment(
        u"accountTypeSegment"_s,
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("موظف"),
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مدير فرع"), !_ctl->isBranchAdminAccount.peek(),
        [ctl](bool employee) {
            if (ctl)
                ctl->setAccountType(!employee);
        },
        card));
    column->addWidget(note(
        //: Stays Arabic in the Kurdish interface too.
        tr("نفس الحساب — تتغير الصلاحيات وطريقة تسجيل الدخول فقط. سجل الحضور والخصومات يبقى محفوظاً."), card));
    return card;
}

// Returns the cards in display order, none of them with a parent yet, so the caller must adopt the
// whole list.
QList<QWidget *> EmployeeAccountPermissionsPage::_adminSignInCards()
{
    const QPointer<Ctl> ctl = _ctl;
    QVBoxLayout *first = nullptr;
    QWidget *login = sectionCard(u"adminLoginCard"_s, &first);
    //: A label of the employee account permissions page.
    first->addWidget(fieldLabel(tr("البريد الإلكتروني"), login));
    AuthInputField::Options mail;
    // A hint for input methods such as on-screen keyboards. It does not check that the text is a
    // valid address.
    mail.keyboardType = Qt::ImhEmailCharactersOnly;
    mail.prefix = prefixIcon(u"mail"_s, login);
    auto *email = new AuthInputField(_ctl->emailField, u"manager@company.com"_s, mail, login);
    email->setObjectName(u"permissionsEmail"_s);
    first->addWidget(email);
    // Shows the state of the address check below the field. It is a section of its own so that a
    // new result redraws this line and leaves the input field alone.
    first->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *row = new QHBoxLayout(content);
            row->setContentsMargins(0, 0, 0, 0);
            if (!ctl)
                return;
            // Three states: no value means there is no result, true means the address is free,
            // false means it is taken.
            const std::optional<bool> available = ctl->emailAvailable.get();
            const bool checking = ctl->checkingEmail.get();
            // Tests whether a result exists, not whether it is true, so a taken address shows the
            // line as well. With neither a result nor a running check the line is hidden.
            content->setVisible(available || checking);
            //: A text of the employee account permissions page.
            const QString shown = available ? (*available ? tr("متاح") : tr("غير متاح (مستخدم مسبقاً)")) : u"..."_s;
            // The presence test has to come first, as dereferencing an empty optional is
            // undefined. A result that is present is shown even while checking is true; the dots
            // stand in when there is none.
            const bool green = available && *available;
            MyText *line = text(shown, 12.5, green ? AppColors::success() : AppColors::errorText(), true, content);
            line->setObjectName(u"emailAvailability"_s);
            row->addWidget(line);
            row->addStretch(1);
        },
        login));
    first->addWidget(fieldLabel(tr("كلمة مرور جديدة (اختياري)"), login));
    AuthInputField::Options secret;
    secret.obscure = true;
    secret.prefix = prefixIcon(u"lock"_s, login);
    auto *password = new AuthInputField(_ctl->passwordField, u"••••••••"_s, secret, login);
    password->setObjectName(u"permissionsPassword"_s);
    first->addWidget(password);

    QVBoxLayout *second = nullptr;
    QWidget *branches = sectionCard(u"adminBranchesCard"_s, &second);
    second->addWidget(heading(tr("الفروع المسموح بها"), branches));
    second->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            inner->setSpacing(px(2));
            // Either pointer may be null here. Both cases end in an empty list and so in the same
            // note as an account without branches to offer.
            BranchAdminsController *list = ctl ? ctl->branchAdmins() : nullptr;
            const QList<BranchItem> all = list ? list->branches.get() : QList<BranchItem>();
            if (all.isEmpty()) {
                MyText *none = note(tr("لا توجد فروع."), content);
                none->setObjectName(u"permissionsNoBranches"_s);
                inner->addWidget(none);
                return;
            }
            // The controller needs no further test: a null one would have given an empty branch
            // list and returned above.
            const QStringList &selected = ctl->selectedBranchIds.get();
            // The branch id and the new tick state go straight to the controller. Reading
            // selectedBranchIds with get() above makes the section follow the selection that
            // results.
            addBranchTicks(
                inner, all, selected, u"permissionsBranch_"_s,
                [ctl](const QString &id, bool on) {
                    if (ctl)
                        ctl->toggleBranch(id, on);
                },
                content);
        },
        branches));

    QVBoxLayout *third = nullptr;
    QWidget *switches = sectionCard(u"adminSwitchesCard"_s, &third);
    // Data flows one way from here on: the switch writes to the observable, but this row does not
    // listen for changes made elsewhere. The same holds for the tasks switch.
    third->addWidget(toggleRow(
        u"attendanceSwitch"_s,
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("حضور وانصراف"),
        //: Stays Arabic in the Kurdish interface too.
        tr("عند التفعيل يظهر سجل الحضور والخصومات. عند الإيقاف تبقى البيانات محفوظة."), _ctl->attendanceEnabled.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->attendanceEnabled.set(on);
        },
        switches));
    third->addWidget(divider(switches));
    third->addWidget(toggleRow(
        u"tasksSwitch"_s,
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("المهام"),
        //: Stays Arabic in the Kurdish interface too.
        tr("عند التفعيل يمكن إسناد مهام لمدير الفرع."), _ctl->tasksEnabled.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->tasksEnabled.set(on);
        },
        switches));
    // The order of this list is the order in which the cards were built: sign-in, branches,
    // switches.
    return {login, branches, switches};
}

// Counterpart of _adminSignInCards() for a plain employee, who signs in with a number instead of
// an email address. It offers no password field, and the card is again returned without a parent.
QWidget *EmployeeAccountPermissionsPage::_employeeSignInCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"employeeLoginCard"_s, &column);
    // Used twice, as the caption above the field and as the hint inside it, so both stay the same
    // in every translation.
    const QString label = tr("ادخل معرف الموظف (مثل EMP123)");
    column->addWidget(fieldLabel(label, card));
    AuthInputField::Options badge;
    badge.prefix = prefixIcon(u"badge"_s, card);
    auto *number = new AuthInputField(_ctl->employeeNumberField, label, badge, card);
    number->setObjectName(u"permissionsEmployeeNumber"_s);
    column->addWidget(number);
    column->addWidget(note(
        //: Stays Arabic in the Kurdish interface too.
        tr("تسجيل الدخول بمعرف الموظف وكلمة المرور."), card));
    return card;
}

} // namespace corvantile
