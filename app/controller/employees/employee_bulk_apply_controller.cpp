/*
 * Turns one setting of the open employee form into a label, a preview text, a check and a JSON
 * update that can be sent for other employees of the branch. The label, preview, check and update
 * each come from a separate switch over the same field value, so a setting behaves consistently
 * only if all four agree. Nothing is cached: each call reads the form's current inputs through a
 * guarded pointer. applyToOthers() does not run the check itself, so callers ask refusal() first
 * and send only when it returns nothing.
 */
#include "controller/employees/employee_bulk_apply_controller.h"

#include "controller/branch/workspace.h"
#include "controller/employees/add_employee_controller.h"
#include "core/api_exception.h"
#include "model/json_body.h"
#include "model/record_instants.h"
#include "rules/employee_form_values.h"
#include "rules/work_time_hhmm.h"
#include "service_layer/employees_api_service.h"
#include "utils/app_time_format.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Translated in the context of AddEmployeeController, because Qt looks texts up by the class whose
// tr() is called; calling another class's tr() here would need its own translation entry.
QString noBranchMessage()
{
    return AddEmployeeController::tr("تعذر تحديد الفرع. أعد فتح التعديل من لوحة الفرع.");
}

// Folds absent and whitespace-only text into one "nothing" case, so callers test only the
// optional: "  " gives nullopt, " 12 " gives "12".
std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

QString onOffText(bool on)
{
    if (on)
        //: A setting that is on, in the summary of what a bulk change applies to the chosen employees.
        return AddEmployeeController::tr("مفعّل");
    //: A setting that is off, in the summary of what a bulk change applies to the chosen employees.
    return AddEmployeeController::tr("غير مفعّل");
}

QString validValueMessage()
{
    return AddEmployeeController::tr("أدخل قيمة صالحة قبل التطبيق");
}

// Whitespace counts as empty here too: " " becomes "—", while " 5 " is shown as "5".
QString dashWhenEmpty(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? u"—"_s : trimmed;
}

} // namespace

// The form is held through a QPointer and not owned. The pointer turns null when the form is
// destroyed, which is why each public method tests it before use.
EmployeeBulkApplyController::EmployeeBulkApplyController(AddEmployeeController *form)
    : _form(form)
{ }

QString EmployeeBulkApplyController::fieldLabel(EmployeeBulkApplyField field) const
{
    if (!_form)
        return {};
    const AddEmployeeController &form = *_form;
    // The switch has no default, so a compiler with switch warnings on can point out a newly added
    // field that lacks a case. The same holds for the switches in _preview(), _refusal() and
    // _updates().
    switch (field) {
    case EmployeeBulkApplyField::firstWorkDay:
        return AddEmployeeController::tr("تاريخ أول يوم مباشرة");
    case EmployeeBulkApplyField::firstSalaryPayout:
        return AddEmployeeController::tr("تاريخ اول صرف");
    case EmployeeBulkApplyField::salary:
        // The label follows the form's current salary kind, so it changes from monthly to daily
        // wording together with the "salary_type" that _updates() sends.
        return form.isMonthlySalary.peek() ? AddEmployeeController::tr("مقدار الراتب الشهري")
                                           : AddEmployeeController::tr("مقدار الأجر اليومي");
    case EmployeeBulkApplyField::dailyLeaveQuota:
        return AddEmployeeController::tr("عدد الإجازات اليومية (شهرياً)");
    case EmployeeBulkApplyField::timedLeaveQuota:
        return AddEmployeeController::tr("عدد الإجازات الزمنية (شهرياً)");
    case EmployeeBulkApplyField::checkInDeduction:
        return AddEmployeeController::tr("خصم التأخير بالدقيقة (حضور)");
    case EmployeeBulkApplyField::checkOutDeduction:
        return AddEmployeeController::tr("خصم المغادرة بالدقيقة (انصراف)");
    case EmployeeBulkApplyField::workTimes:
        //: A text of the employee bulk apply screen.
        return AddEmployeeController::tr("وقت الدوام");
    case EmployeeBulkApplyField::workingWeekdays:
        return AddEmployeeController::tr("أيام عمل الموظف");
    case EmployeeBulkApplyField::allowedLateMinutes:
        return AddEmployeeController::tr("التأخر المسموح (دقيقة)");
    case EmployeeBulkApplyField::allowedEarlyCheckoutMinutes:
        return AddEmployeeController::tr("الانصراف المبكر المسموح (دقيقة)");
    case EmployeeBulkApplyField::fullDayAbsenceDeduction:
        return AddEmployeeController::tr("خصم الغياب الكامل (راتب اليوم)");
    case EmployeeBulkApplyField::flexibleWorkHours:
        return AddEmployeeController::tr("دوام بمرونة الساعات");
    case EmployeeBulkApplyField::autoInstantFingerprint:
        return AddEmployeeController::tr("بصمة فورية تلقائية");
    }
    return {};
}

