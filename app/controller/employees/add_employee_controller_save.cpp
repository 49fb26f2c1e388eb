/*
 * Checks the form, writes the employee record, then sends the photo and document changes as
 * separate steps, and closes the page or clears it for another employee. A create and an edit take
 * the same course: the first refusal ends the save, otherwise isSaving goes on and blocks a second
 * save until the end. The record must come first, since a new employee's id is known only from the
 * answer. From then on a failing step gives a warning and the save continues, because the record
 * is already stored. The steps hold a plain pointer to the controller, so the run ends as soon as
 * it is gone.
 */
#include "controller/employees/add_employee_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "rules/employee_form_values.h"
#include "rules/work_time_hhmm.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The field is left out where no input can put things right, such as a missing sign-in or branch.
// _refuse then shows the warning without emitting fieldRefused.
EmployeeFormRefusal refusal(const QString &message, std::optional<EmployeeFormField> field = std::nullopt)
{
    return {message, field};
}

} // namespace

// The form's checks and its save: the record, then its photo and documents as steps.
std::optional<EmployeeFormRefusal> AddEmployeeController::_autoInstantFingerprintRefusal() const
{
    // While the switch is off its inputs are not checked, and the requests do not send them
    // either, so leftover text cannot block a save.
    if (!autoIfpEnabled.peek())
        return std::nullopt;
    std::optional<EmployeeFormField> field;
    const QString deduction = autoIfpDeductionField.peek().trimmed();
    // The first bad input is named, in the order days, duration, deduction, and all three share
    // one message. An empty deduction passes, but text that cannot be read as one is refused.
    if (weekdaysFromRowEnabled(autoIfpWeekdayToggles).isEmpty())
        field = EmployeeFormField::autoInstantFingerprintWeekdays;
    else if (!parseAutoIfpDuration(autoIfpDurationField.peek()))
        field = EmployeeFormField::autoInstantFingerprintDuration;
    else if (!deduction.isEmpty() && !parseAutoIfpDeduction(deduction))
        field = EmployeeFormField::autoInstantFingerprintDeduction;
    else
        return std::nullopt;
    return refusal(tr("فعّل الوقت ويوماً واحداً على الأقل عند تفعيل البصمة التلقائية"), field);
}

std::optional<EmployeeFormRefusal> AddEmployeeController::_flexibleHoursRefusal() const
{
    // The switch is passed along with the text, since the hours matter only when flexible hours
    // are on.
    if (isValidFlexibleWorkHoursInput(flexibleWorkHours.peek(), flexibleHoursField.peek()))
        return std::nullopt;
    return refusal(
        tr("أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات"), EmployeeFormField::flexibleHours);
}

std::optional<EmployeeFormRefusal> AddEmployeeController::firstWorkDayRefusal() const
{
    // The first work day is optional: blank passes, and only text that does not convert to a date
    // is refused.
    if (firstWorkDayField.peek().trimmed().isEmpty() || firstPaymentTextToApiUtc(firstWorkDayField.peek()))
        return std::nullopt;
    return refusal(tr("يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)"), EmployeeFormField::firstWorkDay);
}

std::optional<EmployeeFormRefusal> AddEmployeeController::firstSalaryPayoutRefusal() const
{
    // Unlike the first work day, this date is required, but only for a monthly salary. Text that
    // gives no date is refused.
    if (!isMonthlySalary.peek() || firstPaymentTextToApiUtc(firstPaymentField.peek()))
        return std::nullopt;
    return refusal(tr("يرجى اختيار تاريخ أول صرف للراتب الشهري"), EmployeeFormField::firstSalaryPayout);
}

