#pragma once

#include "controller/employees/employee_bulk_apply_controller.h"
#include "controller/employees/employee_bulk_apply_field.h"
#include "model/employees/employee_list_row.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

class AddEmployeeController;

// What the apply dialog of one form field holds: the target (all active employees or a hand-picked set), the
// branch's active employees with the edited one first, the ticks, and the request. Owned by the dialog.
class EmployeeBulkApplyDialogState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeBulkApplyDialogState)

public:
    EmployeeBulkApplyDialogState(AddEmployeeController *form, EmployeeBulkApplyField field, QObject *parent = nullptr);
    ~EmployeeBulkApplyDialogState() override;

    [[nodiscard]] EmployeeBulkApplyField field() const { return _field; }
    [[nodiscard]] AddEmployeeController *form() const;
    // The field's label, preview, check and request, over the form's values.
    [[nodiscard]] const EmployeeBulkApplyController &bulkApply() const { return _bulkApply; }
    // The edited employee's trimmed id.
    [[nodiscard]] QString editedEmployeeId() const;

    platform::Observable<bool> applyToAll {true};
    platform::Observable<bool> loading {true};
    platform::Observable<bool> submitting {false};
    platform::Observable<std::optional<QString>> loadError;
    platform::Observable<QList<EmployeeListRow>> employees;
    // The ticked ids in ticking order; hidden rows keep theirs.
    platform::Observable<QStringList> selectedIds;
    // The search box's text.
    platform::Observable<QString> query;

    [[nodiscard]] bool isSelected(const QString &id) const { return _selected.contains(id); }
    void setSelected(const QString &id, bool selected);

    // Once, when the dialog opens.
    QCoro::Task<> load();
    // Refusals are warning dialogs; a failure is a danger dialog with the dialog left open. On success emits
    // closeRequested() before the success dialog.
    QCoro::Task<> submit();

    // The search rule: trimmed and lower-cased; empty matches everybody, else full name, number or job title.
    [[nodiscard]] static bool matches(const EmployeeListRow &row, const QString &query);
    // The edited employee first, then by full name in code-point order.
    static void sortForChoice(QList<EmployeeListRow> &rows, const QString &editedId);

Q_SIGNALS:
    void closeRequested();

private:
    QPointer<AddEmployeeController> _form;
    EmployeeBulkApplyField _field;
    EmployeeBulkApplyController _bulkApply;
    QSet<QString> _selected;
};

} // namespace corvantile
