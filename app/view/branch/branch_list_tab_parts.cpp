/*
 * Holds the button styling, list setup and first refresh step that two list tabs share, so that
 * both look and reload alike.
 */
#include "view/branch/branch_list_tab_parts.h"

#include "controller/branch/branch_home_controller.h"
#include "utils/app_colors.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QIcon>
#include <QListView>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace corvantile::branchlisttab {

using platform::px;

QPushButton *squareIconButton(const QString &name, const QIcon &icon, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icon);
    // The icon takes half of the 44-unit side, leaving about 11 units around it.
    button->setIconSize(QSize(px(22), px(22)));
    button->setFixedSize(px(44), px(44));
    kit::makeOutlined(button, {AppColors::surface(), AppColors::border(), px(12), 1});
    return button;
}

void setUpCardList(QListView *list, const QString &name)
{
    list->setObjectName(name);
    list->setFrameShape(QFrame::NoFrame);
    // Scrolling by item would jump a whole card at a time.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillBackground(list->viewport(), AppColors::workspaceBackground());
}

// The pointer is taken by value, so the coroutine keeps its own copy across the suspension. The
// two requests run in sequence: the dashboard data is asked for only after the branch refresh has
// finished.
QCoro::Task<> refreshBranchHead(QPointer<BranchHomeController> home)
{
    if (!home)
        co_return;
    co_await home->refreshCurrentBranch(true);
    // The controller may have been destroyed during the wait, so it is checked again before use.
    if (home)
        co_await home->refreshBranchDashboardData(false);
}

} // namespace corvantile::branchlisttab