std::optional<EmployeeFormRefusal> AddEmployeeController::_createRefusal(const std::optional<QString> &branch) const
{
    using Field = EmployeeFormField;
    // The checks run in the order below and the first failure is returned, so the user gets one
    // warning for each attempt. Lengths are taken after trimming, as the request sends the trimmed
    // text: " A " counts as one character and is refused.
    if (fullNameField.peek().trimmed().size() < 2)
        return refusal(tr("يرجى إدخال اسم الموظف"), Field::fullName);
    if (isRefusedPhone(phoneField.peek()))
        return refusal(tr("رقم الهاتف يجب أن يكون 11 رقم ويبدأ بـ 07"), Field::phone);
    if (jobTitleField.peek().trimmed().size() < 2)
        return refusal(tr("يرجى إدخال المسمى الوظيفي"), Field::jobTitle);
    if (employeeNumberField.peek().trimmed().isEmpty())
        return refusal(tr("يرجى إدخال معرف الموظف"), Field::employeeNumber);
    // The value is an optional, and comparing an empty one with false gives false. So only a
    // number known to be taken is refused here, while one whose check has not answered yet goes
    // through.
    if (employeeNumberAvailable.peek() == false)
        return refusal(tr("معرف الموظف غير متاح (مستخدم مسبقاً)"), Field::employeeNumber);
    // Measured without trimming, because the request also sends the password exactly as typed.
    if (passwordField.peek().size() < 6)
        return refusal(tr("كلمة المرور يجب أن لا تقل عن 6 أحرف"), Field::password);
    if (auto refused = _autoInstantFingerprintRefusal())
        return refused;
    if (auto refused = _flexibleHoursRefusal())
        return refused;
    if (TokenStorage::accessToken().value_or(QString()).isEmpty())
        return refusal(tr("يجب تسجيل الدخول أولاً"));
    // This is the workspace's branch handed in by _saveCreate, not _branchId. Passing this check
    // is what allows the caller to dereference it.
    if (!branch)
        return refusal(tr("لم يتم تحديد الفرع"));
    if (auto refused = firstWorkDayRefusal())
        return refused;
    return firstSalaryPayoutRefusal();
}

std::optional<EmployeeFormRefusal> AddEmployeeController::_editRefusal() const
{
    using Field = EmployeeFormField;
    if (fullNameField.peek().trimmed().size() < 2)
        return refusal(tr("يرجى إدخال اسم الموظف"), Field::fullName);
    if (jobTitleField.peek().trimmed().size() < 2)
        return refusal(tr("يرجى إدخال المسمى الوظيفي"), Field::jobTitle);
    // An edit asks only that the number is not blank and does not look at employeeNumberAvailable.
    if (employeeNumberField.peek().trimmed().isEmpty())
        return refusal(tr("يرجى إدخال معرف الموظف"), Field::employeeNumber);
    if (auto refused = _autoInstantFingerprintRefusal())
        return refused;
    if (auto refused = _flexibleHoursRefusal())
        return refused;
    if (isRefusedPhone(phoneField.peek()))
        return refusal(tr("رقم الهاتف يجب أن يكون 11 رقم ويبدأ بـ 07"), Field::phone);
    if (TokenStorage::accessToken().value_or(QString()).isEmpty())
        return refusal(tr("يجب تسجيل الدخول أولاً"));
    // The branch came with the loaded record. _saveEdit dereferences it after this check.
    if (!_branchId)
        return refusal(tr("تعذر تحديد الفرع. أعد فتح التعديل من لوحة الفرع."));
    // A new password is checked as typed; a blank field keeps the old one.
    const QString password = passwordField.peek();
    // Three spaces count as no change, while "abc 1" has five characters and is refused.
    if (!password.trimmed().isEmpty() && password.size() < 6)
        return refusal(tr("كلمة المرور الجديدة يجب ألا تقل عن 6 أحرف أو اترك الحقل فارغاً"), Field::password);
    if (auto refused = firstSalaryPayoutRefusal())
        return refused;
    return firstWorkDayRefusal();
}

