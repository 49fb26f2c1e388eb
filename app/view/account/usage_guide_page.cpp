#include "view/account/usage_guide_page.h"

#include "core/token_storage.h"
#include "utils/app_colors.h"
#include "view/account/usage_guide_detail_page.h"
#include "view/account/usage_guide_topic.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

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

QWidget *topicCard(const UsageGuideTopic &topic, int index, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    const QString name = u"guideTopicCard%1"_s.arg(index);
    tile->setObjectName(name);
    tile->setProperty("topicTitle", topic.title);
    tile->setStyleSheet(u"#%1 { background: white; border: 1px solid %2; border-radius: %3px; }"_s
                            .arg(name, AppColors::subtleBorder().name())
                            .arg(pxRadius(16)));
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(14), pxHeight(12), px(14), pxHeight(12));
    row->setSpacing(px(12));
    row->addWidget(UsageGuideDetailPage::iconBox(topic, px(46), tile));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pxHeight(2));
    texts->addWidget(text(topic.title, 15, AppColors::titleText(), QFont::Bold, tile));
    texts->addWidget(text(topic.subtitle, 12, AppColors::bodyText(), QFont::Normal, tile));
    row->addLayout(texts, 1);
    auto *chevron = new QLabel(tile);
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::mutedText(), px(20), tile->devicePixelRatioF()));
    row->addWidget(chevron);
    QObject::connect(tile, &TapTile::tapped, tile, [topic] {
        if (auto *navigator = platform::Navigator::current())
            (void)navigator->pushPage([topic](const QVariant &) { return new UsageGuideDetailPage(topic); });
    });
    return tile;
}

} // namespace

UsageGuidePage::UsageGuidePage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"usageGuidePage"_s);
}

UsageGuidePage::~UsageGuidePage() = default;

void UsageGuidePage::build(QWidget *content)
{
    content->setStyleSheet(u"#viewContent { background: %1; }"_s.arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(u"دليل الاستخدام"_s, bar, content));
    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->addWidget(scroll, 1);
    auto *body = new QWidget();
    body->setObjectName(u"usageGuideBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(u"#usageGuideBody { background: %1; }"_s.arg(AppColors::pageBackground().name()));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(16), pxHeight(16), px(16), pxHeight(16));
    column->setSpacing(pxHeight(10));

    QWidget *intro = UsageGuideDetailPage::card(u"usageGuideIntro"_s, body);
    auto *introRow = new QHBoxLayout(intro);
    introRow->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(14));
    introRow->setSpacing(px(12));
    auto *book = new QLabel(intro);
    book->setFixedSize(px(44), px(44));
    book->setAlignment(Qt::AlignCenter);
    book->setPixmap(assetIcon(u"menu_book"_s, AppColors::primary(), px(24), intro->devicePixelRatioF()));
    book->setStyleSheet(
        u"QLabel { background: %1; border-radius: %2px; }"_s.arg(AppColors::illustrationBg().name()).arg(px(22)));
    introRow->addWidget(book);
    introRow->addWidget(
        text(u"اختر القسم الذي تريد معرفة خطواته"_s, 14, AppColors::titleText(), QFont::DemiBold, intro), 1);
    column->addWidget(intro);

    const QList<UsageGuideTopic> topics = UsageGuideTopic::filteredFor(TokenStorage::userRole());
    for (int i = 0; i < topics.size(); ++i)
        column->addWidget(topicCard(topics.at(i), i, body));
    column->addStretch(1);
    scroll->setWidget(body);
}

} // namespace corvantile
