/*
 * Builds the part of the permissions page that edits pay and attendance terms, or a notice in its
 * place when the controller says the section is hidden. Controller values reach the widgets in two
 * ways: a get() inside a LiveSection makes that region rebuild when the value changes, while a
 * peek() reads it once and a connection to changed updates the existing widget. User input goes
 * back through callbacks that set the controller's observables, or through fields given the
 * observable itself. The outer region must confirm that the controller exists before it builds the
 * card, because the card uses it directly.
 */
#include "view/employees/employee_account_permissions_page.h"

#include "controller/employees/employee_account_permissions_controller.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "view/branches/segment_chip.h"
#include "view/employees/employee_account_permissions_parts.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/branch_ticks.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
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

// The parent must not be null, since its device pixel ratio is passed on for rendering the
// picture. The label is fixed to side by side, so a layout cannot stretch it.
QLabel *icon(const QString &name, const QColor &colour, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, colour, side, parent->devicePixelRatioF()));
    label->setFixedSize(side, side);
    return label;
}

// The blue notice of the page.
QWidget *infoBanner(const QString &message, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"permissionsInfoBanner"_s);
    kit::paintCard(box, {AppColors::selectedBackground(), AppColors::blueBorder(), px(12), 1});
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(12), px(12), px(12), px(12));
    row->setSpacing(px(10));
    // Top alignment keeps the icon beside the first line when the message wraps; the text's
    // stretch of 1 gives it the remaining width.
    row->addWidget(icon(u"info"_s, AppColors::primary(), px(20), box), 0, Qt::AlignTop);
    row->addWidget(text(message, 13, AppColors::appBarTitle(), false, box), 1);
    return box;
}

// The time is formatted once, so a tile does not follow later changes; the section that owns it
// builds a new tile instead.
QWidget *timeTile(
    const QString &label, const QTime &time, const QString &name, std::function<void()> onTap, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    tile->setObjectName(name);
    tile->setCursor(Qt::PointingHandCursor);
    kit::paintCard(tile, {AppColors::surface(), AuthInputField::fieldBorder(), px(12), 1});
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(px(12), px(10), px(12), px(10));
    column->setSpacing(px(4));
    column->addWidget(note(label, tile));
    MyText *value = text(AppTimeFormat::time12hFromTimeOfDay(time), 15, AppColors::appBarTitle(), true, tile);
    // The value label's name derives from the tile's: "arrivalTile" gives "arrivalTileText".
    value->setObjectName(name + u"Text"_s);
    column->addWidget(value);
    // With the tile as context, the connection and the moved callback go away when a rebuild
    // deletes the tile.
    QObject::connect(tile, &TapTile::tapped, tile, std::move(onTap));
    return tile;
}

} // namespace

// The section is returned without a parent, so the caller has to place it in the page's widget
// tree. Its builder captures this and must not run after the page is gone.
QWidget *EmployeeAccountPermissionsPage::_financeRegion()
{
    const QPointer<Ctl> ctl = _ctl;
    return new LiveSection([this, ctl](QWidget *content) {
        auto *inner = new QVBoxLayout(content);
        inner->setContentsMargins(0, 0, 0, 0);
        // Without a controller the region stays empty. The three reads that follow discard their
        // results: they are there to subscribe the region, so that a change to any of these values
        // makes it ask showFinanceSection() again.
        if (!ctl)
            return;
        (void)ctl->isBranchAdminAccount.get();
        (void)ctl->attendanceEnabled.get();
        (void)ctl->tasksEnabled.get();
        if (!ctl->showFinanceSection()) {
            inner->addWidget(infoBanner(
                //: Stays Arabic in the Kurdish interface too.
                tr("بيانات الحضور والخصومات والمالية محفوظة حتى عند إيقاف الحضور أو المهام."), content));
            return;
        }
        inner->addWidget(_financeCard());
    });
}