EmployeeCreateRequest AddEmployeeController::_createRequest(const QString &branch) const
{
    // Built after _createRefusal has passed, from the values as they are now. Optional parts stay
    // unset unless the form gives a reason to send them.
    const EmployeeScheduleTerms terms = scheduleTerms();
    EmployeeCreateRequest request;
    request.branchId = branch;
    request.employeeNumber = employeeNumberField.peek().trimmed();
    request.fullName = fullNameField.peek().trimmed();
    request.jobTitle = jobTitleField.peek().trimmed();
    request.salary = parseSalary(salaryField.peek());
    request.salaryType = isMonthlySalary.peek() ? u"monthly"_s : u"daily"_s;
    request.password = passwordField.peek();
    // A new employee without a phone has the key left unset, whereas an update always sets it.
    if (const QString phone = phoneField.peek().trimmed(); !phone.isEmpty())
        request.phone = phone;
    request.isDelegate = isDelegate.peek();
    request.fullDayAbsenceDeductionEnabled = fullDayAbsenceDeduction.peek();
    request.flexibleWorkHoursEnabled = flexibleWorkHours.peek();
    // Hours still standing in the field while the switch is off are not sent.
    if (flexibleWorkHours.peek())
        request.flexibleRequiredWorkHours = parseFlexibleRequiredHours(flexibleHoursField.peek());
    // Start and end go together or not at all. The schedule terms decide, and when they say omit,
    // both stay unset.
    if (!terms.shouldOmitWorkTimes()) {
        request.workStartTime = hhmmFromTimeOfDay(workStart.peek());
        request.workEndTime = hhmmFromTimeOfDay(workEnd.peek());
    }
    request.workingWeekdays = terms.workingWeekdaysForApi();
    request.monthlyPaidDailyLeaveQuota = parseOptionalLeaveQuota(dailyLeaveQuotaField.peek());
    request.monthlyPaidTimedLeaveQuota = parseOptionalLeaveQuota(timedLeaveQuotaField.peek());
    request.checkInDeductionPerMinute = parseOptionalDeductionPerMinute(checkInDeductionField.peek());
    request.checkOutDeductionPerMinute = parseOptionalDeductionPerMinute(checkOutDeductionField.peek());
    // The minute allowances go through the leave quota parser, so a change to that parser changes
    // how both kinds of field are read.
    request.allowedLateMinutes = parseOptionalLeaveQuota(allowedLateMinutesField.peek());
    request.allowedEarlyCheckoutMinutes = parseOptionalLeaveQuota(allowedEarlyCheckoutMinutesField.peek());
    // Sent for both salary types, while the payout date below belongs to a monthly salary only.
    request.firstWorkDay = firstPaymentTextToApiUtc(firstWorkDayField.peek());
    if (isMonthlySalary.peek())
        request.firstSalaryPayoutAt = firstPaymentTextToApiUtc(firstPaymentField.peek());
    request.autoInstantFingerprintEnabled = autoIfpEnabled.peek();
    // With the switch off only the flag is sent, and the four settings stay unset.
    if (autoIfpEnabled.peek()) {
        request.autoInstantFingerprintTime = hhmmFromTimeOfDay(autoIfpTime.peek());
        request.autoInstantFingerprintWeekdays = weekdaysFromRowEnabled(autoIfpWeekdayToggles);
        request.autoInstantFingerprintDurationMinutes = parseAutoIfpDuration(autoIfpDurationField.peek());
        request.autoInstantFingerprintFixedDeduction = parseAutoIfpDeduction(autoIfpDeductionField.peek());
    }
    return request;
}

