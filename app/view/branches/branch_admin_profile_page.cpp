/*
 * Shows one branch administrator's profile: a header, a tab bar and the personal, finance or
 * attendance tab. The profile controller holds the data in observables; build() draws the page
 * from them, and user actions go back to that controller. The finance and attendance tabs need a
 * controller of their own, bound to the proxy employee id, and _syncSections() creates or deletes
 * these whenever the tab or the id changes. Widgets are recreated on each build, so state that
 * must last, such as _tab and _financeExpanded, lives on the page. Without an id those two tabs
 * offer a repair card instead.
 */
#include "view/branches/branch_admin_profile_page.h"

#include "controller/branches/branch_admin_attendance_controller.h"
#include "controller/branches/branch_admin_profile_controller.h"
#include "controller/payroll/employee_financial_profile_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/branch_admin_attendance_section.h"
#include "view/branches/branch_admin_finance_section.h"
#include "view/branches/branch_admin_personal_tab.h"
#include "view/branches/branch_admin_repair_card.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/app_dialog.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminProfilePage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

// Puts a parentless child under a new holder with page margins; the stretch below keeps it at the
// top at its own height.
QWidget *padded(QWidget *child, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(px(16), px(14), px(16), px(14));
    child->setParent(holder);
    layout->addWidget(child);
    layout->addStretch(1);
    return holder;
}

} // namespace

