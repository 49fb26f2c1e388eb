/*
 * Keeps the record of one employee for a manager and runs the actions on it. load() fetches the
 * record and raises the generation, while setEmployeeActive() and editEmployee() receive the
 * changed record from their own call and put it in through _apply(), which leaves the generation
 * and the load state alone. syncToTerminal() works only on a record that has loaded and does not
 * change it. After a wait the methods check that the controller still exists before they touch its
 * members.
 */
#include "controller/employees/employee_profile_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/employees/employees_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "core/user_roles.h"
#include "model/employees/employee_update_request.h"
#include "routes.h"
#include "service_layer/aiface_push_result.h"
#include "service_layer/employees_api_service.h"

#include "platform/delay.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Passed with the success notice of syncToTerminal() only; its warnings keep the default duration
// of showAlert().
constexpr std::chrono::milliseconds kTerminalSuccessDuration {4000};

} // namespace

EmployeeProfileController::EmployeeProfileController(EmployeeProfileSubject subject, QObject *parent)
    : QObject(parent)
    , _subject(std::move(subject))
{
    // The roster's name and title also remain when the first load fails, since the failure path
    // does not touch them.
    state.update([this](EmployeeProfileState &s) {
        s.displayName = _subject.name;
        s.displayRole = _subject.jobTitle;
    });
}

EmployeeProfileController::~EmployeeProfileController() = default;

bool EmployeeProfileController::isManager()
{
    return roles::isManagerRole(TokenStorage::userRole().value_or(QString()));
}

void EmployeeProfileController::start()
{
    // With this as context object, Qt drops the call if the controller is destroyed before the
    // timer fires.
    QTimer::singleShot(0, this, [this] { platform::detach(this, load()); });
}

// Takes over the record an action brought back. The generation stays as it is, so the tabs are not
// made anew for it.
void EmployeeProfileController::_apply(const EmployeeDetail &record)
{
    state.update([&record](EmployeeProfileState &s) {
        s.record = record;
        s.displayName = record.fullName;
        s.displayRole = record.jobTitle;
    });
}

QCoro::Task<> EmployeeProfileController::load()
{
    // A second load makes this one outdated: whichever answer comes first, only the load holding
    // the newest number may write, be it a record or an error.
    const quint64 ticket = ++_ticket;
    QPointer self(this);
    state.update([](EmployeeProfileState &s) {
        s.loading = true;
        s.error.reset();
    });
    try {
        const EmployeeDetail record = co_await EmployeesApiService().fetchEmployee(_subject.employeeId);
        if (!self || ticket != _ticket)
            co_return;
        state.update([&record](EmployeeProfileState &s) {
            s.record = record;
            s.displayName = record.fullName;
            s.displayRole = record.jobTitle;
            s.loading = false;
            // Raised in the same update as the record, so whoever reacts to the new generation
            // finds the new record in place.
            ++s.generation;
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeProfileState &s) {
            // The record, the names and the generation of an earlier load stay beside the error.
            s.error = message;
            s.loading = false;
        });
    }
}

