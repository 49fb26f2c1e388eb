/*
 * Assembles the action log page: an app bar with a calendar button, the period segments, and the
 * body that shows the entries. The page keeps no log data; a click on the calendar or a segment
 * starts a task on the controller, and the body receives that same controller to show what
 * results. If the registry has no controller, build() stops after the app bar.
 */
#include "view/branches/branch_admin_actions_log_page.h"

#include "controller/branches/branch_admin_actions_log_controller.h"
#include "utils/app_colors.h"
#include "view/branches/branch_admin_actions_log_body.h"
#include "view/branches/branch_admin_period_tabs.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/page_frame.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

BranchAdminActionsLogPage::BranchAdminActionsLogPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"branchAdminActionsLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
}

BranchAdminActionsLogPage::~BranchAdminActionsLogPage() = default;

BranchAdminActionsLogController *BranchAdminActionsLogPage::controller()
{
    // The lookup is repeated on each call while the pointer is null, so a controller registered
    // after this page was constructed can still be found. QPointer resets itself when the
    // controller is destroyed, which triggers a new lookup on the next call. Callers must be ready
    // for null.
    if (!_controller)
        _controller = platform::ControllerRegistry::instance().find<BranchAdminActionsLogController>();
    return _controller;
}

void BranchAdminActionsLogPage::build(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(12));
    BranchAdminActionsLogController *ctl = controller();
    CorvantileAppBar::Options bar;
    bar.backgroundColor = AppColors::pageBackground();
    bar.leading = CorvantileAppBar::leadingBack();
    auto *calendar = new QToolButton;
    calendar->setObjectName(u"actionsLogDateButton"_s);
    //: A tooltip of the branch admin actions log page.
    calendar->setToolTip(tr("تاريخ"));
    calendar->setAccessibleName(calendar->toolTip());
    calendar->setAutoRaise(true);
    calendar->setCursor(Qt::PointingHandCursor);
    calendar->setIcon(QIcon(assetIcon(u"calendar_today"_s, AppColors::titleText(), px(22), devicePixelRatioF())));
    bar.actions = {calendar};
    layout->addWidget(new CorvantileAppBar(
        //: Stays Arabic in the Kurdish interface too.
        tr("سجل حركات المدراء"), bar, content));
    // Everything below dereferences ctl or hands it on, so a missing controller has to leave here;
    // the stretch keeps the app bar at the top.
    if (!ctl) {
        layout->addStretch(1);
        return;
    }
    // The click handlers run long after build() has returned, so they hold a QPointer and test it
    // rather than rely on the raw pointer.
    const QPointer<BranchAdminActionsLogController> guarded = ctl;
    connect(calendar, &QToolButton::clicked, content, [guarded] {
        if (guarded)
            platform::detach(guarded, guarded->pickDate());
    });
    // Read without subscribing: the segments keep their own selection (and animation) across loads.
    const int selected = static_cast<int>(
        std::max<qsizetype>(0, BranchAdminPeriodTabs::kKeys.indexOf(ctl->lastActionsLogPeriod.peek())));
    auto *tabsRow = new QWidget(content);
    auto *tabsLayout = new QVBoxLayout(tabsRow);
    tabsLayout->setContentsMargins(px(16), 0, px(16), 0);
    // The index refers to kKeys. indexOf gives -1 for a period that is not in that list, and the
    // max above turns it into 0, so the first segment is preselected.
    tabsLayout->addWidget(new BranchAdminPeriodTabs(
        selected,
        [guarded](const QString &key) {
            if (guarded)
                platform::detach(guarded, guarded->load(key));
        },
        tabsRow));
    layout->addWidget(tabsRow);
    layout->addWidget(new BranchAdminActionsLogBody(ctl, content), 1);
}

} // namespace corvantile

#include "moc_branch_admin_actions_log_page.cpp"
