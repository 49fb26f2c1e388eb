#include "controller/branch/branch_home_controller.h"
#include "routes.h"

#include "controller/account/me_profile_controller.h"
#include "controller/auth/auth_logout.h"
#include "controller/branch/branch_prompts.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "service_layer/organization_api_service.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QLoggingCategory>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBranchActions, "corvantile.branch_home.actions")

const QString kBranchIdArgument = u"branch_id"_s;

} // namespace

QCoro::Task<QVariant> BranchHomeController::_open(QString route, QVariant argument)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return QVariant();
    co_return co_await navigator->push(std::move(route), std::move(argument));
}

QVariantMap BranchHomeController::_branchArguments(bool withName) const
{
    const BranchItem &branch = currentBranch.peek();
    QVariantMap arguments {{kBranchIdArgument, branch.id}};
    if (withName)
        arguments.insert(u"branch_name"_s, branch.name);
    return arguments;
}

void BranchHomeController::onQuickAction(BranchQuickActionKey key)
{
    switch (key) {
    case BranchQuickActionKey::sendAlert:
        platform::detach(this, _open(routes::branchSendAlert));
        return;
    case BranchQuickActionKey::addEmployee:
        platform::detach(this, _open(routes::branchAddEmployee));
        return;
    case BranchQuickActionKey::addTask:
        platform::detach(this, _open(routes::branchAddTask));
        return;
    case BranchQuickActionKey::employeeOfMonth:
        platform::detach(this, [](QPointer<BranchHomeController> self, QVariantMap arguments) -> QCoro::Task<> {
            co_await _open(routes::branchEmployeeOfMonth, arguments);
            if (self && !self->isClosed())
                co_await self->refreshEomPreview();
        }(QPointer(this), _branchArguments()));
        return;
    case BranchQuickActionKey::salaryDeduction:
        platform::detach(this, _open(routes::branchSalaryDeduction));
        return;
    case BranchQuickActionKey::payBonus:
        platform::detach(this, _open(routes::branchSalaryBonus));
        return;
    case BranchQuickActionKey::instantFingerprint:
        platform::detach(this, _open(routes::branchInstantFingerprint, _branchArguments()));
        return;
    }
}

void BranchHomeController::onDailyEventTap(BranchDailyEventKey key)
{
    switch (key) {
    case BranchDailyEventKey::openTasks:
        setNavIndex(2);
        if (BranchTaskBoardController *board = _board())
            board->showOverdueOfTheDay();
        return;
    case BranchDailyEventKey::lateToday:
        if (BranchRosterController *roster = _roster())
            roster->showOnly(3);
        setNavIndex(1);
        return;
    case BranchDailyEventKey::dueSalaries:
        platform::detach(this, _open(routes::branchFinancialManagement, QVariantMap {{u"initial_filter"_s, 1}}));
        return;
    }
}

void BranchHomeController::openDailyTasksSummary()
{
    platform::detach(this, _open(routes::tasksDailySummary, _branchArguments()));
}

void BranchHomeController::openDailyAttendanceSummary()
{
    platform::detach(this, _open(routes::attendanceDailySummary, _branchArguments()));
}

QCoro::Task<> BranchHomeController::onNotificationsTap()
{
    QPointer self(this);
    co_await _open(routes::notifications);
    if (self && !isClosed())
        co_await refreshUnreadNotificationsBadge();
}

