/*
 * Lays out an icon box and a text label in one row, on a look applied to the tile itself; all of
 * it happens once, in the constructor.
 */
#include "view/account/bullet_tile.h"

#include "utils/app_colors.h"
#include "view/account/help_card_look.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;

BulletTile::BulletTile(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bulletTile"_s);
    helpcard::applyLook(this, 12);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(10), pxHeight(10), px(10), pxHeight(10));
    row->setSpacing(px(10));
    // Added first, the box lands at the right only in a right-to-left layout. Top alignment keeps
    // it at the upper edge when the text beside it is taller.
    row->addWidget(
        helpcard::iconBox(u"shield_check"_s, AppColors::selectedBackground(), AppColors::primary(), 32, 18, this), 0,
        Qt::AlignTop);
    MyText *label = helpcard::text(text, 13, AppColors::secondaryText(), QFont::Bold, this);
    label->setObjectName(u"bulletText"_s);
    row->addWidget(label, 1, Qt::AlignVCenter);
}

BulletTile::~BulletTile() = default;

} // namespace corvantile

#include "moc_bullet_tile.cpp"