QString EmployeeBulkApplyController::fieldPreview(EmployeeBulkApplyField field) const
{
    return _form ? _preview(*_form, field) : u"—"_s;
}

// Shows the inputs much as typed, without parsing them, so text that _refusal() would reject can
// still appear in the preview.
QString EmployeeBulkApplyController::_preview(const AddEmployeeController &form, EmployeeBulkApplyField field)
{
    switch (field) {
    case EmployeeBulkApplyField::firstWorkDay:
        return dashWhenEmpty(form.firstWorkDayField.peek());
    case EmployeeBulkApplyField::firstSalaryPayout:
        return dashWhenEmpty(form.firstPaymentField.peek());
    case EmployeeBulkApplyField::dailyLeaveQuota:
        return dashWhenEmpty(form.dailyLeaveQuotaField.peek());
    case EmployeeBulkApplyField::timedLeaveQuota:
        return dashWhenEmpty(form.timedLeaveQuotaField.peek());
    case EmployeeBulkApplyField::checkInDeduction:
        return dashWhenEmpty(form.checkInDeductionField.peek());
    case EmployeeBulkApplyField::checkOutDeduction:
        return dashWhenEmpty(form.checkOutDeductionField.peek());
    case EmployeeBulkApplyField::allowedLateMinutes:
        return dashWhenEmpty(form.allowedLateMinutesField.peek());
    case EmployeeBulkApplyField::allowedEarlyCheckoutMinutes:
        return dashWhenEmpty(form.allowedEarlyCheckoutMinutesField.peek());
    case EmployeeBulkApplyField::salary: {
        //: A monthly salary, in the summary of what a bulk change applies to the chosen employees.
        const QString monthly = AddEmployeeController::tr("شهري");
        //: A daily wage, in the summary of what a bulk change applies to the chosen employees.
        const QString daily = AddEmployeeController::tr("يومي");
        // The kind is shown even without an amount, since both are applied together: monthly with
        // "500" gives "500 (شهري)", and monthly with a blank amount gives just "شهري".
        const QString kind = form.isMonthlySalary.peek() ? monthly : daily;
        const QString amount = form.salaryField.peek().trimmed();
        return amount.isEmpty() ? kind : amount + u" ("_s + kind + u")"_s;
    }
    case EmployeeBulkApplyField::workTimes:
        // A delegate without own work times has no hours to copy, so the start and end still held
        // by the form are not shown. _refusal() rejects the same combination.
        if (form.isDelegate.peek() && !form.hasOwnWorkTimes.peek())
            return u"—"_s;
        return AppTimeFormat::time12hFromTimeOfDay(form.workStart.peek()) + u" — "_s
            + AppTimeFormat::time12hFromTimeOfDay(form.workEnd.peek());
    case EmployeeBulkApplyField::workingWeekdays: {
        QStringList names;
        const QList<bool> &rows = form.weekdayToggles.peek();
        // The position in the toggle list is the weekday index given to weekdayShortLabel(), so
        // the list must keep that order. With rows 0 and 2 on, the result is the labels of 0 and 2
        // joined by the separator.
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row))
                names << AddEmployeeController::weekdayShortLabel(row);
        }
        return names.isEmpty() ? u"—"_s
                               : names.join(
                                   //: A text of the employee bulk apply screen.
                                   //: Stays Arabic in the Kurdish interface too.
                                   AddEmployeeController::tr("، "));
    }
    case EmployeeBulkApplyField::fullDayAbsenceDeduction:
        return onOffText(form.fullDayAbsenceDeduction.peek());
    case EmployeeBulkApplyField::flexibleWorkHours: {
        // Hours left in the input are ignored while the switch is off. When it is on, "8" is added
        // in brackets after the "on" text, and blank hours leave the "on" text alone.
        if (!form.flexibleWorkHours.peek())
            return onOffText(false);
        const QString hours = form.flexibleHoursField.peek().trimmed();
        return hours.isEmpty() ? onOffText(true) : onOffText(true) + u" ("_s + hours + u")"_s;
    }
    case EmployeeBulkApplyField::autoInstantFingerprint:
        // The time is shown only when the feature is on; the weekdays, duration and deduction that
        // _refusal() also checks are not part of this summary.
        if (!form.autoIfpEnabled.peek())
            return onOffText(false);
        return onOffText(true) + u" · "_s + AppTimeFormat::time12hFromTimeOfDay(form.autoIfpTime.peek());
    }
    return u"—"_s;
}

