#pragma once

#include "controller/employees/employee_bulk_apply_field.h"

#include <QString>

#include <functional>

class QWidget;

namespace corvantile {

class AddEmployeeController;

// The apply controls that the employee form puts on its fields; all of them show their mark in edit mode only.
namespace employee_bulk_apply_marks {

// The small copy-all button that opens the apply dialog; null outside edit mode.
[[nodiscard]] QWidget *iconChip(AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *parent);
// The suffix of a text input: the chip, a thin separator and the trailing element (calendar icon, currency text);
// outside edit mode the trailing element alone, or null without one.
[[nodiscard]] QWidget *fieldSuffix(
    AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *trailing, QWidget *parent);
// A white bordered card around the element, the chip above it at the start edge in edit mode.
[[nodiscard]] QWidget *fieldWrap(
    AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *wrapped, QWidget *parent);

struct ToggleTexts
{
    QString icon;
    QString title;
    QString description;
};
// A white card with the icon, title, on/off pill, switch and description; in edit mode headed by a tappable
// "تطبيق التعديل" strip.
[[nodiscard]] QWidget *toggleField(AddEmployeeController *form, EmployeeBulkApplyField field, const ToggleTexts &texts,
    bool value, std::function<void(bool)> onChanged, QWidget *parent);

// Opens the apply dialog for the field (edit mode only).
void openDialog(AddEmployeeController *form, EmployeeBulkApplyField field);

} // namespace employee_bulk_apply_marks

} // namespace corvantile
