/*
 * Loads the branch's pending leave requests and carries out approvals and rejections on them. A
 * decision marks its request busy, calls the server, then reloads the list, so a decided request
 * leaves the screen through load() and not by local removal. Loads may overlap; the generation
 * counter picks the one allowed to write. After an await, members are used only once a QPointer
 * shows that the page still exists.
 */
#include "controller/leaves/leave_requests_inbox_controller.h"

#include "controller/branch/workspace.h"
#include "controller/leaves/leave_directory.h"
#include "controller/leaves/leaves_prompts.h"
#include "controller/show_alert.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "rules/leave_request_decision.h"
#include "service_layer/leave_requests_api_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// A refusal the server answered (another manager decided the request first, or it was withdrawn) says the list is
// stale; a failed exchange says nothing about it.
bool answeredByServer(const std::exception &failure)
{
    // Any exception other than these two types counts as an answer, and so leads to a reload.
    return !dynamic_cast<const ApiTransportError *>(&failure) && !dynamic_cast<const ApiTimeoutError *>(&failure);
}

} // namespace

LeaveRequestsInboxController::LeaveRequestsInboxController(QObject *parent)
    : platform::Controller(parent)
{ }

LeaveRequestsInboxController::~LeaveRequestsInboxController() = default;

QString LeaveRequestsInboxController::kindLabel(const QString &kind)
{
    if (isDailyLeaveKind(kind))
        //: A text of the leave requests inbox screen.
        return tr("إجازة يومية");
    if (isTimedLeaveKind(kind))
        //: A text of the leave requests inbox screen.
        return tr("إجازة زمنية");
    return kind;
}

QString LeaveRequestsInboxController::statusLabel()
{
    //: A text of the leave requests inbox screen.
    return tr("قيد المراجعة");
}

LeaveDetailViewData LeaveRequestsInboxController::detailOf(const LeaveRequestRow &request)
{
    LeaveDetailViewData data;
    data.employeeName = request.employeeName;
    data.jobTitle = request.jobTitle;
    data.kindLabel = kindLabel(request.leaveKind);
    data.dateLine = leaveRequestDateLine(request);
    data.note = request.note;
    data.attachmentUrl = request.attachmentUrl;
    // The status is fixed because load() asks for pending requests only.
    data.statusLabel = statusLabel();
    return data;
}

void LeaveRequestsInboxController::_setBusy(const QString &id, bool on)
{
    busy.update([&id, on](QSet<QString> &ids) {
        if (on)
            ids.insert(id);
        else
            ids.remove(id);
    });
}

QCoro::Task<> LeaveRequestsInboxController::load()
{
    QPointer self(this);
    // If load 1 is still waiting when load 2 starts, the counter reads 2; load 1 then finds its
    // ticket outdated and leaves without clearing the loading flag, which load 2 still needs.
    const quint64 ticket = ++_generation;
    loading.set(true);
    error.set(std::nullopt);
    const std::optional<QString> branch = Workspace::branchId();
    try {
        QList<LeaveRequestRow> answer
            = co_await LeaveRequestsApiService().fetchLeaveRequests(branch.value_or(QString()), u"pending"_s);
        // The pointer is tested first, since reading the counter of a destroyed controller would
        // be invalid.
        if (!self || ticket != _generation)
            co_return;
        requests.set(std::move(answer));
        listLoad.set(LoadState::answered());
        Workspace::send(WorkspaceNotice::leaveRequestsChanged);
        // Tested again because a receiver of the notice may close the page or start another load
        // before send() returns.
        if (!self || ticket != _generation)
            co_return;
        loading.set(false);
    } catch (const std::exception &failure) {
        if (!self || ticket != _generation)
            co_return;
        // Requests already shown stay; with none shown the error says why.
        const LoadState failed = listLoad.peek().failedWith(failure);
        // The new state is derived from the previous one. Only a state that counts as failed sets
        // the error and empties the list; otherwise the rows stay and the error remains cleared.
        if (failed.isFailed()) {
            error.set(failed.failure);
            requests.set({});
        }
        listLoad.set(failed);
        loading.set(false);
    }
}

QCoro::Task<> LeaveRequestsInboxController::approve(LeaveRequestRow request)
{
    QPointer self(this);
    const QString id = request.id;
    if (busy.peek().contains(id))
        co_return;
    bool isPaid = true;
    // When the question does not apply, the leave is approved as paid. Dismissing the question
    // abandons the approval before anything is marked busy or sent.
    if (leaveApprovalAsksPaid(request)) {
        const std::optional<bool> answer
            = co_await LeavesPrompts::current().askLeavePaidOnApprove(request.employeeName);
        if (!self || !answer)
            co_return;
        isPaid = *answer;
    }
    _setBusy(id, true);
    // C++ does not allow co_await inside a catch block, so the handler only records that a reload
    // is needed and the reload runs after it.
    bool stale = false;
    try {
        (void)co_await LeaveRequestsApiService().approveLeaveRequest(id, isPaid);
        if (!self)
            co_return;
        showAlert(tr("تمت الموافقة على الطلب"));
        // The request stays busy through the reload, so its row cannot be decided again while the
        // old list is still shown.
        co_await load();
        // The dashboard follows even when the page closed during the reload.
        Workspace::send(WorkspaceNotice::attendanceChanged);
    } catch (const std::exception &failure) {
        if (self)
            showAlert(displayMessage(failure));
        stale = answeredByServer(failure);
    }
    if (self && stale)
        co_await load();
    if (self)
        _setBusy(id, false);
}

QCoro::Task<> LeaveRequestsInboxController::reject(LeaveRequestRow request)
{
    QPointer self(this);
    const QString id = request.id;
    const std::optional<QString> reason
        = co_await LeavesPrompts::current().askLeaveRejectionReason(request.employeeName);
    // Busy is tested after the prompt, as another decision on the same request may have started
    // while the reason was being typed.
    if (!self || !reason || busy.peek().contains(id))
        co_return;
    _setBusy(id, true);
    bool stale = false;
    try {
        (void)co_await LeaveRequestsApiService().rejectLeaveRequest(*reason, id);
        if (self) {
            showAlert(tr("تم رفض الطلب"));
            co_await load();
        }
    } catch (const std::exception &failure) {
        if (self)
            showAlert(displayMessage(failure));
        stale = answeredByServer(failure);
    }
    if (self && stale)
        co_await load();
    // Success and failure both arrive here, so the mark is lifted once the call and any reload
    // have ended.
    if (self)
        _setBusy(id, false);
}

QCoro::Task<> LeaveRequestsInboxController::showDetail(LeaveRequestRow request)
{
    // Nothing of the controller is used after the await, so no lifetime check is needed.
    co_await LeavesPrompts::current().showLeaveDetail(detailOf(request));
}

} // namespace corvantile

#include "moc_leave_requests_inbox_controller.cpp"
