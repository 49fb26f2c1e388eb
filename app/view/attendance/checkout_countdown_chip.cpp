/*
 * Draws a small card that tells an employee how a pending check-out stands. Each build reads two
 * values from the home controller, the due flag and the remaining-time label, and picks one of
 * three looks from them. The flag is tested first, so a label that still holds a time is ignored
 * once the check-out is due. The chip keeps no state of its own beyond a guarded pointer to the
 * controller.
 */
#include "view/attendance/checkout_countdown_chip.h"

#include "controller/branch/employee_home_controller.h"
#include "utils/app_colors.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

MyText *chipText(const QString &text, double size, const QColor &colour, QFont::Weight weight, QWidget *parent)
{
    // One line with an ellipsis keeps a long translation or time from making the chip taller.
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.maxLines = 1;
    style.overflow = MyText::Overflow::Ellipsis;
    return new MyText(text, size, style, parent);
}

} // namespace

CheckoutCountdownChip::CheckoutCountdownChip(EmployeeHomeController *controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{
    setObjectName(u"checkoutCountdownChip"_s);
    setMaximumWidth(px(260));
    // Maximum makes the size hint the upper limit, so a surrounding layout doesn't stretch the
    // chip; the width limit above caps that hint as well.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

CheckoutCountdownChip::~CheckoutCountdownChip() = default;

void CheckoutCountdownChip::build(QWidget *content)
{
    // The QPointer turns null when the controller is destroyed, and the chip then stays empty.
    if (!_controller)
        return;
    const bool due = _controller->checkoutDue.get();
    const QString remaining = _controller->checkoutRemainingLabel.get();
    auto *outer = new QHBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *chip = new QWidget(content);
    // The object name follows the state, so the due card and the waiting card can be told apart
    // from outside.
    chip->setObjectName(due ? u"checkoutDueChip"_s : u"checkoutRemainingChip"_s);
    kit::paintCard(chip,
        {due ? AppColors::greenSoft() : AppColors::selectedBackground(),
            due ? AppColors::greenBorder() : AppColors::blueBorder(), px(14), 1});
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(px(12), px(6), px(12), px(6));
    row->setSpacing(px(6));
    if (due) {
        MyText *text = chipText(tr("حان وقت الانصراف"), 14, AppColors::greenText(), QFont::Bold, chip);
        text->setObjectName(u"checkoutChipText"_s);
        row->addWidget(text);
    } else if (remaining.isEmpty()) {
        //: A chip of the checkout countdown chip.
        MyText *text = chipText(tr("متبقي…"), 14, AppColors::primary(), QFont::DemiBold, chip);
        text->setObjectName(u"checkoutChipText"_s);
        row->addWidget(text);
    } else {
        //: A chip of the checkout countdown chip.
        MyText *text = chipText(tr("متبقي"), 14, AppColors::primary(), QFont::DemiBold, chip);
        text->setObjectName(u"checkoutChipText"_s);
        row->addWidget(text);
        // The time is a separate, larger text beside the word, so it has its own name and style.
        MyText *value = chipText(remaining, 17, AppColors::titleText(), QFont::Bold, chip);
        value->setObjectName(u"checkoutRemaining"_s);
        row->addWidget(value);
    }
    outer->addWidget(chip);
}

} // namespace corvantile

#include "moc_checkout_countdown_chip.cpp"
