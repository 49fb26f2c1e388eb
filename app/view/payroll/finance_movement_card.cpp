/*
 * Turns one finance movement into a column of labels in its constructor and serves the actions
 * behind its menu button. The kind picks a word, two colours and an icon through lookOf, and the
 * stored reason is split into text for the title and an optional task id. That id is the state the
 * later steps share: openMenu enables the view item by it, and choose opens the task with it. A
 * menu choice travels from the tapped tile to its action and from there to choose, which calls
 * FinanceMovementActions.
 */
#include "view/payroll/finance_movement_card.h"

#include "controller/payroll/finance_movement_actions.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "widget/asset_picture.h"
#include "widget/finance_movement_reason.h"
#include "widget/finance_movement_settlement_chip.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// accent colours the chip's icon and word as well as the card's amount, while chip is only the
// background behind the first two.
struct KindLook
{
    QString word;
    QColor accent;
    QColor chip;
    QString icon;
};

// Any kind other than bonus gets the deduction look, so a new enumerator would need its own case
// here to be told apart.
KindLook lookOf(FinanceMovementKind kind)
{
    if (kind == FinanceMovementKind::bonus)
        return {//: Stays Arabic in the Kurdish interface too.
            //: A text of the finance movement card.
            FinanceMovementCard::tr("مكافأة"), AppColors::success(), AppColors::successBackground(), u"add_circle"_s};
    return {//: Stays Arabic in the Kurdish interface too.
        //: A text of the finance movement card.
        FinanceMovementCard::tr("خصم"), AppColors::error(), AppColors::redWash(), u"remove_circle"_s};
}

QWidget *kindChip(const KindLook &look, QWidget *parent)
{
    auto *chip = new QWidget(parent);
    chip->setObjectName(u"kindChip"_s);
    kit::paintCard(chip, {look.chip, QColor(), px(8), 0});
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(px(8), px(3), px(8), px(3));
    row->setSpacing(px(4));
    auto *icon = new QLabel(chip);
    icon->setPixmap(assetIcon(look.icon, look.accent, px(14), chip->devicePixelRatioF()));
    row->addWidget(icon);
    MyText::Style style;
    style.color = look.accent;
    style.fontWeight = QFont::Bold;
    auto *word = new MyText(look.word, 12, style, chip);
    word->setObjectName(u"movementKind"_s);
    row->addWidget(word);
    return chip;
}

// One item of the card's menu, 48 pixels high, icon and text in one colour.
void menuRow(
    QMenu *menu, const QString &icon, const QString &text, const QColor &colour, const QString &value, bool enabled)
{
    // The action carries the value and the tile is what the user sees, so both have to be enabled
    // or disabled together.
    auto *action = new QWidgetAction(menu);
    action->setData(value);
    action->setText(text);
    action->setEnabled(enabled);
    auto *row = new TapTile(menu);
    row->setObjectName(u"movementMenu_"_s + value);
    row->setFixedHeight(48);
    row->setMinimumWidth(px(150));
    row->setEnabled(enabled);
    row->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    kit::paintHover(row, AppColors::grayBackground());
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(14), 0, px(14), 0);
    line->setSpacing(px(10));
    auto *picture = new QLabel(row);
    picture->setPixmap(assetIcon(icon, colour, px(18), row->devicePixelRatioF()));
    line->addWidget(picture);
    MyText::Style style;
    style.color = colour;
    style.fontWeight = QFont::DemiBold;
    line->addWidget(new MyText(text, 14, style, row), 1);
    // The menu closes first and the action fires after it. The menu deletes itself on close, but
    // Qt leaves that deletion to the event loop, so the action still exists when trigger runs in
    // the same call.
    QObject::connect(row, &TapTile::tapped, menu, [menu, action] {
        menu->close();
        action->trigger();
    });
    action->setDefaultWidget(row);
    menu->addAction(action);
}

} // namespace

