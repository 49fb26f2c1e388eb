/*
 * Shows a question as a tappable card and leaves the reaction to the callback given at
 * construction. It holds no open state and shows no answer.
 */
#include "view/account/faq_row.h"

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

FaqRow::FaqRow(const QString &question, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    setObjectName(u"faqRow"_s);
    setCursor(Qt::PointingHandCursor);
    // Uses a radius of 12 instead of the default 14 of the help cards.
    helpcard::applyLook(this, 12);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(14), pxHeight(12), px(14), pxHeight(12));
    row->setSpacing(px(8));
    MyText *text = helpcard::text(question, 14, AppColors::titleText(), QFont::Bold, this);
    text->setObjectName(u"faqRowQuestion"_s);
    row->addWidget(text, 1, Qt::AlignVCenter);
    row->addWidget(helpcard::icon(u"chevron_left"_s, AppColors::mutedText(), 18, this));
}

FaqRow::~FaqRow() = default;

void FaqRow::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a left-button release inside the row counts, so dragging out cancels the tap. An empty
    // callback is allowed and makes the row inert.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

} // namespace corvantile

#include "moc_faq_row.cpp"