void BranchHomeController::onMoreMenuTap(MoreMenuKey key)
{
    using K = MoreMenuKey;
    const QPointer self(this);
    switch (key) {
    case K::language:
        return;
    case K::branches:
        platform::detach(this, _open(routes::branches));
        return;
    case K::branchAdmins:
        platform::detach(this, _open(routes::branchBranchAdmins));
        return;
    case K::financial:
        platform::detach(this, _open(routes::branchFinancialManagement));
        return;
    case K::leaves:
        platform::detach(this, [](QPointer<BranchHomeController> home) -> QCoro::Task<> {
            co_await _open(routes::branchLeaves);
            if (home && !home->isClosed())
                co_await home->refreshPendingLeaveRequestsBadge();
        }(self));
        return;
    case K::workSchedule:
        platform::detach(this, _open(routes::branchWorkSchedule));
        return;
    case K::attendanceSettings:
        platform::detach(this, [](QPointer<BranchHomeController> home, QVariantMap arguments) -> QCoro::Task<> {
            const QVariant saved = co_await _open(routes::branchAttendanceSettings, arguments);
            if (home && !home->isClosed() && saved.metaType() == QMetaType::fromType<bool>() && saved.toBool())
                co_await home->refreshBranchDashboardData(true);
        }(self, _branchArguments(true)));
        return;
    case K::procedureRules:
        platform::detach(this, _open(routes::branchProcedureRules, _branchArguments()));
        return;
    case K::rewardPoints:
        platform::detach(this, _open(routes::branchRewardPointsSettings));
        return;
    case K::deductionsLog:
        platform::detach(this, _open(routes::branchDeductionsLog));
        return;
    case K::attendanceLog:
        platform::detach(this, _open(routes::branchAttendanceLog));
        return;
    case K::tasksLog:
        platform::detach(this, _open(routes::branchTaskHistory, _branchArguments()));
        return;
    case K::leavesLog:
        platform::detach(this, _open(routes::branchLeavesLog));
        return;
    case K::managerActionsLog:
        platform::detach(this, _open(routes::branchManagerActionsLog));
        return;
    case K::personalInfo:
        platform::detach(this, _open(routes::branchPersonalInfo));
        return;
    case K::changePassword:
        platform::detach(this, _open(routes::branchChangePassword));
        return;
    case K::notifications:
        platform::detach(this, _open(routes::accountNotificationSettings));
        return;
    case K::usageGuide:
        platform::detach(this, _open(routes::usageGuide));
        return;
    case K::contact: {
        auto &registry = platform::ControllerRegistry::instance();
        if (registry.isRegistered<MeProfileController>())
            registry.find<MeProfileController>()->openAppSupportWhatsApp();
        return;
    }
    case K::privacy:
        platform::detach(this, _open(routes::privacyPolicy));
        return;
    }
}

QCoro::Task<> BranchHomeController::onLogoutTap()
{
    if (loggingOut.peek())
        co_return;
    QPointer self(this);
    loggingOut.set(true);
    std::exception_ptr failure;
    try {
        co_await AuthLogout::signOut();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        loggingOut.set(false);
    if (failure) {
        qCWarning(lcBranchActions) << "sign-out failed";
        showAlert(displayMessage(failure));
    }
}

QCoro::Task<> BranchHomeController::onDeleteOrganizationAccountTap()
{
    BranchPrompts &prompts = BranchPrompts::current();
    //: A text of the branch home actions.
    const QString cancel = tr("إلغاء");
    const QString message = tr("سيتم حذف المؤسسة وجميع فروعها وموظفيها وجميع البيانات المرتبطة (حضور، مهام، مالية، "
                               "إشعارات، وغيرها). لا يمكن التراجع.")
        + u"\n\n"_s + tr("هل تريد المتابعة؟");
    const bool proceed = co_await prompts.confirmOrganizationDeletion(tr("حذف الحساب بالكامل"), message, cancel,
        //: The button of the prompt that deletes the whole organisation's account, going on to the password.
        tr("متابعة"));
    if (!proceed)
        co_return;
    const std::optional<QString> password
        = co_await prompts.askCurrentPassword(tr("تأكيد كلمة المرور"), tr("كلمة المرور الحالية"), cancel,
            //: The button of the password prompt that deletes the whole organisation's account for good.
            tr("حذف نهائياً"));
    if (!password)
        co_return;
    // Only an empty entry is refused; the password goes as typed, spaces at its ends included.
    if (password->trimmed().isEmpty()) {
        showAlert(tr("أدخل كلمة المرور الحالية"));
        co_return;
    }
    const std::function<void()> closeProgress = prompts.showBlockingProgress();
    std::exception_ptr failure;
    try {
        co_await OrganizationApiService().deleteOrganizationAccount(*password);
    } catch (...) {
        failure = std::current_exception();
    }
    closeProgress();
    if (failure) {
        //: A notice's title of the branch home actions.
        showAlert(tr("فشل الحذف"), displayMessage(failure));
        co_return;
    }
    co_await TokenStorage::clear();
    if (platform::Navigator *navigator = platform::Navigator::current())
        (void)navigator->replaceAll(routes::login);
}

} // namespace corvantile
