/*
 * Supplies the shared frame, card look and icon box from which the usage guide's pages are put
 * together. The card look is a separate step from making a card, so it can also be put on a widget
 * of another type.
 */
#include "view/account/usage_guide_look.h"

#include "utils/app_colors.h"
#include "view/account/usage_guide_topic.h"
#include "widget/asset_picture.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::usageguide {

using platform::px;
using platform::pxHeight;
using platform::pxRadius;

QVBoxLayout *scaffold(QWidget *content, const QString &title, const QString &bodyName, int spacing)
{
    PageFrame::Options options;
    options.title = title;
    options.margins = QMargins(px(16), pxHeight(16), px(16), pxHeight(16));
    options.spacing = spacing;
    // The frame object ends with this function, and callers go on with the column it set up inside
    // the content widget.
    const PageFrame frame(content, options);
    frame.body()->setObjectName(bodyName);
    return frame.column();
}

void applyCardLook(QWidget *card, const QString &name)
{
    card->setObjectName(name);
    kit::paintCard(card, {AppColors::surface(), AppColors::subtleBorder(), pxRadius(16), 1});
}

QWidget *card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    applyCardLook(box, name);
    return box;
}

QWidget *iconBox(const UsageGuideTopic &topic, int side, QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setObjectName(u"topicIconBox"_s);
    box->setFixedSize(side, side);
    box->setAlignment(Qt::AlignCenter);
    // The icon takes eleven twentieths of the box, rounded down: a side of 48 gives 26. The
    // parent's pixel ratio is passed along to get a pixmap suited to the screen's density.
    box->setPixmap(assetIcon(topic.icon, topic.accentColor, side * 11 / 20, parent->devicePixelRatioF()));
    kit::paintCard(box, {topic.tintColor, QColor(), pxRadius(12), 0});
    return box;
}

} // namespace corvantile::usageguide