// With the form gone this reports no refusal, so an empty result does not prove that the request
// can be sent; applyToOthers() then throws because it finds no branch.
std::optional<QString> EmployeeBulkApplyController::refusal(EmployeeBulkApplyField field) const
{
    return _form ? _refusal(*_form, field) : std::nullopt;
}

std::optional<QString> EmployeeBulkApplyController::_refusal(
    const AddEmployeeController &form, EmployeeBulkApplyField field)
{
    // Lets optional numbers be blank: "" passes, a readable number passes, and only non-blank text
    // that the parser cannot read is refused. The parser runs before this call in either case,
    // since its result is an argument.
    const auto emptyOr = [](const QString &text, bool readable) { return text.trimmed().isEmpty() || readable; };
    switch (field) {
    case EmployeeBulkApplyField::firstWorkDay:
        if (const std::optional<EmployeeFormRefusal> refused = form.firstWorkDayRefusal())
            return refused->message;
        return std::nullopt;
    case EmployeeBulkApplyField::firstSalaryPayout:
        // A first payout date can be applied only from a form set to a monthly salary; with a
        // daily wage the field is refused before its date is looked at.
        if (!form.isMonthlySalary.peek())
            return validValueMessage();
        if (const std::optional<EmployeeFormRefusal> refused = form.firstSalaryPayoutRefusal())
            return refused->message;
        return std::nullopt;
    case EmployeeBulkApplyField::salary:
        if (form.salaryField.peek().trimmed().isEmpty())
            return validValueMessage();
        return std::nullopt;
    case EmployeeBulkApplyField::dailyLeaveQuota:
    case EmployeeBulkApplyField::timedLeaveQuota:
    case EmployeeBulkApplyField::allowedLateMinutes:
    case EmployeeBulkApplyField::allowedEarlyCheckoutMinutes: {
        // Binds a reference to the form input that matches the case, so four fields share one
        // check. The last branch stands for allowedEarlyCheckoutMinutes, so a further case label
        // added above needs its own condition here. _updates() reads these four with the same
        // parser.
        const platform::Observable<QString> &text = field == EmployeeBulkApplyField::dailyLeaveQuota
            ? form.dailyLeaveQuotaField
            : field == EmployeeBulkApplyField::timedLeaveQuota    ? form.timedLeaveQuotaField
            : field == EmployeeBulkApplyField::allowedLateMinutes ? form.allowedLateMinutesField
                                                                  : form.allowedEarlyCheckoutMinutesField;
        if (!emptyOr(text.peek(), parseOptionalLeaveQuota(text.peek()).has_value()))
            return validValueMessage();
        return std::nullopt;
    }
    case EmployeeBulkApplyField::checkInDeduction:
    case EmployeeBulkApplyField::checkOutDeduction: {
        const platform::Observable<QString> &text = field == EmployeeBulkApplyField::checkInDeduction
            ? form.checkInDeductionField
            : form.checkOutDeductionField;
        if (!emptyOr(text.peek(), parseOptionalDeductionPerMinute(text.peek()).has_value()))
            return validValueMessage();
        return std::nullopt;
    }
    case EmployeeBulkApplyField::workTimes:
        // Same condition as in _preview(): the case that shows "—" for work times is the one
        // refused here.
        if (form.isDelegate.peek() && !form.hasOwnWorkTimes.peek())
            return validValueMessage();
        return std::nullopt;
    case EmployeeBulkApplyField::workingWeekdays:
        // At least one weekday must be on; a form with all toggles off is refused, so an empty
        // week is not copied to others.
        if (weekdaysFromRowEnabled(form.weekdayToggles).isEmpty())
            return validValueMessage();
        return std::nullopt;
    case EmployeeBulkApplyField::fullDayAbsenceDeduction:
        return std::nullopt;
    case EmployeeBulkApplyField::flexibleWorkHours:
        // The hours are judged together with the switch, since they matter only when flexible
        // hours are on; _updates() sends null for them when it is off.
        if (!isValidFlexibleWorkHoursInput(form.flexibleWorkHours.peek(), form.flexibleHoursField.peek()))
            return AddEmployeeController::tr("أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات");
        return std::nullopt;
    case EmployeeBulkApplyField::autoInstantFingerprint:
        // Turning the feature off for others is a valid change, so the remaining inputs are not
        // checked then.
        if (!form.autoIfpEnabled.peek())
            return std::nullopt;
        // When on, at least one weekday and a readable duration are both required, and either one
        // missing gives the same message. The deduction below is optional: blank passes,
        // unreadable text does not.
        if (weekdaysFromRowEnabled(form.autoIfpWeekdayToggles).isEmpty()
            || !parseAutoIfpDuration(form.autoIfpDurationField.peek()))
            return AddEmployeeController::tr("فعّل الوقت ويوماً واحداً على الأقل عند تفعيل البصمة التلقائية");
        if (!form.autoIfpDeductionField.peek().trimmed().isEmpty()
            && !parseAutoIfpDeduction(form.autoIfpDeductionField.peek()))
            return validValueMessage();
        return std::nullopt;
    }
    return std::nullopt;
}

