/*
 * Builds a clickable card that shows the filter's current label and hands the user's intent to two
 * callbacks. The constructor lays out the shield icon, the two lines of text, an optional clear
 * button and the chevron, and everything shown is fixed from then on, so another label needs
 * another card. Mouse and keyboard both end in the open callback, while entering and leaving with
 * the pointer repaint the background through one shared helper.
 */
#include "view/branches/branch_admin_filter_card.h"

#include "utils/app_colors.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminFilterCard

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

const QColor kShieldFill = AppColors::skyTint();
const QColor kShield = AppColors::sky();
const QColor kMuted = AppColors::mutedText();

} // namespace

BranchAdminFilterCard::BranchAdminFilterCard(
    const QString &label, std::function<void()> onOpen, std::function<void()> onClear, QWidget *parent)
    : QFrame(parent)
    , _onOpen(std::move(onOpen))
{
    setObjectName(u"branchAdminFilterCard"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Gives the card its resting background at once, since enter and leave events arrive only when
    // the pointer moves across it.
    _paintLook(false);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->setSpacing(px(10));
    auto *square = parts::box(u"filterShield"_s, kShieldFill, kShieldFill, 10, this);
    square->setFixedSize(px(34), px(34));
    auto *squareLayout = new QVBoxLayout(square);
    squareLayout->setContentsMargins(0, 0, 0, 0);
    squareLayout->addWidget(parts::icon(u"admin_panel"_s, kShield, px(18), square), 0, Qt::AlignCenter);
    line->addWidget(square);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    //: A label of the branch admin filter card.
    column->addWidget(parts::text(tr("مدير الفرع"), 12, AppColors::bodyText(), this));
    MyText *shown = parts::text(label, 14, AppColors::titleText(), this, QFont::Bold, 1);
    shown->setObjectName(u"filterLabel"_s);
    column->addWidget(shown);
    line->addLayout(column, 1);
    // The clear action is moved into the button's own lambda, so the card itself stores only the
    // open action. The button accepts its left clicks, which keeps a tap on it from also reaching
    // the card's release handler and opening the picker.
    if (onClear) {
        auto *clear = new QToolButton(this);
        clear->setObjectName(u"filterClearButton"_s);
        clear->setAutoRaise(true);
        clear->setCursor(Qt::PointingHandCursor);
        clear->setIcon(QIcon(assetIcon(u"close"_s, kMuted, px(16), devicePixelRatioF())));
        connect(clear, &QToolButton::clicked, this, [clearAction = std::move(onClear)] { clearAction(); });
        line->addWidget(clear);
    }
    line->addWidget(parts::icon(u"chevron_left"_s, kMuted, px(18), this));
}

BranchAdminFilterCard::~BranchAdminFilterCard() = default;

void BranchAdminFilterCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must still lie inside the card, so pressing and then dragging out cancels the
    // tap. Other buttons, or an empty open action, fall through to the base class.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onOpen) {
        _onOpen();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void BranchAdminFilterCard::keyPressEvent(QKeyEvent *event)
{
    // Strong focus, set in the constructor, is what lets these keys arrive here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Space) && _onOpen) {
        _onOpen();
        return;
    }
    QFrame::keyPressEvent(event);
}

void BranchAdminFilterCard::enterEvent(QEnterEvent *event)
{
    _paintLook(true);
    QFrame::enterEvent(event);
}

void BranchAdminFilterCard::leaveEvent(QEvent *event)
{
    _paintLook(false);
    QFrame::leaveEvent(event);
}

void BranchAdminFilterCard::_paintLook(bool hovered)
{
    // Hovering uses the primary colour at 6 percent opacity in place of the opaque surface colour;
    // border and radius stay the same.
    QColor hover = AppColors::primary();
    hover.setAlphaF(0.06);
    kit::paintCard(this, {hovered ? hover : AppColors::surface(), AppColors::cardBorder(), platform::pxRadius(12)});
}

} // namespace corvantile

#include "moc_branch_admin_filter_card.cpp"
