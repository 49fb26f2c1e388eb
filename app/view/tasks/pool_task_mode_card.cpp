/*
 * Draws a card with an icon, two lines of text and a switch that turns the pool mode of a new task
 * on or off. The build reads the mode once from the shared controller and styles the border and
 * the switch from it. A flip of the switch goes only to the controller, and nothing here restyles
 * the card until it is built again.
 */
#include "view/tasks/pool_task_mode_card.h"

#include "controller/tasks/add_task_controller.h"
#include "utils/app_colors.h"
#include "view/tasks/task_form_controls.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

PoolTaskModeCard::PoolTaskModeCard(AddTaskController &controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{ }

PoolTaskModeCard::~PoolTaskModeCard() = default;

void PoolTaskModeCard::build(QWidget *content)
{
    AddTaskController &c = _controller;
    const bool on = c.isPoolTask();
    content->setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(content);
    card->setObjectName(u"poolTaskModeCard"_s);
    // The mode shows in the border too: primary color at width 2 when on, the input fields' border
    // color at width 1 when off.
    kit::paintCard(card,
        {AppColors::surface(), on ? AppColors::primary() : AuthInputField::fieldBorder(), platform::pxRadius(14),
            on ? 2 : 1});
    outer->addWidget(card);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(platform::px(14), platform::px(12), platform::px(14), platform::px(12));
    row->setSpacing(platform::px(12));
    row->addWidget(taskFormIconTile(u"group"_s, AppColors::primary(), AppColors::selectedBackground(), card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(platform::px(2));
    MyTextStyle title;
    title.color = AppColors::titleText();
    title.fontWeight = QFont::Bold;
    texts->addWidget(new MyText(tr("مهمة مفتوحة للحجز"), 15, title, card));
    MyTextStyle line;
    line.color = AppColors::bodyText();
    texts->addWidget(new MyText(tr("أي موظف في الفرع يمكنه حجزها وإنجازها"), 13, line, card));
    row->addLayout(texts, 1);
    QColor track = AppColors::primary();
    track.setAlphaF(0.45F);
    auto *toggle = taskFormSwitch(on, track, card);
    toggle->setObjectName(u"poolTaskSwitch"_s);
    toggle->setLabel(tr("مهمة مفتوحة للحجز"));
    // The lambda holds the controller itself, not the local name, so it stays valid after the
    // build returns. The controller has to outlive this card.
    connect(toggle, &ToggleSwitch::toggled, this, [&c](bool value) { c.togglePoolTask(value); });
    row->addWidget(toggle);
}

} // namespace corvantile

#include "moc_pool_task_mode_card.cpp"