QCoro::Task<> EmployeeProfileController::setEmployeeActive(bool activate)
{
    if (state.peek().activationBusy)
        co_return;
    QPointer self(this);
    if (!activate) {
        const bool confirmed = co_await EmployeesPrompts::current().confirmEmployeeSuspension(state.peek().displayName);
        if (!self || !confirmed)
            co_return;
    }
    // Set only after the question is answered, so a declined suspension leaves the state
    // untouched.
    state.update([](EmployeeProfileState &s) { s.activationBusy = true; });
    // The record's own branch: another one would move the employee too.
    const std::optional<EmployeeDetail> &loaded = state.peek().record;
    // loaded refers into the state, which may change during the request, so the branch id is
    // copied out before the wait.
    const QString recordBranch = loaded ? loaded->branchId.trimmed() : QString();
    // Without a record, or with a blank branch id in it, the roster's branch is used.
    const QString branchId = recordBranch.isEmpty() ? _subject.branchId : recordBranch;
    try {
        EmployeeUpdateRequest request;
        // The only field filled in; the others keep the defaults of the request type.
        request.isActive = activate;
        const EmployeeDetail updated
            = co_await EmployeesApiService().updateEmployee(branchId, _subject.employeeId, request);
        if (!self)
            co_return;
        // The displayed data follow the server's answer, not the value that was asked for.
        _apply(updated);
        Workspace::send(WorkspaceNotice::employeesChanged);
        //: Stays Arabic in the Kurdish interface too.
        const QString activated = tr("تم تفعيل الموظف");
        //: Stays Arabic in the Kurdish interface too.
        const QString suspended = tr("تم تعليق الموظف");
        showAlert(
            //: A notice's title of the employee profile screen.
            //: Stays Arabic in the Kurdish interface too.
            QCoreApplication::translate("EmployeeActivationAlert", "تم"), activate ? activated : suspended);
    } catch (const std::exception &failure) {
        if (self)
            showAlert(
                //: A notice's title of the employee profile screen.
                //: Stays Arabic in the Kurdish interface too.
                QCoreApplication::translate("EmployeeActivationAlert", "تنبيه"), displayMessage(failure));
    }
    // Reached after success and failure alike, so the busy flag ends either way.
    if (self)
        state.update([](EmployeeProfileState &s) { s.activationBusy = false; });
}

QCoro::Task<> EmployeeProfileController::editEmployee()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    const QVariantMap arguments {{u"employee_id"_s, _subject.employeeId}, {u"branch_id"_s, _subject.branchId}};
    const QVariant result = co_await navigator->push(routes::branchAddEmployee, arguments);
    // A form closed without handing back an EmployeeDetail, for example with an empty QVariant,
    // ends here and changes nothing.
    if (!self || result.metaType() != QMetaType::fromType<EmployeeDetail>())
        co_return;
    _apply(result.value<EmployeeDetail>());
    // Gives the event loop a turn before the dialog. On a false result the edit ends without a
    // dialog, though the record is already applied.
    if (!co_await platform::delay(*this, std::chrono::milliseconds(0)))
        co_return;
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::success,
        //: Stays Arabic in the Kurdish interface too.
        tr("تم تحديث بيانات الموظف بنجاح."),
        //: A text of the employee profile screen.
        //: Stays Arabic in the Kurdish interface too.
        tr("تم بنجاح"));
}

QCoro::Task<> EmployeeProfileController::syncToTerminal()
{
    const EmployeeProfileState &now = state.peek();
    if (!now.record || now.syncBusy)
        co_return;
    //: A text of the employee profile screen.
    const QString warning = tr("تنبيه");
    // Checked before the busy flag is set, so this return has nothing to undo.
    if (!now.record->faceEncodingSaved) {
        showAlert(warning, tr("سجّل بصمة الوجه أولاً قبل المزامنة مع الجهاز"));
        co_return;
    }
    // Copied because now refers into the state, which the next update and any load during the push
    // may change.
    const EmployeeDetail record = *now.record;
    QPointer self(this);
    state.update([](EmployeeProfileState &s) { s.syncBusy = true; });
    try {
        // Uses the roster's branch even when the record names another one, unlike
        // setEmployeeActive().
        const AifacePushResult result = co_await _terminal.pushEmployeeWithStoredFace(_subject.branchId,
            record.employeeNumber, record.faceEnrollmentImageUrl.value_or(QString()), record.fullName);
        if (self) {
            // A push that is only queued counts as success: ok false with queuedOnServer true
            // still shows the success title for four seconds.
            if (result.ok || result.queuedOnServer)
                //: A notice's title of the employee profile screen.
                showAlert(tr("تم"), aifacePushUserMessage(result), kTerminalSuccessDuration);
            else
                showAlert(warning, aifacePushUserMessage(result));
        }
    } catch (const std::exception &) {
        // A failing server call ends the busy state only.
    }
    if (self)
        state.update([](EmployeeProfileState &s) { s.syncBusy = false; });
}

} // namespace corvantile

#include "moc_employee_profile_controller.cpp"
