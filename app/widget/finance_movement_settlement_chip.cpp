#include "widget/finance_movement_settlement_chip.h"

#include "widget/asset_picture.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvantile {

using platform::px;

FinanceMovementSettlementChip::FinanceMovementSettlementChip(const FinanceMovement &movement, QWidget *parent)
    : QWidget(parent)
    , _settled(movement.appliedInSalaryPayout())
    , _text(_settled ? QStringLiteral("مُطبَّق في صرف الراتب") : QStringLiteral("لم يُطبَّق في صرف بعد"))
{
    setObjectName(QStringLiteral("settlementChip"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#settlementChip { background: %1; border-radius: %2px; }")
                      .arg(_settled ? QStringLiteral("#E9F4FF") : QStringLiteral("#F2F4F7"))
                      .arg(px(8)));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(8), px(3), px(8), px(3));
    row->setSpacing(px(4));
    const QColor colour = _settled ? QColor(0x1D, 0x4E, 0xD8) : QColor(0x66, 0x70, 0x85);
    if (_settled) {
        auto *icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("settlementIcon"));
        icon->setPixmap(assetIcon(QStringLiteral("check_circle"), colour, px(13), devicePixelRatioF()));
        row->addWidget(icon);
    }
    MyText::Style style;
    style.color = colour;
    style.fontWeight = _settled ? QFont::Bold : QFont::Medium;
    style.maxLines = 1;
    auto *label = new MyText(_text, 10, style, this);
    label->setObjectName(QStringLiteral("settlementText"));
    row->addWidget(label);
}

FinanceMovementSettlementChip::~FinanceMovementSettlementChip() = default;

} // namespace corvantile