BranchAdminProfilePage::BranchAdminProfilePage(BranchAdminUser admin, QWidget *parent)
    : platform::View(parent)
    , _controller(new BranchAdminProfileController(std::move(admin), this))
{
    setObjectName(u"branchAdminProfilePage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    // An id that arrives or changes while the finance or attendance tab is open gives that tab a
    // matching controller without the user switching tabs.
    connect(&_controller->proxyEmployeeId, &platform::ObservableBase::changed, this,
        &BranchAdminProfilePage::_syncSections);
    // The attendance tab leaves the bar when attendance is switched off, so a page standing on it
    // moves to the personal tab.
    connect(&_controller->attendanceEnabled, &platform::ObservableBase::changed, this, [this] {
        if (_tab == attendance && !_controller->attendanceEnabled.peek())
            showTab(personal);
    });
    // Loading starts from the event loop, after construction has finished; with the page as
    // context the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { platform::detach(this, _controller->load()); });
}

BranchAdminProfilePage::~BranchAdminProfilePage() = default;

// Null unless the finance tab is open and a proxy employee id is known; the page owns the result
// and may delete it on the next tab or id change.
EmployeeFinancialProfileController *BranchAdminProfilePage::financeController() const
{
    return _finance;
}

// Null under the same terms as financeController(), for the attendance tab.
BranchAdminAttendanceController *BranchAdminProfilePage::attendanceController() const
{
    return _attendance;
}

// Ignores the current tab and any index out of range, so a delayed call from the tab bar does no
// harm: with tabCount() at 2, index 2 is refused.
void BranchAdminProfilePage::showTab(int tab)
{
    if (tab == _tab || tab < 0 || tab >= _controller->tabCount())
        return;
    // Set before _syncSections(), which decides by _tab which controller to keep.
    _tab = tab;
    _syncSections();
    scheduleRebuild();
}

// Keeps at most one section controller: the one for the open tab, bound to the current id.
// Deletion comes first, so a changed id passes through both steps: going from "a" to "b" on the
// finance tab deletes the controller of "a", which clears the guarded pointer, and the null
// pointer then lets one for "b" be created.
void BranchAdminProfilePage::_syncSections()
{
    // A missing id becomes an empty string, which both conditions below treat as no section
    // wanted.
    const QString id = _controller->proxyEmployeeId.peek().value_or(QString());
    const bool wantFinance = _tab == finance && !id.isEmpty();
    const bool wantAttendance = _tab == attendance && !id.isEmpty();
    if (_finance && (!wantFinance || _finance->employeeId() != id))
        delete _finance.data();
    if (_attendance && (!wantAttendance || _attendance->employeeId() != id))
        delete _attendance.data();
    if (wantFinance && !_finance) {
        // Each new finance controller starts expanded, so leaving the tab and coming back discards
        // a collapsed state.
        _financeExpanded = true;
        _finance = new EmployeeFinancialProfileController(id, _controller->admin.peek().profileImageUrl, this);
        platform::detach(_finance, _finance->load());
    }
    // The work start is passed as it is now; a later change of it alone does not recreate the
    // controller.
    if (wantAttendance && !_attendance) {
        _attendance = new BranchAdminAttendanceController(id, _controller->workStart.peek(), this);
        platform::detach(_attendance, _attendance->load());
    }
    scheduleRebuild();
}

void BranchAdminProfilePage::build(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.backgroundColor = AppColors::pageBackground();
    bar.leading = CorvantileAppBar::leadingBack();
    layout->addWidget(new CorvantileAppBar(tr("ملف مدير الفرع"), bar, content));
    // While loading, only the app bar and the ring are shown; the return skips the header and
    // tabs.
    if (_controller->isLoading.get()) {
        auto *holder = new QWidget(content);
        holder->setObjectName(u"profileLoading"_s);
        auto *column = new QVBoxLayout(holder);
        column->addWidget(parts::busyRing(u"profileRing"_s, 36, holder), 0, Qt::AlignCenter);
        layout->addWidget(holder, 1);
        return;
    }
    layout->addWidget(_header(content));
    // A failed load does not hide the page: the bar with the message sits between the header and
    // the tabs, and its callback runs load() again.
    if (const std::optional<QString> &failure = _controller->loadError.get()) {
        auto *holder = new QWidget(content);
        auto *row = new QVBoxLayout(holder);
        row->setContentsMargins(px(16), 0, px(16), px(8));
        row->addWidget(notCurrentBar(
            *failure, [this] { platform::detach(this, _controller->load()); }, holder));
        layout->addWidget(holder);
    }
    layout->addWidget(_tabBar(content));
    layout->addWidget(_tabView(content), 1);
}

QWidget *BranchAdminProfilePage::_header(QWidget *parent)
{
    const BranchAdminUser &admin = _controller->admin.get();
    auto *holder = new QWidget(parent);
    auto *outer = new QVBoxLayout(holder);
    outer->setContentsMargins(px(16), px(12), px(16), px(8));
    QFrame *card = parts::box(u"profileHeader"_s, Qt::white, AppColors::cardBorder(), 16, holder);
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(px(14), px(14), px(14), px(14));
    line->setSpacing(px(14));
    line->addWidget(
        parts::avatar(admin.profileImageUrl, 72, u"person"_s, AppColors::primary(), AppColors::illustrationBg(), card));
    auto *column = new QVBoxLayout;
    // This stretch and the one after the role centre both texts beside the taller picture.
    column->addStretch(1);
    MyText *name = parts::text(
        BranchAdminProfileController::displayName(admin), 18, AppColors::titleText(), card, QFont::Bold, 2);
    name->setObjectName(u"profileName"_s);
    column->addWidget(name);
    //: A label of the branch admin profile page.
    column->addWidget(parts::text(tr("مدير فرع"), 13, AppColors::bodyText(), card));
    column->addStretch(1);
    line->addLayout(column, 1);
    outer->addWidget(card);
    return holder;
}

QWidget *BranchAdminProfilePage::_tabBar(QWidget *parent)
{
    auto *tabs = new QTabBar(parent);
    tabs->setObjectName(u"profileTabs"_s);
    tabs->setExpanding(true);
    tabs->setDrawBase(false);
    tabs->setUsesScrollButtons(true);
    tabs->setFont(appFontFor(u"ملف شخصي"_s, platform::pxFont(14), QFont::Bold));
    // %4 appears twice and takes the primary colour in both places. Unselected tabs carry a
    // transparent 2px border, so the text does not jump when the visible one appears.
    tabs->setStyleSheet(u"QTabBar::tab { padding: %1px %2px; color: %3; border: none; border-bottom: 2px solid "
                        "transparent; background: transparent; } QTabBar::tab:selected { color: %4; "
                        "border-bottom: 2px solid %4; }"_s.arg(QString::number(px(10)), QString::number(px(14)),
                            AppColors::bodyText().name(), AppColors::primary().name()));
    //: A tab of the branch admin profile page.
    tabs->addTab(tr("ملف شخصي"));
    //: A tab of the branch admin profile page.
    tabs->addTab(tr("الادارة المالية"));
    // Added last, so its absence leaves the other indexes alone. The bar's index goes to showTab()
    // unchanged, so the order of the tabs here must match the page's tab constants.
    if (_controller->attendanceEnabled.get())
        //: A tab of the branch admin profile page.
        tabs->addTab(tr("سجل الحضور"));
    // Stays within the bar if the attendance tab is gone: index 2 with two tabs gives min(2, 1) =
    // 1.
    tabs->setCurrentIndex(std::min(_tab, tabs->count() - 1));
    // Connected only after the tabs are filled and the index is set, because QTabBar also emits
    // currentChanged for those steps and each build would then switch tabs by itself. The switch
    // waits for the event loop, so the bar is not replaced while still emitting; the page is the
    // context, so the call survives the old bar.
    connect(tabs, &QTabBar::currentChanged, this,
        [this](int index) { QTimer::singleShot(0, this, [this, index] { showTab(index); }); });
    return tabs;
}

QWidget *BranchAdminProfilePage::_tabView(QWidget *parent)
{
    if (_tab == finance)
        return _financeTab(parent);
    if (_tab == attendance && _controller->attendanceEnabled.get())
        return _attendanceTab(parent);
    // Reached for the personal tab and also for the attendance tab while attendance is off. The
    // struct is a snapshot; later changes show only through another build.
    BranchAdminPersonalTabData shown;
    shown.admin = _controller->admin.get();
    shown.attendanceEnabled = _controller->attendanceEnabled.get();
    shown.faceRegistered = _controller->faceRegistered.get();
    shown.workStart = _controller->workStart.get();
    shown.workEnd = _controller->workEnd.get();
    shown.busy = _controller->isBusy.get();
    const QPointer<BranchAdminProfileController> ctl = _controller;
    BranchAdminPersonalTab::Actions actions;
    actions.editInfo = [ctl] {
        if (ctl)
            platform::detach(ctl, ctl->editInfo());
    };
    // Deferred so that the switch finishes its signal before the change can rebuild the tab that
    // contains it. The controller is the timer's context, so the inner call needs no second check.
    actions.toggleAttendance = [ctl](bool on) {
        if (ctl)
            QTimer::singleShot(0, ctl, [ctl, on] { platform::detach(ctl, ctl->toggleAttendance(on)); });
    };
    actions.face = [this] { platform::detach(this, showMobileBiometricEnrollmentDialog()); };
    return new BranchAdminPersonalTab(shown, std::move(actions), parent);
}

QWidget *BranchAdminProfilePage::_financeTab(QWidget *parent)
{
    const bool busy = _controller->isBusy.get();
    // Without a controller or an id there is nothing to show, so the card offers _repair() and
    // receives the busy state.
    if (!_finance || _controller->proxyEmployeeId.get().value_or(QString()).isEmpty())
        return padded(
            new BranchAdminRepairCard(tr("تعذر فتح الإدارة المالية الآن"),
                tr("الحضور مفعّل لكن سجل مدير الفرع المرتبط غير مهيأ. اضغط تهيئة الآن."), busy, [this] { _repair(); }),
            parent);
    // The section is created anew on each build, so its expanded state is kept on the page and
    // flipped by this callback.
    auto *section = new BranchAdminFinanceSection(_finance, _controller->admin.get(), _financeExpanded, [this] {
        _financeExpanded = !_financeExpanded;
        scheduleRebuild();
    });
    return section->withPullToRefresh(parent);
}

QWidget *BranchAdminProfilePage::_attendanceTab(QWidget *parent)
{
    const bool busy = _controller->isBusy.get();
    // Same condition as on the finance tab, with its own texts.
    if (!_attendance || _controller->proxyEmployeeId.get().value_or(QString()).isEmpty())
        //: A text of the branch admin profile page.
        return padded(new BranchAdminRepairCard(tr("سجل الحضور"),
                          tr("لا يوجد سجل حضور متاح حتى الآن. يمكنك تهيئة السجل الآن."), busy, [this] { _repair(); }),
            parent);
    (void)_attendance->isLoading.get();
    const BranchAdminUser &admin = _controller->admin.get();
    auto *section = new BranchAdminAttendanceSection(
        _attendance, BranchAdminProfileController::displayName(admin), admin.profileImageUrl);
    return section->withPullToRefresh(parent);
}

// Runs from the event loop, so the card's own handler has returned before a rebuild can remove the
// card. If the repair sets a new proxy employee id, the connection in the constructor leads to
// _syncSections(), which opens the section.
void BranchAdminProfilePage::_repair()
{
    const QPointer<BranchAdminProfileController> ctl = _controller;
    QTimer::singleShot(0, _controller, [ctl] {
        if (ctl)
            platform::detach(ctl, ctl->repairProxyEmployee());
    });
}

} // namespace corvantile

#include "moc_branch_admin_profile_page.cpp"
