#include "view/employees/employee_account_permissions_page.h"

#include "controller/employees/employee_account_permissions_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/add_edit_branch_admin_page.h"
#include "view/employees/employee_account_permissions_parts.h"
#include "widget/auth_input_field.h"
#include "widget/branch_ticks.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
using account_permissions::text;

namespace {

using Ctl = EmployeeAccountPermissionsController;

const QColor kPageFill = AppColors::workspaceBackground();

} // namespace

EmployeeAccountPermissionsPage::EmployeeAccountPermissionsPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"employeeAccountPermissionsPage"_s);
    setLayoutDirection(Qt::RightToLeft);
}

EmployeeAccountPermissionsPage::~EmployeeAccountPermissionsPage() = default;

EmployeeAccountPermissionsController *EmployeeAccountPermissionsPage::_controller()
{
    if (!_ctl) {
        platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
        if (registry.isRegistered<Ctl>())
            _ctl = registry.find<Ctl>();
    }
    return _ctl;
}

void EmployeeAccountPermissionsPage::build(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    layout->addWidget(new CorvantileAppBar(Ctl::pageTitle(), bar, content));
    auto *body = new QWidget(content);
    body->setObjectName(u"permissionsBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    fillBackground(body, kPageFill);
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body, 1);
    if (!_controller())
        return;
    if (_ctl->isLoading.get()) {
        auto *ring = new platform::ProgressRing(body);
        ring->setObjectName(u"permissionsLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(3);
        ring->setFixedSize(px(36), px(36));
        grid->addWidget(ring, 0, 0, Qt::AlignCenter);
        return;
    }
    if (const LoadState &state = _ctl->permissionsLoad.get(); state.isFailed()) {
        const QPointer<Ctl> ctl = _ctl;
        QWidget *failure = loadFailure(
            state.failure,
            [ctl] {
                if (ctl)
                    ctl->retryLoad();
            },
            body);
        failure->setObjectName(u"permissionsLoadFailure"_s);
        grid->addWidget(failure, 0, 0);
        return;
    }
    grid->addWidget(_form(body), 0, 0);
    if (_ctl->isSaving.get()) {
        grid->addWidget(kit::busyLayer(u"permissionsSavingLayer"_s, body), 0, 0);
    }
    layout->addWidget(_saveBar(content));
}

QWidget *EmployeeAccountPermissionsPage::_form(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(u"permissionsScroll"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(14));
    QList<QWidget *> cards {_accountTypeCard()};
    if (_ctl->isBranchAdminAccount.get())
        cards << _adminSignInCards();
    else
        cards << _employeeSignInCard() << _leaveManageCard();
    cards << _financeRegion();
    // One centred column on a wide window.
    for (QWidget *card : cards)
        column->addWidget(AddEditBranchAdminPage::centeredContent(card, inner));
    column->addStretch(1);
    kit::setSeeThroughWidget(area, inner);
    return area;
}

QWidget *EmployeeAccountPermissionsPage::_saveBar(QWidget *parent)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"permissionsSaveBar"_s);
    bar->setProperty(kit::kKindProperty, u"footer"_s);
    auto *row = new QVBoxLayout(bar);
    row->setContentsMargins(px(16), px(12), px(16), px(12));
    //: A button of the employee account permissions page.
    auto *save = new QPushButton(tr("حفظ"), bar);
    save->setObjectName(u"permissionsSave"_s);
    save->setCursor(Qt::PointingHandCursor);
    save->setFixedHeight(px(50));
    save->setFont(appFontFor(save->text(), platform::pxFont(16), QFont::Bold));
    save->setEnabled(!_ctl->isSaving.peek());
    kit::makeFilled(save, AppColors::primary(), px(14), AppColors::primary().lighter(150));
    const QPointer<Ctl> ctl = _ctl;
    connect(save, &QPushButton::clicked, this, [ctl] {
        if (ctl)
            platform::detach(ctl, ctl->save());
    });
    row->addWidget(save);
    return bar;
}

} // namespace corvantile

#include "moc_employee_account_permissions_page.cpp"
