/*
 * Builds the card for one attendance day from a plain data struct, all of it in the constructor.
 * The upper row holds the day, its status, the total and, when the data allows corrections, a menu
 * button; the lower row holds two equal time blocks made by one helper. The card doesn't update
 * itself afterwards, so a changed day needs a new card. User actions leave through the two
 * callbacks, with the day's date added on the way.
 */
#include "view/attendance/employee_attendance_day_record_card.h"

#include "utils/app_colors.h"
#include "view/attendance/manager_attendance_actions.h"
#include "widget/icon_label.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::EmployeeAttendanceDayRecordCard

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QColor kGrey = AppColors::grayMuted();

// An argument left out is handed on as an empty optional, so this helper sets no colour, weight or
// alignment of its own.
MyTextStyle styled(
    std::optional<QColor> color, std::optional<QFont::Weight> weight = {}, std::optional<Qt::Alignment> align = {})
{
    MyTextStyle style;
    style.color = color;
    style.fontWeight = weight;
    style.textAlign = align;
    return style;
}

// The value text is named after the block: checkInBlock gives checkInBlockValue. The accent
// colours the icon alone; the title stays grey and the value gets no colour here.
QWidget *timeBlock(const QString &name, const QString &icon, const QString &title, const QString &value,
    const QColor &accent, QWidget *parent)
{
    auto *block = new QFrame(parent);
    block->setObjectName(name);
    kit::paintCard(block, {AppColors::pageBackground(), AppColors::sectionDivider(), platform::pxRadius(10), 1});
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(platform::px(10), platform::px(8), platform::px(10), platform::px(8));
    column->setSpacing(platform::px(4));
    auto *head = new QHBoxLayout;
    head->setSpacing(platform::px(6));
    head->addWidget(iconLabel(icon, accent, platform::px(14), block));
    head->addWidget(new MyText(title, 11, styled(kGrey), block), 1);
    column->addLayout(head);
    auto *valueText = new MyText(value, 13, styled({}, QFont::Bold), block);
    valueText->setObjectName(name + u"Value"_s);
    column->addWidget(valueText);
    return block;
}

} // namespace

EmployeeAttendanceDayRecordCard::EmployeeAttendanceDayRecordCard(Data card, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"dayRecordCard"_s);
    kit::paintCard(this, {AppColors::surface(), AppColors::cardBorder(), platform::pxRadius(14), 1});
    setLayoutDirection(Qt::RightToLeft);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(platform::px(14), platform::px(12), platform::px(14), platform::px(12));
    column->setSpacing(platform::px(10));

    auto *top = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(platform::px(2));
    auto *day = new MyText(card.dayLabel, 13, styled({}, QFont::Bold), this);
    day->setObjectName(u"dayLabel"_s);
    auto *status = new MyText(card.statusText, 12, styled(card.statusColor), this);
    status->setObjectName(u"dayStatus"_s);
    titles->addWidget(day);
    titles->addWidget(status);
    top->addLayout(titles, 1);
    // The total is worked out from the two displayed time texts, with noTotalText handed along as
    // the wording for a day without a total.
    auto *total = new MyText(attendanceDayTotalLabel(card.checkInText, card.checkOutText, card.noTotalText), 11,
        styled(kGrey, {}, Qt::AlignLeft), this);
    total->setObjectName(u"dayTotal"_s);
    top->addWidget(total);
    // All three parts are needed: the context tells the menu about the day, and an empty
    // std::function would throw when called. With one of them missing the card is read-only.
    if (card.managerContext && card.onAdd && card.onCancel) {
        // The date and callbacks are copied into the lambdas because the card data is a
        // constructor parameter and is gone by the time the menu is used. The menu knows the type
        // and time; the lambdas put the date in front.
        const QString dayYmd = card.managerContext->dayYmd;
        AddCallback onAdd = card.onAdd;
        CancelCallback onCancel = card.onCancel;
        top->addWidget(managerAttendanceDayMenuButton(
            card.busyKey, *card.managerContext,
            [dayYmd, onAdd](const QString &type, const QString &time) { onAdd(dayYmd, type, time); },
            [dayYmd, onCancel](const QString &type) { onCancel(dayYmd, type); }, this));
    }
    column->addLayout(top);

    auto *times = new QHBoxLayout;
    times->setSpacing(platform::px(10));
    times->addWidget(
        timeBlock(u"checkInBlock"_s, u"login"_s, card.checkInTitle, card.checkInText, AppColors::success(), this), 1);
    // The check-out icon takes the day's status colour, while the check-in icon is the success
    // colour whatever the status.
    times->addWidget(
        timeBlock(u"checkOutBlock"_s, u"logout"_s, card.checkOutTitle, card.checkOutText, card.statusColor, this), 1);
    column->addLayout(times);
}

EmployeeAttendanceDayRecordCard::~EmployeeAttendanceDayRecordCard() = default;

} // namespace corvantile

#include "moc_employee_attendance_day_record_card.cpp"
