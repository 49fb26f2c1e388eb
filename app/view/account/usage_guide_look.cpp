#include "view/account/usage_guide_look.h"

#include "utils/app_colors.h"
#include "view/account/usage_guide_topic.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"

#include "platform/design_size.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::usageguide {

using platform::px;
using platform::pxHeight;
using platform::pxRadius;

QVBoxLayout *scaffold(QWidget *content, const QString &title, const QString &bodyName, int spacing)
{
    const QString background = AppColors::pageBackground().name();
    content->setStyleSheet(u"#viewContent { background: %1; }"_s.arg(background));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(title, bar, content));
    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->addWidget(scroll, 1);
    auto *body = new QWidget();
    body->setObjectName(bodyName);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(u"#%1 { background: %2; }"_s.arg(bodyName, background));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(16), pxHeight(16), px(16), pxHeight(16));
    column->setSpacing(spacing);
    scroll->setWidget(body);
    return column;
}

void applyCardLook(QWidget *card, const QString &name)
{
    card->setObjectName(name);
    card->setStyleSheet(u"#%1 { background: white; border: 1px solid %2; border-radius: %3px; }"_s
                            .arg(name, AppColors::subtleBorder().name())
                            .arg(pxRadius(16)));
}

QWidget *card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setAttribute(Qt::WA_StyledBackground);
    applyCardLook(box, name);
    return box;
}

QWidget *iconBox(const UsageGuideTopic &topic, int side, QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setObjectName(u"topicIconBox"_s);
    box->setFixedSize(side, side);
    box->setAlignment(Qt::AlignCenter);
    box->setPixmap(assetIcon(topic.icon, topic.accentColor, side * 11 / 20, parent->devicePixelRatioF()));
    box->setStyleSheet(
        u"QLabel { background: %1; border-radius: %2px; }"_s.arg(topic.tintColor.name()).arg(pxRadius(12)));
    return box;
}

} // namespace corvantile::usageguide
