/*
 * Fills the employee form: first the organisation's work times and working days, then, on an edit
 * or a copy, the record read through the employees service. The organisation's values stay in
 * members because the record loaders fall back on them, so that request has to finish first. Edit
 * and copy share one path for salary, schedule and deduction terms and differ in what they do with
 * the person's own fields, photo and documents. The coroutines hold a QPointer to the controller
 * and test it after a wait, since the page may be gone by then.
 */
#include "controller/employees/add_employee_controller.h"

#include "core/display_message.h"
#include "rules/employee_form_values.h"
#include "rules/work_time_hhmm.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Monday is 1 and Sunday 7, so the week starts with 7. It stands in wherever a list of working
// days turns out empty.
const QList<int> kSundayToThursday {7, 1, 2, 3, 4};

} // namespace

// Filling the form: the organisation's work times, the employee to edit or to copy.
QCoro::Task<> AddEmployeeController::_bootstrap()
{
    QPointer self(this);
    co_await _loadOrgWorkTimes();
    // A failed organisation request does not throw out of the call above, so only a closed or
    // destroyed form stops here, before an employee is requested for it.
    if (!self || isClosed())
        co_return;
    if (isEditing())
        co_await _loadEmployeeForEdit();
    else if (isCopyFromEmployee())
        co_await _loadEmployeeCopyTemplate();
    if (!self)
        co_return;
    // Taken after the loaders, so it holds the texts that came from the record. Taken earlier it
    // would hold the empty form, and a loaded name would look like something typed. A failed load
    // also gets here, because the loaders report their own errors.
    _filledTexts = _typedTexts();
    Q_EMIT bootstrapFinished();
}

QCoro::Task<> AddEmployeeController::_loadOrgWorkTimes()
{
    QPointer self(this);
    try {
        const OrganizationWorkTimes times = co_await _organization.fetchWorkTimes();
        if (!self)
            co_return;
        _orgDefaultWorkStart = times.defaultWorkStartTime;
        _orgDefaultWorkEnd = times.defaultWorkEndTime;
        // An empty answer is replaced at once, so this list is never empty after a successful load
        // and _applyLoadedWorkingWeekdays can use it as it is.
        _orgWorkingWeekdays = times.workingWeekdays.isEmpty() ? kSundayToThursday : times.workingWeekdays;
        _orgWorkTimesLoaded = true;
        // Only a plain create takes the organisation's schedule straight onto the form. For an
        // edit or a copy the record decides, in _applyLoadedWorkTimes and
        // _applyLoadedWorkingWeekdays. A time that cannot be read leaves its picker alone, at
        // 10:00 or 16:00 on a new form.
        if (!isEditing() && !isCopyFromEmployee()) {
            if (const std::optional<QTime> start = timeOfDayFromHhmm(_orgDefaultWorkStart))
                workStart.set(*start);
            if (const std::optional<QTime> end = timeOfDayFromHhmm(_orgDefaultWorkEnd))
                workEnd.set(*end);
            _setWeekdayTogglesFromWeekdays(*_orgWorkingWeekdays);
        }
    } catch (...) {
        // The failure is not shown. The form stays usable with its initial times, and the record
        // loaders then have no organisation values to fall back on.
        if (self)
            _orgWorkTimesLoaded = false;
    }
}

