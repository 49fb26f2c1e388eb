#pragma once

#include "controller/employees/employee_bulk_apply_field.h"
#include "core/json_reader.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

class AddEmployeeController;

// Copies one setting of the employee being edited to others of the branch: the field's label and preview as the
// apply dialog shows them, its check, and the request. Reads the values from the form as they are now; without
// the form (closed) there is nothing to copy.
class EmployeeBulkApplyController final
{
public:
    explicit EmployeeBulkApplyController(AddEmployeeController *form);

    [[nodiscard]] QString fieldLabel(EmployeeBulkApplyField field) const;
    // The value as the apply dialog shows it; "—" for an empty text.
    [[nodiscard]] QString fieldPreview(EmployeeBulkApplyField field) const;
    // The refusal message, or none when the value may be applied.
    [[nodiscard]] std::optional<QString> refusal(EmployeeBulkApplyField field) const;
    // The number of employees updated. Throws with the display message. The edited employee is excluded unless
    // the hand-picked ids contain him.
    QCoro::Task<qint64> applyToOthers(bool applyToAll, std::optional<QStringList> employeeIds,
        EmployeeBulkApplyField field, bool idsContainEditedEmployee) const;

private:
    [[nodiscard]] static QString _preview(const AddEmployeeController &form, EmployeeBulkApplyField field);
    [[nodiscard]] static std::optional<QString> _refusal(
        const AddEmployeeController &form, EmployeeBulkApplyField field);
    [[nodiscard]] static json::Json _updates(const AddEmployeeController &form, EmployeeBulkApplyField field);

    QPointer<AddEmployeeController> _form;
};

} // namespace corvantile