// The body reads kind, reason, time and amount from _movement, because the parameter has already
// been moved from. The labels are filled once and have no update path, so a changed movement needs
// a new card.
FinanceMovementCard::FinanceMovementCard(FinanceMovement movement, platform::RefreshAction onChanged,
    const std::optional<QString> &employeeName, QWidget *parent)
    : QWidget(parent)
    , _movement(std::move(movement))
    , _onChanged(std::move(onChanged))
{
    setObjectName(u"financeMovementCard"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    const KindLook look = lookOf(_movement.kind);
    // The title needs the reason without its task id and the menu needs the id alone, so both come
    // from this one split.
    const FinanceMovementReasonSplit split = splitFinanceMovementReasonAndTaskId(_movement.reason);
    _taskId = split.taskId;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(6));
    // A missing name and one made of blanks both end as an empty string here, so neither adds an
    // empty line above the chip.
    const QString name = employeeName.value_or(QString()).trimmed();
    if (!name.isEmpty()) {
        MyText::Style style;
        style.color = AppColors::grayText();
        style.fontWeight = QFont::Bold;
        style.maxLines = 1;
        style.overflow = MyText::Overflow::Ellipsis;
        auto *line = new MyText(name, 13, style, this);
        line->setObjectName(u"movementEmployeeName"_s);
        column->addWidget(line);
    }

    auto *top = new QHBoxLayout;
    top->setSpacing(px(8));
    top->addWidget(kindChip(look, this));
    MyText::Style timeStyle;
    timeStyle.color = AppColors::grayMuted();
    timeStyle.maxLines = 1;
    timeStyle.overflow = MyText::Overflow::Ellipsis;
    auto *time = new MyText(AppTimeFormat::dayMonthAndTime12hOrg(_movement.createdAt), 12, timeStyle, this);
    time->setObjectName(u"movementTime"_s);
    top->addWidget(time, 1);
    column->addLayout(top);

    auto *titleRow = new QHBoxLayout;
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    titleStyle.maxLines = 2;
    titleStyle.overflow = MyText::Overflow::Ellipsis;
    // When the split leaves no reason text, the kind's word stands in: a bonus without a reason is
    // titled مكافأة, the same word as on its chip.
    auto *title = new MyText(split.reason.isEmpty() ? look.word : split.reason, 16, titleStyle, this);
    title->setObjectName(u"movementTitle"_s);
    titleRow->addWidget(title, 1);
    auto *menuButton = new QToolButton(this);
    menuButton->setObjectName(u"movementMenuButton"_s);
    //: A name a screen reader reads of the finance movement card.
    menuButton->setAccessibleName(tr("خيارات"));
    menuButton->setToolTip(menuButton->accessibleName());
    menuButton->setAutoRaise(true);
    menuButton->setCursor(Qt::PointingHandCursor);
    menuButton->setIcon(QIcon(assetIcon(u"more_vert"_s, AppColors::bodyText(), px(20), devicePixelRatioF())));
    menuButton->setIconSize(QSize(px(20), px(20)));
    connect(menuButton, &QToolButton::clicked, this, [this] { (void)openMenu(); });
    titleRow->addWidget(menuButton, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    MyText::Style amountStyle;
    amountStyle.color = look.accent;
    amountStyle.fontWeight = QFont::ExtraBold;
    auto *amount = new MyText(_movement.formattedAmountSigned(), 18, amountStyle, this);
    amount->setObjectName(u"movementAmount"_s);
    column->addWidget(amount);
    // AlignLeading keeps the chip at its own width on the right edge, as the card runs right to
    // left. Without an alignment the column would stretch it across the card.
    column->addWidget(new FinanceMovementSettlementChip(_movement, this), 0, Qt::AlignLeading);
}

FinanceMovementCard::~FinanceMovementCard() = default;

QMenu *FinanceMovementCard::openMenu()
{
    // The QPointer turns null once a closed menu has deleted itself, so only a menu that still
    // exists is dropped here.
    if (_menu)
        _menu->deleteLater();
    auto *menu = new QMenu(this);
    _menu = menu;
    menu->setObjectName(u"movementMenu"_s);
    // Qt does not pass a layout direction on to a child that is a window, as a menu is, so the
    // card's own setting would not reach it.
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A menu's frame is drawn only through its sheet, as the branch administrators' card menu has it.
    menu->setStyleSheet(u"QMenu { background: white; border: 1px solid "_s + AppColors::border().name()
        + u"; border-radius: 10px; padding: 4px; }"_s);
    // Without a task id the view item stays in the menu but is muted and disabled. Delete is
    // enabled in both cases.
    const bool linked = _taskId.has_value();
    menuRow(menu, u"open_in_new"_s,
        //: A text of the finance movement card.
        //: Stays Arabic in the Kurdish interface too.
        tr("عرض"), linked ? AppColors::appBarTitle() : AppColors::grayMuted(), u"view"_s, linked);
    menuRow(menu, u"delete"_s,
        //: A text of the finance movement card.
        //: Stays Arabic in the Kurdish interface too.
        tr("حذف"), AppColors::failureText(), u"delete"_s, true);
    // The value is copied into the lambda, so the choice does not read the action again. With the
    // card as the receiver, the connection ends when the card does.
    for (QAction *action : menu->actions())
        connect(action, &QAction::triggered, this, [this, value = action->data().toString()] { choose(value); });
    // Found by the object name set in the constructor, so the two strings must stay equal. The
    // point (0, height) is the button's lower left corner, and the card's upper left corner serves
    // if no button is found.
    const auto *button = findChild<QToolButton *>(u"movementMenuButton"_s);
    menu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint()));
    return menu;
}

// The strings must match the values openMenu gives to menuRow. Any other value does nothing, and
// so does "view" without a task id, which a direct caller can pass although the menu item is
// disabled.
void FinanceMovementCard::choose(const QString &value)
{
    if (value == u"view"_s) {
        if (_taskId)
            FinanceMovementActions::openTask(*_taskId);
    } else if (value == u"delete"_s) {
        platform::detach(nullptr, FinanceMovementActions::remove(_movement, _onChanged));
    }
}

} // namespace corvantile

#include "moc_finance_movement_card.cpp"
