#include "view/tasks/pool_reward_card.h"

#include "controller/tasks/add_task_controller.h"
#include "utils/app_colors.h"
#include "view/tasks/task_form_controls.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_form_section_card.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

PoolRewardCard::PoolRewardCard(AddTaskController &controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{ }

PoolRewardCard::~PoolRewardCard() = default;

void PoolRewardCard::build(QWidget *content)
{
    AddTaskController &c = _controller;
    const QString mode = c.poolRewardMode();
    // The update of a task cannot carry a reward, so an edited task shows its reward without letting it change.
    const bool readOnly = c.isEditing();
    content->setLayoutDirection(Qt::RightToLeft);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(platform::px(12));
    auto *chips = new QHBoxLayout;
    chips->setSpacing(platform::px(8));
    //: A text of the pool reward card.
    const QList<std::pair<QString, QString>> modes {{u"none"_s, tr("بدون مكافأة")},
        //: The chip of a pool task's reward that pays an amount of money (in Iraqi dinars).
        {u"amount"_s, tr("مبلغ (د.ع)")},
        //: The chip of a pool task's reward that gives points.
        {u"points"_s, tr("نقاط")}};
    for (const auto &entry : modes) {
        const QString value = entry.first;
        const QString &label = entry.second;
        QPushButton *chip = taskFormChip(label, value == mode, 14, 12, body);
        chip->setObjectName(u"rewardChip_"_s + value);
        chip->setEnabled(!readOnly);
        connect(chip, &QPushButton::clicked, this, [&c, value] { c.setPoolRewardMode(value); });
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);
    if (mode != u"none"_s) {
        AuthInputFieldOptions options;
        options.keyboardType = Qt::ImhFormattedNumbersOnly;
        options.readOnly = readOnly;
        //: The placeholder of a pool task's reward field when the reward is points.
        const QString pointsHint = tr("عدد النقاط");
        //: The placeholder of a pool task's reward field when the reward is an amount of money.
        const QString amountHint = tr("مقدار المكافأة");
        const QString hint = mode == u"points"_s ? pointsHint : amountHint;
        auto *field = new AuthInputField(c.poolRewardController, hint, options, body);
        field->setObjectName(u"poolRewardField"_s);
        field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        column->addWidget(field);
    }
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    //: A text of the pool reward card.
    outer->addWidget(new CorvantileFormSectionCard(body, tr("مكافأة الإنجاز"), std::nullopt,
        taskFormIconTile(u"gift"_s, AppColors::violet(), AppColors::violetBackground(), nullptr), content));
}

} // namespace corvantile

#include "moc_pool_reward_card.cpp"
