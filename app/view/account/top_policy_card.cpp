/*
 * Draws a static card with a tinted icon box and a bold label, using the shared help card look. It
 * sets up everything in the constructor and handles no taps.
 */
#include "view/account/top_policy_card.h"

#include "utils/app_colors.h"
#include "view/account/help_card_look.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;

TopPolicyCard::TopPolicyCard(const QString &label, const QString &icon, const QColor &iconColour, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"topPolicyCard"_s);
    helpcard::applyLook(this);
    auto *row = new QHBoxLayout(this);
    // Margins go through px() sideways and pxHeight() up and down, so the two axes follow their
    // own design scale.
    row->setContentsMargins(px(12), pxHeight(12), px(12), pxHeight(12));
    row->setSpacing(px(10));
    row->addWidget(helpcard::iconBox(icon, AppColors::selectedBackground(), iconColour, 40, 22, this));
    MyText *text = helpcard::text(label, 14, AppColors::titleText(), QFont::Bold, this);
    text->setObjectName(u"topPolicyCardLabel"_s);
    // The label takes the spare width, so the icon box keeps its place at the start of the row.
    row->addWidget(text, 1, Qt::AlignVCenter);
}

TopPolicyCard::~TopPolicyCard() = default;

} // namespace corvantile

#include "moc_top_policy_card.cpp"