QCoro::Task<> AddEmployeeController::_loadEmployeeForEdit()
{
    QPointer self(this);
    isLoading.set(true);
    // The message is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the error dialog has to be awaited.
    std::optional<QString> failure;
    try {
        const EmployeeDetail employee = co_await _employees.fetchEmployee(*_employeeId);
        if (!self)
            co_return;
        // The record's branch is the one the update is sent to. When it is blank this becomes
        // none, and _editRefusal then refuses the save.
        _branchId = _nonBlank(employee.branchId);
        fullNameField.set(employee.fullName);
        jobTitleField.set(employee.jobTitle);
        firstWorkDayField.set(formatFirstPaymentField(employee.firstWorkDay));
        employeeNumberField.set(employee.employeeNumber);
        phoneField.set(employee.phone.value_or(QString()).trimmed().isEmpty() ? QString() : *employee.phone);
        profileImageUrl.set(_nonBlank(employee.profileImageUrl) ? employee.profileImageUrl : std::nullopt);
        pickedProfileImagePath.set(std::nullopt);
        passwordField.set(QString());
        // Stored documents replace whatever the list held. The removal list is emptied further
        // down, so both start out matching the record.
        replaceIdDocumentsFromServer(employee.idDocumentUrls);
        _applyLoadedTerms(employee);
        removedIdDocumentUrls.set({});
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        co_await _error(*failure);
        if (!self)
            co_return;
        // The loading cover stays on until the error dialog is closed, so a form that was not
        // filled, or only partly, is not open for typing before the page closes.
        isLoading.set(false);
        _closePage();
        co_return;
    }
    isLoading.set(false);
}

QCoro::Task<> AddEmployeeController::_loadEmployeeCopyTemplate()
{
    QPointer self(this);
    isLoading.set(true);
    std::optional<QString> failure;
    try {
        const EmployeeDetail employee = co_await _employees.fetchEmployee(*_copyFromEmployeeId);
        if (!self)
            co_return;
        // A branch named by the route wins over the template's.
        if (!_branchFromRoute)
            _branchId = _nonBlank(employee.branchId);
        // A copy takes over the terms of employment, not the person: name, phone, number, password
        // and first work day must be entered anew. The photo and the documents are dropped below
        // for the same reason.
        for (platform::Observable<QString> *cleared :
            {&fullNameField, &phoneField, &employeeNumberField, &passwordField, &firstWorkDayField})
            cleared->set(QString());
        profileImageUrl.set(std::nullopt);
        pickedProfileImagePath.set(std::nullopt);
        idDocuments.set({});
        removedIdDocumentUrls.set({});
        jobTitleField.set(employee.jobTitle);
        _applyLoadedTerms(employee);
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        co_await _error(*failure);
        if (!self)
            co_return;
        isLoading.set(false);
        _closePage();
        co_return;
    }
    isLoading.set(false);
}

// The terms an edit and a copy both take from the record.
void AddEmployeeController::_applyLoadedTerms(const EmployeeDetail &employee)
{
    salaryField.set(formatSalaryDisplay(employee.salary));
    // Any type other than "monthly" turns the switch off, and a save then sends "daily". This has
    // to be set before the next line, which reads the switch to decide whether a payout date is
    // shown.
    isMonthlySalary.set(employee.salaryType == u"monthly"_s);
    firstPaymentField.set(isMonthlySalary.peek() ? formatFirstPaymentField(employee.firstSalaryPayoutAt) : QString());
    isDelegate.set(employee.isDelegate);
    fullDayAbsenceDeduction.set(employee.fullDayAbsenceDeductionEnabled);
    flexibleWorkHours.set(employee.flexibleWorkHoursEnabled);
    flexibleHoursField.set(flexibleRequiredHoursText(employee.flexibleRequiredWorkHours));
    _applyLoadedAutoInstantFingerprint(employee);
    _applyLoadedWorkTimes(employee);
    _applyLoadedWorkingWeekdays(employee);
    dailyLeaveQuotaField.set(wholeNumberText(employee.monthlyPaidDailyLeaveQuota));
    timedLeaveQuotaField.set(wholeNumberText(employee.monthlyPaidTimedLeaveQuota));
    checkInDeductionField.set(fmtDed(employee.checkInDeductionPerMinute));
    checkOutDeductionField.set(fmtDed(employee.checkOutDeductionPerMinute));
    allowedLateMinutesField.set(wholeNumberText(employee.allowedLateMinutes));
    allowedEarlyCheckoutMinutesField.set(wholeNumberText(employee.allowedEarlyCheckoutMinutes));
}

