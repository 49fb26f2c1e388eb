/*
 * Builds a one-line badge that tells whether a salary payout has taken a movement. The constructor
 * reads the movement once, and the flag it keeps picks the text, the fill, the colour, the weight
 * and whether a tick icon comes first. Nothing updates the badge later, so a movement whose state
 * changes needs a new one.
 */
#include "widget/finance_movement_settlement_chip.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>

/* TRANSLATOR corvantile::FinanceMovementSettlementChip

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

// _text is chosen from _settled, so _settled must stay declared before it in the class: members
// are initialised in declaration order.
FinanceMovementSettlementChip::FinanceMovementSettlementChip(const FinanceMovement &movement, QWidget *parent)
    : QWidget(parent)
    , _settled(movement.appliedInSalaryPayout())
    , _text(_settled ? tr("مُطبَّق في صرف الراتب") : tr("لم يُطبَّق في صرف بعد"))
{
    setObjectName(u"settlementChip"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {_settled ? AppColors::primaryTint() : AppColors::grayBackground(), QColor(), px(8), 0});
    // Maximum makes the size hint the upper limit, so a layout cannot stretch the badge across a
    // row.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(8), px(3), px(8), px(3));
    row->setSpacing(px(4));
    const QColor colour = _settled ? AppColors::blueDark() : AppColors::grayText();
    if (_settled) {
        auto *icon = new QLabel(this);
        icon->setObjectName(u"settlementIcon"_s);
        icon->setPixmap(assetIcon(u"check_circle"_s, colour, px(13), devicePixelRatioF()));
        row->addWidget(icon);
    }
    MyText::Style style;
    style.color = colour;
    style.fontWeight = _settled ? QFont::Bold : QFont::Medium;
    style.maxLines = 1;
    auto *label = new MyText(_text, 10, style, this);
    label->setObjectName(u"settlementText"_s);
    row->addWidget(label);
}

FinanceMovementSettlementChip::~FinanceMovementSettlementChip() = default;

} // namespace corvantile

#include "moc_finance_movement_settlement_chip.cpp"
