/*
 * Keeps one process-wide pointer to the answers that controllers reach through current(), and
 * supplies the fallback behaviour for prompts an implementation does not override. Fallbacks act
 * as if the user closed the prompt without choosing: an empty optional, false, an invalid QVariant
 * or no action at all. The two face capture pages throw instead. An implementation has to be
 * installed before current() is called, and the pointer does not own it.
 */
#include "controller/prompts.h"

#include <stdexcept>

namespace corvantile {

namespace {

Prompts *installed = nullptr;

} // namespace

// Clears the pointer only if it still refers to this object, so destroying answers that were
// already replaced leaves their successor installed. Destroying the installed ones leaves none;
// the answers before them do not come back by themselves.
Prompts::~Prompts()
{
    if (installed == this)
        installed = nullptr;
}

Prompts &Prompts::current()
{
    if (!installed)
        throw std::logic_error("no prompts installed: build the route table or install a test's answers");
    return *installed;
}

Prompts *Prompts::install(Prompts *prompts)
{
    // The returned pointer is the caller's only way to restore the earlier answers: install(&b)
    // over a returns a, and install(a) later puts it back.
    return std::exchange(installed, prompts);
}

QCoro::Task<std::optional<QString>> Prompts::pickFromSheet(QString, QStringList)
{
    co_return std::nullopt;
}

QCoro::Task<bool> Prompts::confirmDeletion(QString, QString, QString, QString)
{
    co_return false;
}

void Prompts::openMovementConfirmation(FinanceMovementKind)
{ }

void Prompts::openSalarySummaryLog(const SalarySummaryLogRequest &)
{ }

void Prompts::installDefault(Prompts *prompts)
{
    if (!installed)
        installed = prompts;
}

QCoro::Task<std::optional<QTime>> Prompts::pickTime(QTime)
{
    co_return std::nullopt;
}

QCoro::Task<> Prompts::openAttendanceFaceCapture(AttendanceFaceCaptureRequest)
{
    throw std::logic_error("these prompts do not open the face capture page");
    // Never reached, but co_return is what makes this function a coroutine: the exception is then
    // held in the task and rethrown where it is awaited, not thrown at the call.
    co_return;
}

QCoro::Task<> Prompts::showDialog(DialogKind, QString, QString)
{
    co_return;
}

QCoro::Task<bool> Prompts::confirmInDialog(QString, QString, QString, DialogKind)
{
    co_return false;
}

QCoro::Task<std::optional<bool>> Prompts::askRuleDeletion(QString, QString)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<RecurringTaskScope>> Prompts::pickRecurringTaskScope(bool, int)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<BranchAdminFilterChoice>> Prompts::pickBranchAdminFilter(
    QList<BranchAdminUser>, std::optional<QString>)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QDate>> Prompts::pickDate(QDate, QDate, QDate)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<LeavePickedEmployee>> Prompts::pickEmployeeForLeave()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<LeaveEmployeesPickResult>> Prompts::pickEmployeesForLeave(
    std::optional<QString>, bool, QList<LeavePickedEmployee>)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> Prompts::askLeavePaidOnApprove(QString)
{
    // None rather than false, because false is a real answer here: approve the leave as unpaid.
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> Prompts::askLeaveRejectionReason(QString)
{
    co_return std::nullopt;
}

QCoro::Task<> Prompts::showLeaveDetail(LeaveDetailViewData)
{
    co_return;
}

QCoro::Task<bool> Prompts::confirmEmployeeDeletion(QString)
{
    co_return false;
}

QCoro::Task<bool> Prompts::confirmEmployeeSuspension(QString)
{
    co_return false;
}

QCoro::Task<bool> Prompts::transferEmployee(QString, QList<BranchItem>, EmployeeMove)
{
    co_return false;
}

// Dropping the callback is the refusal: confirmed never runs, so nothing is deleted.
void Prompts::confirmBranchDelete(const BranchItem &, const std::function<void()> &)
{ }

QCoro::Task<QVariant> Prompts::openBranchMapPicker(BranchMapPickerRequest)
{
    co_return QVariant();
}

QCoro::Task<bool> Prompts::confirmOrganizationDeletion(QString, QString, QString, QString)
{
    co_return false;
}

QCoro::Task<std::optional<QString>> Prompts::askCurrentPassword(QString, QString, QString, QString)
{
    co_return std::nullopt;
}

std::function<void()> Prompts::showBlockingProgress()
{
    // A callable that does nothing, since invoking an empty std::function would throw
    // std::bad_function_call.
    return [] {};
}

QCoro::Task<std::optional<Prompts::MonthChoice>> Prompts::pickMonth(int, int, int)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Prompts::MonthChoice>> Prompts::pickEmployeeOfMonthMonth(int, int, CivilDate)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<int>> Prompts::chooseRow(QString, QStringList, QString, bool)
{
    // Index 0 is a valid row, so no choice needs an empty optional.
    co_return std::nullopt;
}

void Prompts::showNotice(const QString &, const QString &, const QString &)
{ }

QCoro::Task<QVariant> Prompts::pickVisitStop()
{
    co_return QVariant();
}

QCoro::Task<std::optional<TaskListRow>> Prompts::completeTask(TaskCompletionFormRequest)
{
    co_return std::nullopt;
}

QCoro::Task<> Prompts::openVisitFaceCapture(VisitFaceCaptureRequest)
{
    throw std::logic_error("these prompts do not open the visit face capture page");
    co_return;
}

void Prompts::showInstantFingerprintSuccess(quint64, InstantFingerprintCreateResult, int)
{ }

void Prompts::showSendAlertSuccess()
{ }

} // namespace corvantile