void AddEmployeeController::_applyLoadedWorkTimes(const EmployeeDetail &employee)
{
    const std::optional<QString> ownStart = _nonBlank(employee.workStartTime);
    const std::optional<QString> ownEnd = _nonBlank(employee.workEndTime);
    // Both times are needed: a record with only an own start counts as having none of its own.
    hasOwnWorkTimes.set(ownStart && ownEnd);
    const bool orgTimes = employee.usesOrganizationDefaultWorkTimes;
    // Each end of the day is settled separately: the organisation's or the own time, depending on
    // the flag, then the effective time, then whatever the picker already shows. With an own start
    // of 08:30 and no own end, the start is 08:30 and the end comes from the effective end.
    std::optional<QTime> start = timeOfDayFromHhmm(orgTimes ? _orgDefaultWorkStart : ownStart);
    std::optional<QTime> end = timeOfDayFromHhmm(orgTimes ? _orgDefaultWorkEnd : ownEnd);
    if (!start)
        start = timeOfDayFromHhmm(employee.effectiveWorkStartTime);
    if (!end)
        end = timeOfDayFromHhmm(employee.effectiveWorkEndTime);
    if (start)
        workStart.set(*start);
    if (end)
        workEnd.set(*end);
}

void AddEmployeeController::_applyLoadedWorkingWeekdays(const EmployeeDetail &employee)
{
    // The order is own days, organisation days, effective days, Sunday to Thursday. A loaded
    // organisation list is never empty, so the last two are reached only when that request failed.
    QList<int> days = employee.workingWeekdays.value_or(QList<int>());
    if (days.isEmpty() && _orgWorkingWeekdays)
        days = *_orgWorkingWeekdays;
    if (days.isEmpty())
        days = employee.effectiveWorkingWeekdays.isEmpty() ? kSundayToThursday : employee.effectiveWorkingWeekdays;
    _setWeekdayTogglesFromWeekdays(days);
}

void AddEmployeeController::_applyLoadedAutoInstantFingerprint(const EmployeeDetail &employee)
{
    autoIfpEnabled.set(employee.autoInstantFingerprintEnabled);
    // A record without a readable time leaves the picker as it was, at 9:00 on a new form.
    if (const std::optional<QTime> time = timeOfDayFromHhmm(employee.autoInstantFingerprintTime))
        autoIfpTime.set(*time);
    const QList<int> days = employee.autoInstantFingerprintWeekdays.value_or(QList<int>());
    _setAutoIfpWeekdayToggles(days.isEmpty() ? kSundayToThursday : days);
    // A missing duration shows as 5, while a missing deduction shows as empty text, which the save
    // check accepts.
    autoIfpDurationField.set(employee.autoInstantFingerprintDurationMinutes
            ? QString::number(*employee.autoInstantFingerprintDurationMinutes)
            : u"5"_s);
    autoIfpDeductionField.set(employee.autoInstantFingerprintFixedDeduction
            ? formatSalaryDisplay(*employee.autoInstantFingerprintFixedDeduction)
            : QString());
}

void AddEmployeeController::_setWeekdayTogglesFromWeekdays(const QList<int> &weekdays)
{
    applyWeekdaysToRowEnabled(weekdayToggles, weekdays);
}

void AddEmployeeController::_setAutoIfpWeekdayToggles(const QList<int> &weekdays)
{
    applyWeekdaysToRowEnabled(autoIfpWeekdayToggles, weekdays);
}

void AddEmployeeController::replaceIdDocumentsFromServer(const QStringList &urls)
{
    // The list is built anew and replaces the old one whole, so pictures picked but not uploaded
    // drop out of it too.
    QList<EmployeeIdDocSlot> documentSlots;
    for (const QString &url : urls) {
        if (!url.trimmed().isEmpty())
            documentSlots.append(EmployeeIdDocSlot {std::nullopt, url.trimmed()});
    }
    idDocuments.set(documentSlots);
}

void AddEmployeeController::_resetAutoInstantFingerprintDefaults()
{
    autoIfpEnabled.set(false);
    autoIfpTime.set(QTime(9, 0));
    // The same days the loader uses for a record that has none.
    _setAutoIfpWeekdayToggles(kSundayToThursday);
    autoIfpDurationField.set(u"5"_s);
    autoIfpDeductionField.set(QString());
}

} // namespace corvantile
