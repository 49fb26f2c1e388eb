/*
 * Lays out one section of the policy as a column: a heading row with number and title, then the
 * body, then the bullets. The constructor does all the work and the block has no way to update, so
 * a changed section needs a new block.
 */
#include "view/account/policy_section_block.h"

#include "model/account/policy_section.h"
#include "utils/app_colors.h"
#include "view/account/bullet_tile.h"
#include "view/account/help_card_look.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;

PolicySectionBlock::PolicySectionBlock(const PolicySection &section, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"policySection"_s);
    helpcard::applyLook(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(14), pxHeight(12), px(14), pxHeight(12));
    column->setSpacing(pxHeight(8));
    auto *heading = new QHBoxLayout;
    heading->setSpacing(px(8));
    MyText *number = helpcard::text(section.number, 22, AppColors::primary(), QFont::Black, this);
    number->setObjectName(u"policySectionNumber"_s);
    heading->addWidget(number, 0, Qt::AlignVCenter);
    MyText *title = helpcard::text(section.title, 15, AppColors::titleText(), QFont::Bold, this);
    title->setObjectName(u"policySectionTitle"_s);
    // The title alone gets the stretch, so the number keeps its own width and a long title uses
    // the rest of the row.
    heading->addWidget(title, 1, Qt::AlignVCenter);
    column->addLayout(heading);
    // An empty body adds no widget; an empty one would still take up the column's spacing between
    // heading and bullets.
    if (!section.body.isEmpty()) {
        MyText::Style style;
        style.color = AppColors::secondaryText();
        style.height = 1.55;
        auto *body = new MyText(section.body, 13, style, this);
        body->setObjectName(u"policySectionBody"_s);
        column->addWidget(body);
    }
    for (const QString &bullet : section.bullets)
        column->addWidget(new BulletTile(bullet, this));
}

PolicySectionBlock::~PolicySectionBlock() = default;

} // namespace corvantile

#include "moc_policy_section_block.cpp"