// Requires a live _ctl. It runs inside the region's builder, so values are read with peek(): a
// get() here would subscribe the whole region, and flipping one switch would rebuild every field
// and lose the focus.
QWidget *EmployeeAccountPermissionsPage::_financeCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"financeCard"_s, &column);
    const QPointer<Ctl> ctl = _ctl;
    //: A heading of the employee account permissions page.
    column->addWidget(heading(tr("المالية والحضور"), card));
    auto *salaryType = segment(
        //: A text of the employee account permissions page.
        u"salaryTypeSegment"_s, tr("شهري"),
        //: The side of the salary type switch of the employee's permissions page for a daily wage.
        tr("يومي"), _ctl->isMonthlySalary.peek(),
        [ctl](bool monthly) {
            if (ctl)
                ctl->isMonthlySalary.set(monthly);
        },
        card);
    // Keeps both halves in step when the value changes from elsewhere. The lookups rely on
    // segment() naming its chips with the suffixes First and Second, so a renamed segment needs
    // the same change here. Monthly true selects the first chip and clears the second.
    connect(&_ctl->isMonthlySalary, &platform::ObservableBase::changed, salaryType, [ctl, salaryType] {
        salaryType->findChild<SegmentChip *>(u"salaryTypeSegmentFirst"_s)->setSelected(ctl->isMonthlySalary.peek());
        salaryType->findChild<SegmentChip *>(u"salaryTypeSegmentSecond"_s)->setSelected(!ctl->isMonthlySalary.peek());
    });
    column->addWidget(salaryType);
    AuthInputField::Options amount;
    amount.keyboardType = Qt::ImhFormattedNumbersOnly;
    amount.groupsThousands = true;
    amount.prefix = prefixIcon(u"credit_card"_s, card);
    auto *salary = new AuthInputField(_ctl->salaryField, tr("مقدار الراتب الشهري"), amount, card);
    salary->setObjectName(u"permissionsSalary"_s);
    column->addWidget(salary);
    // This row has its own section, so switching the hours mode or picking a time replaces just
    // the row and leaves the salary field untouched.
    column->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *row = new QHBoxLayout(content);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(px(12));
            if (!ctl)
                return;
            // Flexible hours replace both tiles with the note. The early return also means arrival
            // and departure are not read, so in this mode they do not trigger a rebuild.
            if (ctl->flexibleWorkHours.get()) {
                MyText *flexNote = note(
                    tr("مع مرونة الساعات لا يُحدد وقت حضور وانصراف للموظف؛ يكفي إدخال عدد ساعات الدوام المطلوبة."),
                    content);
                flexNote->setObjectName(u"flexibleNote"_s);
                row->addWidget(flexNote, 1);
                return;
            }
            row->addWidget(timeTile(
                               //: A text of the employee account permissions page.
                               tr("وقت الوصول"), ctl->arrival.get(), u"arrivalTile"_s,
                               [ctl] {
                                   // The pick runs detached, so the tap returns at once. A new
                                   // value in ctl->arrival then rebuilds this row with a fresh
                                   // tile; departure works the same way.
                                   if (ctl)
                                       platform::detach(ctl, ctl->pickArrival());
                               },
                               content),
                1);
            row->addWidget(timeTile(
                               //: A text of the employee account permissions page.
                               tr("وقت المغادرة"), ctl->departure.get(), u"departureTile"_s,
                               [ctl] {
                                   if (ctl)
                                       platform::detach(ctl, ctl->pickDeparture());
                               },
                               content),
                1);
        },
        card));
    // Each entry holds a pointer to the controller's own observable, so the input made in the loop
    // works on that field and not on a copy. The order here is the order on screen.
    const QList<std::tuple<QString, platform::Observable<QString> *, QString>> numbers {
        {tr("خصم التأخير بالدقيقة (حضور)"), &_ctl->checkInDeductionField, u"checkInDeduction"_s},
        {tr("خصم المغادرة بالدقيقة (انصراف)"), &_ctl->checkOutDeductionField, u"checkOutDeduction"_s},
        {tr("التأخر المسموح (دقيقة)"), &_ctl->allowedLateMinutesField, u"allowedLate"_s},
        {tr("الانصراف المبكر المسموح (دقيقة)"), &_ctl->allowedEarlyCheckoutMinutesField, u"allowedEarly"_s}};
    for (const auto &[label, field, name] : numbers) {
        column->addWidget(fieldLabel(label, card));
        AuthInputField::Options number;
        number.keyboardType = Qt::ImhFormattedNumbersOnly;
        auto *input = new AuthInputField(*field, u"0"_s, number, card);
        input->setObjectName(name);
        column->addWidget(input);
    }
    column->addWidget(toggleRow(
        u"fullDayAbsenceSwitch"_s, tr("خصم الغياب الكامل (راتب اليوم)"), {}, _ctl->fullDayAbsenceDeduction.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->fullDayAbsenceDeduction.set(on);
        },
        card));
    column->addWidget(toggleRow(
        u"flexibleHoursSwitch"_s, tr("دوام بمرونة الساعات"),
        tr("عند التفعيل لا تحدد وقت حضور/انصراف ثابت؛ أدخل عدد ساعات الدوام المطلوبة يومياً. الخصم يكون على نقص الساعات "
           "فقط عند الانصراف."),
        _ctl->flexibleWorkHours.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->flexibleWorkHours.set(on);
        },
        card));
    // The hours block is created in both modes and merely hidden when unused, so its input
    // survives switching back and forth.
    auto *hours = new QWidget(card);
    auto *hoursColumn = new QVBoxLayout(hours);
    hoursColumn->setContentsMargins(0, 0, 0, 0);
    hoursColumn->addWidget(fieldLabel(tr("عدد ساعات الدوام"), hours));
    AuthInputField::Options decimal;
    decimal.keyboardType = Qt::ImhFormattedNumbersOnly;
    //: A text of the employee account permissions page.
    auto *hoursField = new AuthInputField(_ctl->flexibleRequiredHoursField, tr("مثال: 8"), decimal, hours);
    hoursField->setObjectName(u"flexibleHours"_s);
    hoursColumn->addWidget(hoursField);
    hours->setVisible(_ctl->flexibleWorkHours.peek());
    // Using hours as context ends the connection with the card, which matters because the region
    // can build the card many times during the controller's life.
    connect(&_ctl->flexibleWorkHours, &platform::ObservableBase::changed, hours,
        [ctl, hours] { hours->setVisible(ctl->flexibleWorkHours.peek()); });
    column->addWidget(hours);
    return card;
}

} // namespace corvantile
