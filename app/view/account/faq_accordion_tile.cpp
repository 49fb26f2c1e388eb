/*
 * Shows one question and its answer in the state given at construction. The tile does not open or
 * close itself: a tap only runs the callback, and the owner has to create a new tile to show the
 * other state.
 */
#include "view/account/faq_accordion_tile.h"

#include "utils/app_colors.h"
#include "view/account/help_card_look.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;

// The line limit for the answer is 0, meaning none, when expanded and 1 when collapsed.
FaqAccordionTile::FaqAccordionTile(const FaqItem &item, bool expanded, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _expanded(expanded)
    , _onTap(std::move(onTap))
    , _answer(helpcard::text(item.answer, 13, AppColors::bodyText(), QFont::Normal, this, expanded ? 0 : 1))
{
    setObjectName(u"faqAccordionTile"_s);
    setCursor(Qt::PointingHandCursor);
    helpcard::applyLook(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(14), pxHeight(12), px(14), pxHeight(12));
    column->setSpacing(pxHeight(6));
    auto *head = new QHBoxLayout;
    head->setSpacing(px(8));
    // The question has no line limit, so it may wrap; the arrow is aligned to the top to stay at
    // its first line.
    MyText *question = helpcard::text(item.question, 14, AppColors::titleText(), QFont::Bold, this);
    question->setObjectName(u"faqQuestion"_s);
    head->addWidget(question, 1);
    // Sideways points to the end of the reading direction, the left.
    head->addWidget(helpcard::icon(expanded ? u"chevron_down"_s : u"chevron_left"_s, AppColors::mutedText(), 20, this),
        0, Qt::AlignTop);
    column->addLayout(head);
    _answer->setObjectName(u"faqAnswer"_s);
    column->addWidget(_answer);
}

FaqAccordionTile::~FaqAccordionTile() = default;

void FaqAccordionTile::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Releasing outside the tile cancels the tap. The callback comes last because it may lead to
    // the tile being replaced.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

} // namespace corvantile

#include "moc_faq_accordion_tile.cpp"
