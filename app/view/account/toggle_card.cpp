/*
 * Lays out a title and description beside a switch and reports the user's flips to a callback. The
 * switch is the single source of change: a tap on the rest of the card is turned into a click on
 * it, so both ways pass the same enabled check and reach the callback through one connection. The
 * card keeps no copy of the value.
 */
#include "view/account/toggle_card.h"

#include "utils/app_colors.h"
#include "view/account/help_card_look.h"
#include "widget/my_text.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;

ToggleCard::ToggleCard(const QString &title, const QString &description, bool value, bool enabled,
    std::function<void(bool)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _switch(new ToggleSwitch(this))
{
    setObjectName(u"toggleCard"_s);
    helpcard::applyLook(this, 16);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(14), pxHeight(12), px(14), pxHeight(12));
    row->setSpacing(px(12));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pxHeight(4));
    MyText *titleText = helpcard::text(title, 15, AppColors::titleText(), QFont::Bold, this);
    titleText->setObjectName(u"toggleCardTitle"_s);
    texts->addWidget(titleText);
    MyText *descriptionText = helpcard::text(description, 12, AppColors::bodyText(), QFont::Normal, this);
    descriptionText->setObjectName(u"toggleCardDescription"_s);
    texts->addWidget(descriptionText);
    row->addLayout(texts, 1);
    // The switch has no label of its own, so the title tells a screen reader what it switches.
    _switch->setAccessibleName(title);
    _switch->setToolTip(title);
    _switch->setChecked(value);
    _switch->setEnabled(enabled);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A checkable button sends clicked with its new state, so a card that was off reports true.
    // Unlike toggled, clicked is not sent by setChecked(), so setting the value from code never
    // runs the action. Calling an empty std::function would throw, hence the check.
    connect(_switch, &QAbstractButton::clicked, this, [onChanged = std::move(onChanged)](bool on) {
        if (onChanged)
            onChanged(on);
    });
    row->addWidget(_switch, 0, Qt::AlignVCenter);
}

ToggleCard::~ToggleCard() = default;

void ToggleCard::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A disabled switch ignores click().
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _switch->click();
}

} // namespace corvantile

#include "moc_toggle_card.cpp"