EmployeeUpdateRequest AddEmployeeController::_updateRequest() const
{
    const EmployeeScheduleTerms terms = scheduleTerms();
    // Unlike a create, an update marks whole groups with an include flag. The flag can be on while
    // the value is unset, which differs from a group that is not included. Setting a value without
    // its flag, or dropping a flag, therefore changes what the request says.
    EmployeeUpdateRequest request;
    request.employeeNumber = employeeNumberField.peek().trimmed();
    request.fullName = fullNameField.peek().trimmed();
    request.jobTitle = jobTitleField.peek().trimmed();
    request.salary = parseSalary(salaryField.peek());
    request.salaryType = isMonthlySalary.peek() ? u"monthly"_s : u"daily"_s;
    // An emptied phone goes out as null, so a stored number can be removed.
    request.phone = phoneField.peek().trimmed();
    // A blank field leaves the new password unset. Otherwise it goes out as typed, with its
    // spaces, just as _editRefusal measured it.
    if (!passwordField.peek().trimmed().isEmpty())
        request.newPassword = passwordField.peek();
    request.isDelegate = isDelegate.peek();
    request.fullDayAbsenceDeductionEnabled = fullDayAbsenceDeduction.peek();
    request.flexibleWorkHoursEnabled = flexibleWorkHours.peek();
    // Included even when flexible hours are off, in which case the hours go out unset.
    request.includeFlexibleRequiredWorkHours = true;
    if (flexibleWorkHours.peek())
        request.flexibleRequiredWorkHours = parseFlexibleRequiredHours(flexibleHoursField.peek());
    // The times are included in either case. When the schedule terms say omit, the group goes out
    // with both times unset.
    request.includeWorkTimes = true;
    if (!terms.shouldOmitWorkTimes()) {
        request.workStartTime = hhmmFromTimeOfDay(workStart.peek());
        request.workEndTime = hhmmFromTimeOfDay(workEnd.peek());
    }
    // The one include flag that depends on the form: a salary that is not monthly leaves the
    // payout date out of the update altogether.
    request.includeFirstSalaryPayout = isMonthlySalary.peek();
    if (isMonthlySalary.peek())
        request.firstSalaryPayoutAtUtc = firstPaymentTextToApiUtc(firstPaymentField.peek());
    // An emptied first work day passes the check, and the group is still included with whatever
    // the conversion gives for the field.
    request.includeFirstWorkDay = true;
    request.firstWorkDayAtUtc = firstPaymentTextToApiUtc(firstWorkDayField.peek());
    request.includeLeaveQuotas = true;
    request.monthlyPaidDailyLeaveQuota = parseOptionalLeaveQuota(dailyLeaveQuotaField.peek());
    request.monthlyPaidTimedLeaveQuota = parseOptionalLeaveQuota(timedLeaveQuotaField.peek());
    request.includeDeductionRates = true;
    request.checkInDeductionPerMinute = parseOptionalDeductionPerMinute(checkInDeductionField.peek());
    request.checkOutDeductionPerMinute = parseOptionalDeductionPerMinute(checkOutDeductionField.peek());
    request.includeAllowedLateMinutes = true;
    request.allowedLateMinutes = parseOptionalLeaveQuota(allowedLateMinutesField.peek());
    request.includeAllowedEarlyCheckoutMinutes = true;
    request.allowedEarlyCheckoutMinutes = parseOptionalLeaveQuota(allowedEarlyCheckoutMinutesField.peek());
    // Switching the feature off is itself a change to send: the group is included with the flag
    // false and the four settings unset.
    request.includeAutoInstantFingerprint = true;
    request.autoInstantFingerprintEnabled = autoIfpEnabled.peek();
    if (autoIfpEnabled.peek()) {
        request.autoInstantFingerprintTime = hhmmFromTimeOfDay(autoIfpTime.peek());
        request.autoInstantFingerprintWeekdays = weekdaysFromRowEnabled(autoIfpWeekdayToggles);
        request.autoInstantFingerprintDurationMinutes = parseAutoIfpDuration(autoIfpDurationField.peek());
        request.autoInstantFingerprintFixedDeduction = parseAutoIfpDeduction(autoIfpDeductionField.peek());
    }
    request.includeWorkingWeekdays = true;
    request.workingWeekdays = terms.workingWeekdaysForApi();
    return request;
}

QCoro::Task<> AddEmployeeController::save(bool addAnother)
{
    if (isSaving.peek())
        co_return;
    // Set before either save starts, so the page knows which button is busy from the moment
    // isSaving goes on. For an edit it is always false.
    savingAddsAnother.set(addAnother && !isEditing());
    if (isEditing()) {
        if (!addAnother)
            co_await _saveEdit();
        co_return;
    }
    co_await _saveCreate(addAnother);
}

QCoro::Task<> AddEmployeeController::_saveCreate(bool addAnother)
{
    QPointer self(this);
    // Read once, so the branch that was checked is the branch the request carries, even if the
    // workspace changes while the save waits.
    const std::optional<QString> branch = Workspace::branchId();
    if (std::optional<EmployeeFormRefusal> refused = _createRefusal(branch)) {
        co_await _refuse(std::move(*refused));
        co_return;
    }
    // Turned on only after the checks, so a refused save leaves the form free for another try.
    isSaving.set(true);
    std::optional<QString> failure;
    try {
        const EmployeeCreateRequest request = _createRequest(*branch);
        const EmployeeListRow created = co_await _employees.createEmployee(request);
        if (!self)
            co_return;
        // The new id is needed for the uploads, so the steps are built only now. _runSteps catches
        // what a step throws, so a failed upload does not reach the handler below and is not shown
        // as a failed create.
        const bool going = co_await _runSteps(_createSteps(created.id));
        if (!going)
            co_return;
        // The picks have been through the steps, whether or not each upload worked. When the
        // create itself fails this is not reached, and they stay on the form for the next try.
        idDocuments.set({});
        pickedProfileImagePath.set(std::nullopt);
        co_await _refreshWorkspace();
        if (!self)
            co_return;
        // isSaving stays on while the success dialog is open. Otherwise the form, still filled,
        // could be saved a second time for the same employee.
        co_await _confirmCreated(addAnother);
        if (!self)
            co_return;
        isSaving.set(false);
        if (addAnother)
            clearForm();
        else
            _closePage();
        co_return;
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    // Awaited outside the catch block, as the language requires. The form keeps its texts, and
    // saving becomes possible again once the dialog is closed.
    co_await _error(failure.value_or(QString()));
    if (self)
        isSaving.set(false);
}

QCoro::Task<> AddEmployeeController::_confirmCreated(bool addAnother)
{
    const QString text = addAnother ? tr("تم الحفظ — يمكنك إضافة موظف آخر") : tr("تم حفظ بيانات الموظف");
    //: A text of the add employee screen.
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::success, text, tr("تم"));
}

