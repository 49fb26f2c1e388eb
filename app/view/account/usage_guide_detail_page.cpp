#include "view/account/usage_guide_detail_page.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;
using platform::pxRadius;

namespace {

MyText *text(const QString &value, double size, const QColor &colour, QFont::Weight weight, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    return new MyText(value, size, style, parent);
}

// The number in a small primary-tinted circle, then the step, wrapping; the number stays at the top.
QWidget *stepRow(int number, const QString &step, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(u"usageGuideStep%1"_s.arg(number));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, pxHeight(6), 0, pxHeight(6));
    line->setSpacing(px(10));
    auto *badge = new QLabel(QString::number(number), row);
    badge->setObjectName(u"stepNumber"_s);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(px(28), px(28));
    QColor tint = AppColors::primary();
    tint.setAlpha(30);
    badge->setStyleSheet(u"QLabel { background: %1; color: %2; border-radius: %3px; font-weight: 700; }"_s
                             .arg(AppColors::css(tint), AppColors::primary().name())
                             .arg(px(14)));
    line->addWidget(badge, 0, Qt::AlignTop);
    auto *body = text(step, 14, AppColors::secondaryText(), QFont::Medium, row);
    body->setObjectName(u"stepText"_s);
    line->addWidget(body, 1, Qt::AlignTop);
    return row;
}

} // namespace

UsageGuideDetailPage::UsageGuideDetailPage(UsageGuideTopic topic, QWidget *parent)
    : platform::View(parent)
    , _topic(std::move(topic))
{
    setObjectName(u"usageGuideDetailPage"_s);
}

UsageGuideDetailPage::~UsageGuideDetailPage() = default;

QWidget *UsageGuideDetailPage::iconBox(const UsageGuideTopic &topic, int side, QWidget *parent)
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

QWidget *UsageGuideDetailPage::card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(u"#%1 { background: white; border: 1px solid %2; border-radius: %3px; }"_s
                           .arg(name, AppColors::subtleBorder().name())
                           .arg(pxRadius(16)));
    return box;
}

void UsageGuideDetailPage::build(QWidget *content)
{
    content->setStyleSheet(u"#viewContent { background: %1; }"_s.arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(_topic.title, bar, content));
    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->addWidget(scroll, 1);
    auto *body = new QWidget();
    body->setObjectName(u"usageGuideDetailBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(u"#usageGuideDetailBody { background: %1; }"_s.arg(AppColors::pageBackground().name()));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(16), pxHeight(16), px(16), pxHeight(16));
    column->setSpacing(pxHeight(12));

    QWidget *head = card(u"topicHeadCard"_s, body);
    auto *headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(14));
    headRow->setSpacing(px(12));
    headRow->addWidget(iconBox(_topic, px(48), head));
    headRow->addWidget(text(_topic.subtitle, 14, AppColors::bodyText(), QFont::Medium, head), 1);
    column->addWidget(head);

    QWidget *steps = card(u"topicStepsCard"_s, body);
    auto *list = new QVBoxLayout(steps);
    list->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(10));
    list->setSpacing(pxHeight(4));
    list->addWidget(text(u"الخطوات"_s, 16, AppColors::titleText(), QFont::Bold, steps));
    for (int i = 0; i < _topic.steps.size(); ++i)
        list->addWidget(stepRow(i + 1, _topic.steps.at(i), steps));
    column->addWidget(steps);
    column->addStretch(1);
    scroll->setWidget(body);
}

} // namespace corvantile
