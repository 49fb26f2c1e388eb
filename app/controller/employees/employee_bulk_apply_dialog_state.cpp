/*
 * Runs the choice of target employees and the sending of one form field to them. load() fetches
 * the branch's active employees, sorts them and ticks all but the edited one; the ticks then
 * change through setSelected(), and submit() checks the value and the choice before sending. Both
 * are coroutines that can outlive the dialog, so after awaiting the service they test a guarded
 * pointer before touching members.
 */
#include "controller/employees/employee_bulk_apply_dialog_state.h"

#include "controller/common_prompts.h"
#include "controller/employees/add_employee_controller.h"
#include "core/display_message.h"
#include "service_layer/employees_api_service.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Same wording as in the controller but under this class's translation context, so it is
// translated separately.
QString noBranchMessage()
{
    return EmployeeBulkApplyDialogState::tr("تعذر تحديد الفرع. أعد فتح التعديل من لوحة الفرع.");
}

} // namespace

EmployeeBulkApplyDialogState::EmployeeBulkApplyDialogState(
    AddEmployeeController *form, EmployeeBulkApplyField field, QObject *parent)
    : QObject(parent)
    , _form(form)
    , _field(field)
    , _bulkApply(form)
{
    // Keeps the lookup set equal to the ordered list. isSelected() reads only the set, so ticks
    // must be changed through selectedIds, never in _selected directly.
    connect(&selectedIds, &platform::ObservableBase::changed, this, [this] {
        const QStringList &ids = selectedIds.peek();
        _selected = QSet<QString>(ids.cbegin(), ids.cend());
    });
}

EmployeeBulkApplyDialogState::~EmployeeBulkApplyDialogState() = default;

AddEmployeeController *EmployeeBulkApplyDialogState::form() const
{
    return _form;
}

QString EmployeeBulkApplyDialogState::editedEmployeeId() const
{
    // Gives an empty string when the form is gone or has no id; sortForChoice() treats that as "no
    // edited employee".
    return _form ? _form->employeeId().value_or(QString()).trimmed() : QString();
}

void EmployeeBulkApplyDialogState::setSelected(const QString &id, bool selected)
{
    // Stops a second tick from adding the same id twice. Ticking B, A, then B again leaves {B, A};
    // unticking B and ticking it again gives {A, B}.
    if (selected == isSelected(id))
        return;
    selectedIds.update([&](QStringList &ids) {
        if (selected)
            ids.append(id);
        else
            ids.removeAll(id);
    });
}

bool EmployeeBulkApplyDialogState::matches(const EmployeeListRow &row, const QString &query)
{
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    return row.fullName.toLower().contains(needle) || row.employeeNumber.toLower().contains(needle)
        || row.jobTitle.toLower().contains(needle);
}

void EmployeeBulkApplyDialogState::sortForChoice(QList<EmployeeListRow> &rows, const QString &editedId)
{
    // With A edited, the names "Z" (A), "C", "B" become Z, B, C. Being edited is compared first
    // and the name only on a tie, which keeps the ordering consistent; equal names keep the order
    // in which the service returned them.
    std::stable_sort(rows.begin(), rows.end(), [&editedId](const EmployeeListRow &a, const EmployeeListRow &b) {
        const bool aEdited = !editedId.isEmpty() && a.id == editedId;
        const bool bEdited = !editedId.isEmpty() && b.id == editedId;
        if (aEdited != bEdited)
            return aEdited;
        return a.fullName < b.fullName;
    });
}

QCoro::Task<> EmployeeBulkApplyDialogState::load()
{
    QPointer self(this);
    const std::optional<QString> branch = _form ? _form->branchId() : std::nullopt;
    if (!branch || branch->trimmed().isEmpty()) {
        loadError.set(noBranchMessage());
        loading.set(false);
        co_return;
    }
    std::optional<QString> failure;
    // Collected in a local rather than a member, because this object may be destroyed while the
    // request is pending.
    QList<EmployeeListRow> rows;
    try {
        const EmployeesApiService service;
        const EmployeesListResult answer = co_await service.fetchAllEmployees(branch->trimmed(), true);
        for (const EmployeeListRow &row : answer.items) {
            if (row.isActive)
                rows.append(row);
        }
    } catch (...) {
        // The error is only stored here, so that the check for a destroyed object comes before
        // anything is written to loadError.
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        loadError.set(failure);
        loading.set(false);
        co_return;
    }
    const QString edited = editedEmployeeId();
    sortForChoice(rows, edited);
    QStringList ticked;
    ticked.reserve(rows.size());
    for (const EmployeeListRow &row : std::as_const(rows)) {
        // The edited employee stays in the list but starts unticked; ticking him by hand makes
        // submit() include him.
        if (row.id != edited)
            ticked.append(row.id);
    }
    // Moves the rows out, so the ticks have to be gathered before this. loading is cleared last,
    // when both the list and the ticks are in place.
    employees.update([&rows](QList<EmployeeListRow> &list) { list = std::move(rows); });
    selectedIds.set(std::move(ticked));
    loading.set(false);
}

QCoro::Task<> EmployeeBulkApplyDialogState::submit()
{
    QPointer self(this);
    // A second call while a request is running returns silently, which prevents the change from
    // being sent twice.
    if (submitting.peek() || !_form)
        co_return;
    //: A title of the employee bulk apply dialog state.
    const QString warningTitle = tr("تنبيه");
    if (const std::optional<QString> refusal = _bulkApply.refusal(_field)) {
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::warning, *refusal, warningTitle);
        co_return;
    }
    const bool all = applyToAll.peek();
    // An empty choice matters only for the hand-picked target; when applying to all the ticks are
    // ignored.
    if (!all && selectedIds.peek().isEmpty()) {
        co_await CommonPrompts::current().showDialog(
            CommonPrompts::DialogKind::warning, tr("اختر موظفاً واحداً على الأقل"), warningTitle);
        co_return;
    }
    submitting.set(true);
    const std::optional<QStringList> ids = all ? std::nullopt : std::optional(selectedIds.peek());
    // Tells the controller not to exclude the edited employee when he was ticked by hand.
    const bool containsEdited = !all && isSelected(editedEmployeeId());
    std::optional<QString> failure;
    qint64 count = 0;
    try {
        count = co_await _bulkApply.applyToOthers(all, ids, _field, containsEdited);
    } catch (...) {
        // C++ does not allow co_await inside a catch block, so the message is carried out and
        // shown below.
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        // Cleared before the error dialog, so the user can try again from the dialog that is still
        // open.
        submitting.set(false);
        //: A text of the employee bulk apply dialog state.
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, *failure, tr("خطأ"));
        co_return;
    }
    const QString number = QString::number(count);
    const QString message = tr("تم تحديث %1 موظف").arg(number);
    //: A title of the employee bulk apply dialog state.
    const QString title = tr("تطبيق التعديل");
    // Handlers of this signal may destroy the object, so the texts are built beforehand and no
    // member is used afterwards. submitting stays true on this path.
    Q_EMIT closeRequested();
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::success, message, title);
}

} // namespace corvantile

#include "moc_employee_bulk_apply_dialog_state.cpp"
