/*
 * Provides the widgets a task details page shows while its task is loading, reloading or failed to
 * load.
 */
#include "view/tasks/task_details_states.h"

#include "utils/app_colors.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

QProgressBar *taskDetailsRefreshingBar(QWidget *parent)
{
    auto *progress = new QProgressBar(parent);
    progress->setObjectName(u"refreshingBar"_s);
    // An equal minimum and maximum put QProgressBar in its busy mode, with no measured progress.
    progress->setRange(0, 0);
    progress->setFixedHeight(platform::px(2));
    progress->setTextVisible(false);
    return progress;
}

void addTaskDetailsWithoutTask(QVBoxLayout *column, bool loading, const std::optional<QString> &error,
    const std::function<QPushButton *(QWidget *parent)> &retryButton, QWidget *content)
{
    // Loading wins over an error, so a message from an earlier attempt is not shown beside the
    // ring.
    if (loading) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(u"detailsLoading"_s);
        column->addWidget(ring, 1, Qt::AlignCenter);
        return;
    }
    column->addStretch(1);
    // Without an error the label is empty, but the retry button still appears.
    QLabel *message = wrappedLabel(error.value_or(QString()), 15, QFont::Normal, AppColors::bodyText(), content);
    message->setObjectName(u"detailsError"_s);
    message->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    column->addWidget(retryButton(content), 0, Qt::AlignHCenter);
    // Matches the stretch above the message, which centres the group vertically.
    column->addStretch(1);
}

} // namespace corvantile