// Builds only the keys that belong to one field, so the request carries no other setting of the
// form. Input is not validated here; the method relies on _refusal() having passed.
json::Json EmployeeBulkApplyController::_updates(const AddEmployeeController &form, EmployeeBulkApplyField field)
{
    using records::jsonOrNull;
    json::Json updates = json::Json::object();
    switch (field) {
    case EmployeeBulkApplyField::firstWorkDay:
        updates["first_work_day"] = records::instantTextOrNull(firstPaymentTextToApiUtc(form.firstWorkDayField.peek()));
        break;
    case EmployeeBulkApplyField::firstSalaryPayout:
        updates["first_salary_payout_at"]
            = records::instantTextOrNull(firstPaymentTextToApiUtc(form.firstPaymentField.peek()));
        break;
    case EmployeeBulkApplyField::salary:
        // Amount and kind travel together, because the same number means something different per
        // month and per day: 500 with monthly selected sends salary 500 and salary_type "monthly".
        updates["salary"] = parseSalary(form.salaryField.peek());
        updates["salary_type"] = form.isMonthlySalary.peek() ? "monthly" : "daily";
        break;
    case EmployeeBulkApplyField::dailyLeaveQuota:
        updates["monthly_paid_daily_leave_quota"]
            = jsonOrNull(parseOptionalLeaveQuota(form.dailyLeaveQuotaField.peek()));
        break;
    case EmployeeBulkApplyField::timedLeaveQuota:
        updates["monthly_paid_timed_leave_quota"]
            = jsonOrNull(parseOptionalLeaveQuota(form.timedLeaveQuotaField.peek()));
        break;
    case EmployeeBulkApplyField::checkInDeduction:
        updates["check_in_deduction_per_minute"]
            = jsonOrNull(parseOptionalDeductionPerMinute(form.checkInDeductionField.peek()));
        // The shared per-minute key is sent as null along with the specific one, here and for
        // check-out. A check-in change therefore carries two keys and leaves
        // check_out_deduction_per_minute out of the request.
        updates["deduction_per_minute"] = nullptr;
        break;
    case EmployeeBulkApplyField::checkOutDeduction:
        updates["check_out_deduction_per_minute"]
            = jsonOrNull(parseOptionalDeductionPerMinute(form.checkOutDeductionField.peek()));
        updates["deduction_per_minute"] = nullptr;
        break;
    case EmployeeBulkApplyField::workTimes: {
        // One decision covers both ends, so start and end are either both times or both null,
        // never a half-filled pair.
        const bool omit = form.scheduleTerms().shouldOmitWorkTimes();
        updates["work_start_time"]
            = omit ? json::Json(nullptr) : json::Json(hhmmFromTimeOfDay(form.workStart.peek()).toStdString());
        updates["work_end_time"]
            = omit ? json::Json(nullptr) : json::Json(hhmmFromTimeOfDay(form.workEnd.peek()).toStdString());
        break;
    }
    case EmployeeBulkApplyField::workingWeekdays:
        // Taken from the form's schedule terms rather than straight from the toggles that
        // _preview() and _refusal() read.
        updates["working_weekdays"] = jsonOrNull(form.scheduleTerms().workingWeekdaysForApi());
        break;
    case EmployeeBulkApplyField::allowedLateMinutes:
        updates["allowed_late_minutes"] = jsonOrNull(parseOptionalLeaveQuota(form.allowedLateMinutesField.peek()));
        break;
    case EmployeeBulkApplyField::allowedEarlyCheckoutMinutes:
        updates["allowed_early_checkout_minutes"]
            = jsonOrNull(parseOptionalLeaveQuota(form.allowedEarlyCheckoutMinutesField.peek()));
        break;
    case EmployeeBulkApplyField::fullDayAbsenceDeduction:
        updates["full_day_absence_deduction_enabled"] = form.fullDayAbsenceDeduction.peek();
        break;
    case EmployeeBulkApplyField::flexibleWorkHours:
        updates["flexible_work_hours_enabled"] = form.flexibleWorkHours.peek();
        // The hours key is present in both states: on with "8" sends the parsed hours, off sends
        // an explicit null next to the false flag.
        updates["flexible_required_work_hours"] = form.flexibleWorkHours.peek()
            ? jsonOrNull(parseFlexibleRequiredHours(form.flexibleHoursField.peek()))
            : json::Json(nullptr);
        break;
    case EmployeeBulkApplyField::autoInstantFingerprint:
        // Replaces the whole object instead of adding a key, because the form builds the complete
        // set of values for this feature.
        updates = form.autoInstantFingerprintPayload();
        break;
    }
    return updates;
}

