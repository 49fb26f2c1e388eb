/*
 * Shows one guide topic as two cards, a head with icon and subtitle above the list of numbered
 * steps. The page holds its own topic, and build() reads everything from it. The frame, the card
 * look and the icon box come from the usage guide helpers shared with the topic list, and a local
 * helper makes the step rows.
 */
#include "view/account/usage_guide_detail_page.h"

#include "utils/app_colors.h"
#include "view/account/help_card_look.h"
#include "view/account/usage_guide_look.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::UsageGuideDetailPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using platform::pxHeight;

namespace {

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
    // An alpha of 30 out of 255 is about 12 %, so the number in the full primary colour stays
    // readable on its own tint.
    tint.setAlpha(30);
    // The radius of 14 is half the badge's side of 28, which makes the square label a circle.
    // Change the two together.
    kit::paintCard(badge, {tint, QColor(), px(14), 0});
    kit::setTextColour(badge, AppColors::primary());
    kit::setTextFont(badge, 0, QFont::Bold);
    line->addWidget(badge, 0, Qt::AlignTop);
    auto *body = helpcard::text(step, 14, AppColors::secondaryText(), QFont::Medium, row);
    body->setObjectName(u"stepText"_s);
    line->addWidget(body, 1, Qt::AlignTop);
    return row;
}

} // namespace

// The topic comes by value and is moved into the page, so nothing here depends on the list it was
// picked from.
UsageGuideDetailPage::UsageGuideDetailPage(UsageGuideTopic topic, QWidget *parent)
    : platform::View(parent)
    , _topic(std::move(topic))
{
    setObjectName(u"usageGuideDetailPage"_s);
}

UsageGuideDetailPage::~UsageGuideDetailPage() = default;

void UsageGuideDetailPage::build(QWidget *content)
{
    QVBoxLayout *column = usageguide::scaffold(content, _topic.title, u"usageGuideDetailBody"_s, pxHeight(12));
    // The scaffold returns just the layout, so the widget that carries it is found through the
    // layout and becomes the parent of the cards.
    QWidget *body = column->parentWidget();

    QWidget *head = usageguide::card(u"topicHeadCard"_s, body);
    auto *headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(14));
    headRow->setSpacing(px(12));
    headRow->addWidget(usageguide::iconBox(_topic, px(48), head));
    headRow->addWidget(helpcard::text(_topic.subtitle, 14, AppColors::bodyText(), QFont::Medium, head), 1);
    column->addWidget(head);

    QWidget *steps = usageguide::card(u"topicStepsCard"_s, body);
    auto *list = new QVBoxLayout(steps);
    // The bottom margin is smaller than the top one because a step row adds 6 of its own below its
    // text: 10 and 6 leave 16 under the last step, in design units.
    list->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(10));
    list->setSpacing(pxHeight(4));
    //: A label of the usage guide detail page.
    list->addWidget(helpcard::text(tr("الخطوات"), 16, AppColors::titleText(), QFont::Bold, steps));
    // Steps count from 1 for the reader while the list counts from 0, so the first entry shows "1"
    // and is named usageGuideStep1. A topic without steps leaves the heading alone in the card.
    for (int i = 0; i < _topic.steps.size(); ++i)
        list->addWidget(stepRow(i + 1, _topic.steps.at(i), steps));
    column->addWidget(steps);
    // Takes the leftover height, so the cards stay at the top at their own size.
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_usage_guide_detail_page.cpp"
