/*
 * Draws a shortcut row of icon box, label and chevron, and runs a stored action when the left
 * button is released on it. The look and the parts come from the shared help card helpers, while
 * the tap is handled by the tile itself.
 */
#include "view/account/top_nav_tile.h"

#include "utils/app_colors.h"
#include "view/account/help_card_look.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;

TopNavTile::TopNavTile(const QString &label, const QString &icon, const QColor &tint, const QColor &iconColour,
    std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    setObjectName(u"topNavTile"_s);
    setCursor(Qt::PointingHandCursor);
    helpcard::applyLook(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(12), pxHeight(12), px(12), pxHeight(12));
    row->setSpacing(px(12));
    row->addWidget(helpcard::iconBox(icon, tint, iconColour, 42, 22, this));
    MyText *text = helpcard::text(label, 15, AppColors::titleText(), QFont::Bold, this);
    text->setObjectName(u"topNavTileLabel"_s);
    // The stretch of 1 gives the label all spare width, which pushes the chevron to the far end.
    row->addWidget(text, 1, Qt::AlignVCenter);
    row->addWidget(helpcard::icon(u"chevron_left"_s, AppColors::primary(), 20, this));
}

TopNavTile::~TopNavTile() = default;

void TopNavTile::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // After a drag the release can land outside the tile, and the rect test then drops the tap.
    // The action runs last, so no member is touched after it, and an empty action is skipped.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

} // namespace corvantile

#include "moc_top_nav_tile.cpp"