QCoro::Task<qint64> EmployeeBulkApplyController::applyToOthers(bool applyToAll, std::optional<QStringList> employeeIds,
    EmployeeBulkApplyField field, bool idsContainEditedEmployee) const
{
    // A closed form and a blank branch id end in the same exception. This test also protects the
    // uses of _form below, so it has to stay first.
    const std::optional<QString> branch = _form ? nonBlank(_form->branchId()) : std::nullopt;
    if (!branch)
        throw ApiException(noBranchMessage());
    std::optional<QString> excluded = nonBlank(_form->employeeId());
    // The values are read before the first suspension, so edits made in the form, or its closing,
    // while the request runs do not change what is sent.
    json::Json updates = _updates(*_form, field);
    // The edited employee is excluded by default. Editing A with ids {A, B} sends no exclusion;
    // with ids {B}, or when applying to all, A is excluded.
    if (!applyToAll && idsContainEditedEmployee)
        excluded.reset();
    // Ids passed along with applyToAll are dropped, so the request never names both everybody and
    // a hand-picked list.
    if (applyToAll)
        employeeIds.reset();
    const EmployeesApiService employees;
    const EmployeeBulkApplyResult result = co_await employees.bulkApplyEmployeeFields(
        *branch, applyToAll, std::move(employeeIds), std::move(excluded), std::move(updates));
    // Reached only when the request succeeded, since a failure leaves through the exception;
    // listeners are not told of a change that did not happen.
    Workspace::send(WorkspaceNotice::employeesChanged);
    co_return result.updatedCount;
}

} // namespace corvantile