QCoro::Task<> AddEmployeeController::_saveEdit()
{
    QPointer self(this);
    if (std::optional<EmployeeFormRefusal> refused = _editRefusal()) {
        co_await _refuse(std::move(*refused));
        co_return;
    }
    isSaving.set(true);
    const QString id = _employeeId->trimmed();
    std::optional<QString> failure;
    try {
        const EmployeeUpdateRequest request = _updateRequest();
        // The answer is kept in a changeable local, because the photo upload and the reread below
        // replace it with newer states of the record. The page closes with the last one.
        EmployeeDetail result = co_await _employees.updateEmployee(*_branchId, id, request);
        if (!self)
            co_return;
        // The pointer leads into this coroutine's frame. That holds because the steps are awaited
        // here and none of them outlives the call.
        const bool going = co_await _runSteps(_editSteps(id, &result));
        if (!going)
            co_return;
        // Cleared even when a deletion failed and was warned about. The reread then brings back,
        // as a stored slot, any document the server still lists.
        removedIdDocumentUrls.set({});
        // Has to follow the steps, so that the record read back includes the new photo and the
        // changed documents.
        co_await _rereadSaved(id, result);
        if (!self)
            co_return;
        pickedProfileImagePath.set(std::nullopt);
        passwordField.set(QString());
        co_await _refreshWorkspace();
        if (!self)
            co_return;
        isSaving.set(false);
        _closePage(QVariant::fromValue(result));
        co_return;
    } catch (...) {
        // When the update itself fails, the picked photo, the document slots and the removal list
        // are all untouched, so the next save sends them again.
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    co_await _error(failure.value_or(QString()));
    if (self)
        isSaving.set(false);
}

QList<AddEmployeeController::SaveStep> AddEmployeeController::_createSteps(const QString &id)
{
    QList<SaveStep> steps;
    // The lambda takes copies of the id and the path, because both originals may be gone when the
    // step runs. The null pointer says there is no result to update: a create closes its page
    // without one.
    if (const std::optional<QString> photo = pickedProfileImagePath.peek(); photo && !photo->isEmpty())
        steps.append({tr("تم حفظ الموظف لكن فشل رفع الصورة: "),
            [this, id, path = *photo] { return _uploadProfileImage(id, path, nullptr); }});
    const QString documentPrefix = tr("تم حفظ الموظف لكن فشل رفع أحد المستمسكات: ");
    steps.append(_documentUploadSteps(id, documentPrefix));
    return steps;
}

// The edit deletes the removed documents before uploading the new ones.
QList<AddEmployeeController::SaveStep> AddEmployeeController::_editSteps(const QString &id, EmployeeDetail *result)
{
    // The order is photo, deletions, uploads. With a new photo, two removed documents and one new
    // picture this gives four steps.
    QList<SaveStep> steps;
    if (const std::optional<QString> photo = pickedProfileImagePath.peek(); photo && !photo->isEmpty())
        steps.append({tr("تم حفظ البيانات لكن فشل رفع الصورة: "),
            [this, id, path = *photo, result] { return _uploadProfileImage(id, path, result); }});
    const QString deletePrefix = tr("تم حفظ البيانات لكن فشل حذف مستمسك: ");
    // One step for each URL, so that a deletion that fails gives its own warning and the next ones
    // still run.
    for (const QString &url : removedIdDocumentUrls.peek())
        steps.append({deletePrefix, [this, id, url] { return _deleteIdDocument(id, url); }});
    const QString uploadPrefix = tr("تم حفظ البيانات لكن فشل رفع مستمسك: ");
    steps.append(_documentUploadSteps(id, uploadPrefix));
    return steps;
}

QList<AddEmployeeController::SaveStep> AddEmployeeController::_documentUploadSteps(
    const QString &id, const QString &failurePrefix)
{
    QList<SaveStep> steps;
    // Only local slots need uploading, as the others are on the server already. Two stored
    // documents and one new pick give a single step.
    for (const EmployeeIdDocSlot &slot : idDocuments.peek()) {
        if (slot.isLocal())
            steps.append({failurePrefix, [this, id, path = *slot.localPath] { return _uploadIdDocument(id, path); }});
    }
    return steps;
}

QCoro::Task<bool> AddEmployeeController::_runSteps(QList<SaveStep> steps)
{
    QPointer self(this);
    // One step at a time: the next starts only after the previous one has finished and its
    // warning, if there was one, has been closed. The list was taken by value, so the step stays
    // valid across the waits.
    for (const SaveStep &step : std::as_const(steps)) {
        std::optional<QString> failure;
        try {
            // Started inside the try, so an exception is caught both when the step is called and
            // while it is awaited.
            QCoro::Task<> running = step.run();
            co_await std::move(running);
        } catch (...) {
            failure = displayMessage(std::current_exception());
        }
        // Comes before the warning, since _warn is called on this controller. The callers return
        // at once on false, without touching a member.
        if (!self)
            co_return false;
        if (failure) {
            co_await _warn(step.failurePrefix + *failure);
            if (!self)
                co_return false;
        }
    }
    // True means that the controller is still there, not that every step succeeded.
    co_return true;
}

// The id and the path are taken by value, so they live in the coroutine's own frame while the
// upload waits.
QCoro::Task<> AddEmployeeController::_uploadProfileImage(QString id, QString path, EmployeeDetail *result)
{
    QPointer self(this);
    const EmployeeDetail detail = co_await _employees.uploadEmployeeProfileImage(id, path);
    if (!self)
        co_return;
    profileImageUrl.set(detail.profileImageUrl);
    // The upload answers with the whole record, newer than the update's own answer, so it replaces
    // the result entirely. On a create the pointer is null.
    if (result)
        *result = detail;
}

// Nothing is caught here or in the deletion below. A failure travels up to _runSteps, which adds
// the step's prefix to the message.
QCoro::Task<> AddEmployeeController::_uploadIdDocument(QString id, QString path)
{
    (void)co_await _employees.uploadEmployeeIdDocument(id, path);
}

QCoro::Task<> AddEmployeeController::_deleteIdDocument(QString id, QString url)
{
    (void)co_await _employees.deleteEmployeeIdDocument(id, url);
}

// The saved record as the server has it now; when it cannot be read, the documents are left empty and the result
// stays as the save answered.
QCoro::Task<> AddEmployeeController::_rereadSaved(QString id, EmployeeDetail &result)
{
    QPointer self(this);
    std::optional<EmployeeDetail> reread;
    // A failure here is not reported, because the record has already been saved by this point.
    try {
        reread = co_await _employees.fetchEmployee(id);
    } catch (...) {
        reread.reset();
    }
    if (!self)
        co_return;
    if (reread) {
        // Local slots that were just uploaded turn into stored ones, so they would not be uploaded
        // again by another save.
        replaceIdDocumentsFromServer(reread->idDocumentUrls);
        result = *reread;
    } else {
        // Without the fresh list the slots still hold the local paths already sent. Emptying them
        // keeps those from being uploaded twice.
        idDocuments.set({});
    }
}

QCoro::Task<> AddEmployeeController::_refreshWorkspace()
{
    // Sent after the steps, so whoever reloads on this notice can find the photo and documents in
    // place. Nothing is awaited here, and the co_return is what makes this function a coroutine.
    Workspace::send(WorkspaceNotice::employeesChanged);
    co_return;
}

QCoro::Task<> AddEmployeeController::_refuse(EmployeeFormRefusal refused)
{
    QPointer self(this);
    // The signal waits until the warning is closed, so the page can turn to the input without the
    // dialog in front of it. The refusal is taken by value and so outlives the caller's local
    // during the wait.
    co_await _warn(refused.message);
    if (self && refused.field)
        Q_EMIT fieldRefused(*refused.field);
}

} // namespace corvantile
