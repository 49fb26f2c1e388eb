/*
 * Creates the styled parts that the help cards are put together from, so that colours, corners and
 * scaling are set in one place. Sizes are given in design units and converted here, so callers
 * must not scale them first.
 */
#include "view/account/help_card_look.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::helpcard {

using platform::px;
using platform::pxRadius;

void applyLook(QWidget *card, double radius)
{
    // Child widgets inherit this direction unless they set their own, so a card reads from the
    // right in each interface language.
    card->setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(card, {AppColors::surface(), AppColors::subtleBorder(), pxRadius(radius), 1});
}

MyText *text(
    const QString &value, double size, const QColor &colour, QFont::Weight weight, QWidget *parent, int maxLines)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    // With 0 the style's own line settings stay untouched; a positive limit also cuts the overflow
    // with an ellipsis.
    if (maxLines > 0) {
        style.maxLines = maxLines;
        style.overflow = MyText::Overflow::Ellipsis;
    }
    return new MyText(value, size, style, parent);
}

QWidget *iconBox(
    const QString &icon, const QColor &tint, const QColor &iconColour, double side, double iconSize, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"helpIconBox"_s);
    box->setFixedSize(px(side), px(side));
    // The corner is a quarter of the side: a side of 40 gets a radius of 10.
    kit::paintCard(box, {tint, QColor(), pxRadius(side / 4), 0});
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The qualified name is needed because the parameter icon hides the function.
    layout->addWidget(helpcard::icon(icon, iconColour, iconSize, box), 0, Qt::AlignCenter);
    return box;
}

QWidget *icon(const QString &icon, const QColor &colour, double size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // The name follows the asset: chevron_left becomes chevron_leftIcon.
    label->setObjectName(icon + u"Icon"_s);
    label->setPixmap(assetIcon(icon, colour, px(size), label->devicePixelRatioF()));
    label->setFixedSize(px(size), px(size));
    // Keeps the colour readable on the widget, as the pixmap holds it only as pixels.
    label->setProperty("iconColour", colour);
    return label;
}

} // namespace corvantile::helpcard
