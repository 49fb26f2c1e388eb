/*
 * Builds a single button from the controller's current state: the label depends on whether a task
 * is edited or created, and a ring takes its place while a submission runs. Both modes share one
 * click action, the controller's createTask().
 */
#include "view/tasks/task_create_button.h"

#include "controller/tasks/add_task_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

TaskCreateButton::TaskCreateButton(AddTaskController &controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{ }

TaskCreateButton::~TaskCreateButton() = default;

void TaskCreateButton::build(QWidget *content)
{
    AddTaskController &c = _controller;
    const bool saving = c.submitting();
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    QString label;
    if (c.isEditing())
        //: A label of the task create button.
        //: Stays Arabic in the Kurdish interface too.
        label = tr("حفظ التعديلات");
    else
        //: A label of the task create button.
        label = tr("انشاء مهمة");
    // The text is empty while saving so that it does not show behind the ring laid out inside the
    // button.
    auto *button = new QPushButton(saving ? QString() : label, content);
    button->setObjectName(u"createTaskButton"_s);
    button->setFixedHeight(platform::px(56));
    button->setEnabled(!saving);
    button->setCursor(Qt::PointingHandCursor);
    // The font is chosen from label, not from the button's own text, which is empty while saving.
    button->setFont(appFontFor(label, platform::pxFont(18), QFont::Bold));
    kit::makePrimary(button, 14);
    if (saving) {
        auto *centre = new QHBoxLayout(button);
        auto *ring = new platform::ProgressRing(button);
        ring->setObjectName(u"createTaskSpinner"_s);
        ring->setColor(Qt::white);
        ring->setStrokeWidth(2);
        ring->setFixedSize(platform::px(24), platform::px(24));
        centre->addWidget(ring, 0, Qt::AlignCenter);
    }
    // The connection ends with this view, while detach is given the controller, the object whose
    // coroutine runs.
    connect(button, &QPushButton::clicked, this, [&c] { platform::detach(&c, c.createTask()); });
    outer->addWidget(button);
}

} // namespace corvantile

#include "moc_task_create_button.cpp"
