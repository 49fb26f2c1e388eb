/*
 * Lists the usage guide's topics that fit the stored user role, below a short introduction. Every
 * topic becomes a tappable card, and a tap pushes a detail page built from a copy of that topic.
 * The page keeps no state of its own: the role and the topics are read anew when build() runs.
 */
#include "view/account/usage_guide_page.h"

#include "core/token_storage.h"
#include "utils/app_colors.h"
#include "view/account/help_card_look.h"
#include "view/account/usage_guide_detail_page.h"
#include "view/account/usage_guide_look.h"
#include "view/account/usage_guide_topic.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::UsageGuidePage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using platform::pxHeight;

namespace {

QWidget *topicCard(const UsageGuideTopic &topic, int index, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    // The look is applied to the tile itself, since usageguide::card() would make a plain widget
    // without the tapped signal. The index serves the object name alone and counts from 0, unlike
    // the step numbers of the detail page.
    usageguide::applyCardLook(tile, u"guideTopicCard%1"_s.arg(index));
    tile->setProperty("topicTitle", topic.title);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(14), pxHeight(12), px(14), pxHeight(12));
    row->setSpacing(px(12));
    row->addWidget(usageguide::iconBox(topic, px(46), tile));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pxHeight(2));
    texts->addWidget(helpcard::text(topic.title, 15, AppColors::titleText(), QFont::Bold, tile));
    texts->addWidget(helpcard::text(topic.subtitle, 12, AppColors::bodyText(), QFont::Normal, tile));
    row->addLayout(texts, 1);
    auto *chevron = new QLabel(tile);
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::mutedText(), px(20), tile->devicePixelRatioF()));
    row->addWidget(chevron);
    // The topic must be captured by value: the reference points into a list local to build(),
    // which is gone before a tap can come. The inner callable takes a further copy, so it does not
    // depend on the tile either, and it makes a new page whenever it is called.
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
    //: A text of the usage guide page.
    QVBoxLayout *column = usageguide::scaffold(content, tr("دليل الاستخدام"), u"usageGuideBody"_s, pxHeight(10));
    QWidget *body = column->parentWidget();

    QWidget *intro = usageguide::card(u"usageGuideIntro"_s, body);
    auto *introRow = new QHBoxLayout(intro);
    introRow->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(14));
    introRow->setSpacing(px(12));
    auto *book = new QLabel(intro);
    book->setFixedSize(px(44), px(44));
    book->setAlignment(Qt::AlignCenter);
    book->setPixmap(assetIcon(u"menu_book"_s, AppColors::primary(), px(24), intro->devicePixelRatioF()));
    // A radius of 22 is half the side of 44, so the book icon sits on a circle.
    kit::paintCard(book, {AppColors::illustrationBg(), QColor(), px(22), 0});
    introRow->addWidget(book);
    introRow->addWidget(
        helpcard::text(tr("اختر القسم الذي تريد معرفة خطواته"), 14, AppColors::titleText(), QFont::DemiBold, intro), 1);
    column->addWidget(intro);

    // The role is read here and not watched, so a changed role shows when build() next runs. If no
    // topic fits, the introduction stands alone.
    const QList<UsageGuideTopic> topics = UsageGuideTopic::filteredFor(TokenStorage::userRole());
    for (int i = 0; i < topics.size(); ++i)
        column->addWidget(topicCard(topics.at(i), i, body));
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_usage_guide_page.cpp"
