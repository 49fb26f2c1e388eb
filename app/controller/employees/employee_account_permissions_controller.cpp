/*
 * Fills an editing form from one account's permission set and turns the edited form back into a
 * patch request. onInit queues _load, which fetches the set by employee id or user id and hands it
 * to applyLoaded; that spreads it over the observables the page edits. save runs buildPayload,
 * which validates first, sends the body through one of two services, and passes the answer back to
 * applyLoaded before the page closes. Two side requests run next to this: an address check delayed
 * by a timer, and a list of colleagues for the leave delegation. The coroutines hold a QPointer to
 * the controller and test it after a wait, because the page may be gone by then.
 */
#include "controller/employees/employee_account_permissions_controller.h"

#include "controller/branches/branch_admins_controller.h"
#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/typed_number.h"
#include "rules/employee_form_values.h"
#include "rules/work_time_hhmm.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <cmath>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// An absent id and one made only of spaces count the same, so _load and save do not pick a service
// on the strength of an id such as "  ".
bool isBlank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

// Turns an empty id into an absent one, so that value_or in save can fall back to the id given at
// construction. The text is not trimmed here: a single space stays present.
std::optional<QString> presentOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Starting from an explicit array makes an empty list come out as [] and not as null.
json::Json idList(const QStringList &ids)
{
    json::Json list = json::Json::array();
    for (const QString &id : ids)
        list.push_back(utf8(id));
    return list;
}

// Calls tr through the controller class because the callers are free functions; the text then
// belongs to the controller's translation context. The field label replaces %1, so the user sees
// which entry to correct.
QString refusedNumber(const QString &fieldLabel)
{
    return EmployeeAccountPermissionsController::tr("أدخل رقماً صالحاً في «%1» أو اترك الحقل فارغاً").arg(fieldLabel);
}

// An emptied field clears the stored value (null); a text that does not read as a rate of 0 or more refuses.
bool putRate(json::Json &body, const char *key, const QString &text, const QString &fieldLabel, QString &refusal)
{
    const QString trimmed = asciiNumberText(text.trimmed());
    if (trimmed.isEmpty()) {
        body[key] = nullptr;
        return true;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0) {
        refusal = refusedNumber(fieldLabel);
        return false;
    }
    body[key] = value;
    return true;
}

// The same for a whole number of minutes.
bool putMinutes(json::Json &body, const char *key, const QString &text, const QString &fieldLabel, QString &refusal)
{
    if (text.trimmed().isEmpty()) {
        body[key] = nullptr;
        return true;
    }
    // Blank text has already been handled above, so a missing result here can only mean text that
    // does not read as a number of minutes.
    const std::optional<qint64> minutes = parseOptionalLeaveQuota(text.trimmed());
    if (!minutes) {
        refusal = refusedNumber(fieldLabel);
        return false;
    }
    body[key] = *minutes;
    return true;
}

} // namespace

EmployeeAccountPermissionsController::EmployeeAccountPermissionsController(
    std::optional<QString> branchAdminUserId, std::optional<QString> employeeId, QObject *parent)
    : platform::Controller(parent)
    , _branchAdminUserId(std::move(branchAdminUserId))
    , _employeeId(std::move(employeeId))
{ }

EmployeeAccountPermissionsController::~EmployeeAccountPermissionsController() = default;

// Null when no such controller was registered at onInit, or once it has been destroyed, since the
// QPointer clears itself. Callers have to test the result.
BranchAdminsController *EmployeeAccountPermissionsController::branchAdmins() const
{
    return _branchAdmins.data();
}

void EmployeeAccountPermissionsController::onInit()
{
    // Kept from the start so that _closePage can later close this form's route, whichever page is
    // current by then.
    _pageRoute = platform::ControllerRegistry::instance().routeOf<EmployeeAccountPermissionsController>();
    _branchAdmins = platform::ControllerRegistry::instance().find<BranchAdminsController>();
    connect(
        &emailField, &platform::ObservableBase::changed, this, &EmployeeAccountPermissionsController::_onEmailChanged);
    connect(&leaveManageSearchField, &platform::ObservableBase::changed, this,
        [this] { leaveManageQuery.set(leaveManageSearchField.peek()); });
    connect(&_emailCheckTimer, &platform::Timer::timeout, this, [this] { platform::detach(this, _checkEmail()); });
    // Queued, so the load begins from the event loop after onInit has returned. With this object
    // as context, the call is dropped if the controller is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _load()); }, Qt::QueuedConnection);
}

void EmployeeAccountPermissionsController::onClose()
{
    _emailCheckTimer.stop();
}

QString EmployeeAccountPermissionsController::pageTitle()
{
    //: A text of the employee account permissions screen.
    //: Stays Arabic in the Kurdish interface too.
    return tr("تعديل الصلاحيات");
}

bool EmployeeAccountPermissionsController::showFinanceSection() const
{
    return !isBranchAdminAccount.peek() || attendanceEnabled.peek() || tasksEnabled.peek();
}

// Ends in one of three ways: the set is applied, a thrown request switches to the failure view, or
// a missing id shows a dialog and closes the page. The first two leave the page open. loadFinished
// is emitted in all three unless the controller is gone.
QCoro::Task<> EmployeeAccountPermissionsController::_load()
{
    QPointer self(this);
    isLoading.set(true);
    std::optional<QString> failure;
    std::optional<QString> unreached;
    try {
        EmployeeAccountPermissions permissions;
        if (!isBlank(_employeeId)) {
            permissions = co_await _employees.fetchAccountPermissions(*_employeeId);
        } else if (!isBlank(_branchAdminUserId)) {
            permissions = co_await _branchAdminsService.fetchAccountPermissions(*_branchAdminUserId);
        } else {
            // Kept apart from a thrown error because a retry cannot help: without an id there is
            // nothing to ask for, so the page closes.
            failure = u"missing employee or user id"_s;
        }
        if (!self)
            co_return;
        if (!failure)
            applyLoaded(permissions);
    } catch (...) {
        unreached = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    // A failed ask shows the failure view instead of a form of defaults a save would write over the stored set.
    if (unreached) {
        permissionsLoad.set(permissionsLoad.peek().failedWith(*unreached));
        isLoading.set(false);
        Q_EMIT loadFinished();
        co_return;
    }
    if (failure) {
        //: A text of the employee account permissions screen.
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, *failure, tr("تنبيه"));
        // The dialog is another wait, during which the controller may have been destroyed, so the
        // pointer is tested again before members are touched.
        if (!self)
            co_return;
        isLoading.set(false);
        _closePage();
        Q_EMIT loadFinished();
        co_return;
    }
    permissionsLoad.set(LoadState::answered());
    isLoading.set(false);
    Q_EMIT loadFinished();
}

void EmployeeAccountPermissionsController::retryLoad()
{
    // Ignores the retry while a load is running, so two answers cannot compete to fill the form.
    if (isLoading.peek())
        return;
    permissionsLoad.set(permissionsLoad.peek().retrying());
    platform::detach(this, _load());
}

// Used for the first load and for the answer to a save, so it overwrites entries the user has
// made. passwordField is left alone.
void EmployeeAccountPermissionsController::applyLoaded(const EmployeeAccountPermissions &permissions)
{
    _loaded = permissions;
    _loadedEmployeeId = presentOrNone(permissions.employeeId);
    _loadedUserId = presentOrNone(permissions.userId);
    // Written before emailField, whose change handler reads the account type to decide whether an
    // address check is due.
    isBranchAdminAccount.set(permissions.isBranchAdmin());
    attendanceEnabled.set(permissions.attendanceEnabled);
    tasksEnabled.set(permissions.tasksEnabled);
    // Any salary type other than "daily", an empty one included, shows as monthly.
    isMonthlySalary.set(permissions.salaryType != u"daily");
    selectedBranchIds.set(permissions.branchIds);
    emailField.set(permissions.email.value_or(QString()));
    employeeNumberField.set(permissions.employeeNumber);
    // Shown as a whole number: 1250.6 becomes "1251". Zero or less shows as an empty field.
    salaryField.set(permissions.salary > 0 ? QString::number(std::llround(permissions.salary)) : QString());
    checkInDeductionField.set(fmtDed(permissions.checkInDeductionPerMinute));
    checkOutDeductionField.set(fmtDed(permissions.checkOutDeductionPerMinute));
    allowedLateMinutesField.set(wholeNumberText(permissions.allowedLateMinutes));
    allowedEarlyCheckoutMinutesField.set(wholeNumberText(permissions.allowedEarlyCheckoutMinutes));
    fullDayAbsenceDeduction.set(permissions.fullDayAbsenceDeductionEnabled);
    flexibleWorkHours.set(permissions.flexibleWorkHoursEnabled);
    flexibleRequiredHoursField.set(flexibleRequiredHoursText(permissions.flexibleRequiredWorkHours));
    leaveManageEmployeeIds.set(permissions.leaveManageEmployeeIds);
    // There is no separate flag in the set: delegation counts as on exactly when at least one
    // colleague is listed.
    leaveManageEnabled.set(!permissions.leaveManageEmployeeIds.isEmpty());
    // The account's own time comes first and the effective one is the fallback. If neither reads
    // as a time, arrival keeps what it had, which on a first load is 09:00. Departure below works
    // the same way, with 17:00.
    const std::optional<QTime> start = timeOfDayFromHhmm(permissions.workStartTime)
        ? timeOfDayFromHhmm(permissions.workStartTime)
        : timeOfDayFromHhmm(permissions.effectiveWorkStartTime);
    if (start)
        arrival.set(*start);
    const std::optional<QTime> end = timeOfDayFromHhmm(permissions.workEndTime)
        ? timeOfDayFromHhmm(permissions.workEndTime)
        : timeOfDayFromHhmm(permissions.effectiveWorkEndTime);
    if (end)
        departure.set(*end);
    if (!permissions.isBranchAdmin()) {
        QMetaObject::invokeMethod(
            this, [this] { platform::detach(this, _loadLeaveManageCandidates()); }, Qt::QueuedConnection);
    }
}

QCoro::Task<> EmployeeAccountPermissionsController::_loadLeaveManageCandidates()
{
    // The branch comes from the last applied set, not from the branches ticked in the form.
    // Without one the list stays as it was and leaveManageCandidatesFinished is not emitted.
    const QString branch = _loaded ? _loaded->branchId.trimmed() : QString();
    if (branch.isEmpty())
        co_return;
    // Loads may overlap (a type switch, a save): the one started last wins.
    const quint64 ticket = ++_candidatesTicket;
    QPointer self(this);
    isLoadingLeaveManageCandidates.set(true);
    QList<EmployeeListRow> rows;
    // Read before the wait: the controller may be gone when the answer comes.
    const QString own = _loadedEmployeeId.value_or(QString()).trimmed();
    try {
        const EmployeesListResult all = co_await _employees.fetchAllEmployees(branch, true);
        for (const EmployeeListRow &row : all.items) {
            // Offers active colleagues only and leaves out the edited employee, who would
            // otherwise appear among their own delegates.
            if (row.isActive && row.id != own)
                rows << row;
        }
    } catch (...) {
        // A failed request is applied as an empty list and still ends the loading state below.
        rows.clear();
    }
    // With loads 1 and 2 running, the ticket stands at 2, so the answer to load 1 stops here
    // whenever it arrives. It leaves both the list and the loading flag to load 2.
    if (!self || ticket != _candidatesTicket)
        co_return;
    leaveManageCandidates.set(rows);
    isLoadingLeaveManageCandidates.set(false);
    Q_EMIT leaveManageCandidatesFinished();
}

void EmployeeAccountPermissionsController::_onEmailChanged()
{
    if (!isBranchAdminAccount.peek())
        return;
    // Each change restarts the delay, so a check waits for a pause in typing: changes at 0, 200
    // and 400 ms lead to one check at 850 ms.
    _emailCheckTimer.stop();
    _emailCheckTimer.startOnce(kEmailCheckDelay);
}

QCoro::Task<> EmployeeAccountPermissionsController::_checkEmail()
{
    const QString email = emailField.peek().trimmed();
    if (email.isEmpty() || email == _lastCheckedEmail)
        co_return;
    // Recorded before the wait, so the same address is not asked about again while its request is
    // still running.
    _lastCheckedEmail = email;
    checkingEmail.set(true);
    QPointer self(this);
    std::optional<bool> available;
    try {
        const std::optional<QString> exclude = _loadedUserId;
        available = co_await _branchAdminsService.isAdminEmailAvailable(email, exclude);
    } catch (...) {
        available.reset();
    }
    if (!self)
        co_return;
    // The field may have changed during the wait; an answer about an earlier address says nothing
    // about the present one and is dropped.
    if (emailField.peek().trimmed() == email) {
        // The account's stored address would be reported as taken by the account itself, so it
        // counts as available. A failed request gives no value, meaning unknown and not taken.
        const bool own = _loaded && _loaded->email && _loaded->email->trimmed() == email;
        emailAvailable.set(available ? std::optional<bool>(*available || own) : std::nullopt);
    }
    checkingEmail.set(false);
    Q_EMIT emailCheckFinished();
}

// Drops the choices that belong only to the type being left: the delegation when switching to an
// administrator, the attendance and tasks switches when switching to an employee. Text fields and
// ticked branches stay, so switching back finds them again.
void EmployeeAccountPermissionsController::setAccountType(bool branchAdmin)
{
    isBranchAdminAccount.set(branchAdmin);
    if (branchAdmin) {
        leaveManageEnabled.set(false);
        leaveManageEmployeeIds.set({});
        return;
    }
    attendanceEnabled.set(false);
    tasksEnabled.set(false);
    platform::detach(this, _loadLeaveManageCandidates());
}

void EmployeeAccountPermissionsController::toggleBranch(const QString &branchId, bool checked)
{
    selectedBranchIds.update([&](QStringList &ids) {
        // Removing before appending keeps an id from appearing twice. Ticking A again in [A, B]
        // gives [B, A].
        ids.removeAll(branchId);
        if (checked)
            ids << branchId;
    });
}

void EmployeeAccountPermissionsController::setLeaveManageEnabled(bool on)
{
    leaveManageEnabled.set(on);
    if (on)
        return;
    // Turning delegation off forgets the chosen colleagues and the search, so turning it on again
    // starts from nothing.
    leaveManageEmployeeIds.set({});
    leaveManageSearchField.set(QString());
    leaveManageQuery.set(QString());
}

void EmployeeAccountPermissionsController::toggleLeaveManageEmployee(const QString &employeeId, bool checked)
{
    leaveManageEmployeeIds.update([&](QStringList &ids) {
        ids.removeAll(employeeId);
        if (checked)
            ids << employeeId;
    });
    // Unticking the last colleague leaves delegation on with an empty list, a state that
    // _validationRefusal stops at save.
    if (!leaveManageEmployeeIds.peek().isEmpty())
        leaveManageEnabled.set(true);
}

void EmployeeAccountPermissionsController::clearLeaveManageSearch()
{
    leaveManageSearchField.set(QString());
    leaveManageQuery.set(QString());
}

// Matches the trimmed query as a case-insensitive part of the name, employee number or job title,
// so "emp1" finds "EMP123". The order of the candidates is kept, and a blank query returns them
// all.
QList<EmployeeListRow> EmployeeAccountPermissionsController::filteredLeaveManageCandidates() const
{
    const QString query = leaveManageQuery.peek().trimmed().toLower();
    const QList<EmployeeListRow> &all = leaveManageCandidates.peek();
    if (query.isEmpty())
        return all;
    QList<EmployeeListRow> rows;
    for (const EmployeeListRow &row : all) {
        if (row.fullName.toLower().contains(query) || row.employeeNumber.toLower().contains(query)
            || row.jobTitle.toLower().contains(query))
            rows << row;
    }
    return rows;
}

QCoro::Task<> EmployeeAccountPermissionsController::pickArrival()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(arrival.peek());
    // No picked time leaves the current one in place.
    if (self && picked)
        arrival.set(*picked);
}

QCoro::Task<> EmployeeAccountPermissionsController::pickDeparture()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(departure.peek());
    if (self && picked)
        departure.set(*picked);
}

// Returns the first refusal found, or an empty text when the form may be sent. Only the fields of
// the current account type are checked.
QString EmployeeAccountPermissionsController::_validationRefusal() const
{
    if (isBranchAdminAccount.peek()) {
        if (emailField.peek().trimmed().isEmpty())
            //: A text of the employee account permissions screen.
            return tr("البريد مطلوب");
        if (selectedBranchIds.peek().isEmpty())
            return tr("اختر فرع واحد على الأقل");
    } else {
        if (employeeNumberField.peek().trimmed().isEmpty())
            return tr("يرجى إدخال معرف الموظف (مثل EMP123).");
        if (leaveManageEnabled.peek() && leaveManageEmployeeIds.peek().isEmpty())
            //: Stays Arabic in the Kurdish interface too.
            return tr("اختر موظفاً واحداً على الأقل أو أوقف التفويض.");
    }
    // Skipped while the finance section is hidden, because buildPayload then leaves these values
    // out and the user could not see the field to correct it.
    if (showFinanceSection()
        && !isValidFlexibleWorkHoursInput(flexibleWorkHours.peek(), flexibleRequiredHoursField.peek()))
        return tr("أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات");
    return {};
}

// The body may be used only when the returned text is empty. After a failed validation it is an
// empty object; after an unreadable number it is null.
QString EmployeeAccountPermissionsController::buildPayload(json::Json &body) const
{
    QString refusal = _validationRefusal();
    body = json::Json::object();
    if (!refusal.isEmpty())
        return refusal;
    body["account_type"] = isBranchAdminAccount.peek() ? "branch_admin" : "employee";
    if (isBranchAdminAccount.peek()) {
        body["email"] = utf8(emailField.peek().trimmed());
        body["branch_ids"] = idList(selectedBranchIds.peek());
        body["attendance_enabled"] = attendanceEnabled.peek();
        body["tasks_enabled"] = tasksEnabled.peek();
        // Sent as typed: spaces are part of a password.
        if (!passwordField.peek().trimmed().isEmpty())
            body["password"] = utf8(passwordField.peek());
    } else {
        body["employee_number"] = utf8(employeeNumberField.peek().trimmed());
        // With delegation off an empty array is sent, so the request states that there are no
        // delegates and does not stay silent about them.
        body["leave_manage_employee_ids"]
            = leaveManageEnabled.peek() ? idList(leaveManageEmployeeIds.peek()) : json::Json::array();
    }
    // An administrator without attendance and tasks sends none of the salary and attendance terms
    // below, so hidden values do not travel with the request.
    if (!showFinanceSection())
        return {};
    bool salaryRead = false;
    // Grouping commas are removed first, so "1,250" reads as 1250. An empty field leaves the
    // salary key out, unlike the rates and minutes below, which send null.
    const double salary = asciiNumberText(salaryField.peek().trimmed()).remove(u',').toDouble(&salaryRead);
    if (salaryRead)
        body["salary"] = salary;
    body["salary_type"] = isMonthlySalary.peek() ? "monthly" : "daily";
    body["flexible_work_hours_enabled"] = flexibleWorkHours.peek();
    // Fixed times and flexible hours exclude each other. The side not in use is sent as null, so
    // that the body never carries both.
    if (flexibleWorkHours.peek()) {
        body["work_start_time"] = nullptr;
        body["work_end_time"] = nullptr;
        body["flexible_required_work_hours"]
            = parseFlexibleRequiredHours(flexibleRequiredHoursField.peek()).value_or(0);
    } else {
        body["work_start_time"] = utf8(hhmmFromTimeOfDay(arrival.peek()));
        body["work_end_time"] = utf8(hhmmFromTimeOfDay(departure.peek()));
        body["flexible_required_work_hours"] = nullptr;
    }
    body["full_day_absence_deduction_enabled"] = fullDayAbsenceDeduction.peek();
    // The chain stops at the first field that refuses, so the refusal names that field. If the
    // check-in rate is "abc", the three fields after it are not read.
    const bool read = putRate(body, "check_in_deduction_per_minute", checkInDeductionField.peek(),
                          tr("خصم التأخير بالدقيقة (حضور)"), refusal)
        && putRate(body, "check_out_deduction_per_minute", checkOutDeductionField.peek(),
            tr("خصم المغادرة بالدقيقة (انصراف)"), refusal)
        && putMinutes(
            body, "allowed_late_minutes", allowedLateMinutesField.peek(), tr("التأخر المسموح (دقيقة)"), refusal)
        && putMinutes(body, "allowed_early_checkout_minutes", allowedEarlyCheckoutMinutesField.peek(),
            tr("الانصراف المبكر المسموح (دقيقة)"), refusal);
    // Discards the half-filled body, so a refused form leaves nothing that looks ready to send.
    if (!read)
        body = nullptr;
    return refusal;
}

QCoro::Task<> EmployeeAccountPermissionsController::save()
{
    // Without a loaded set the form holds only defaults, which must not overwrite stored
    // permissions. The isSaving test keeps a second press from sending the request twice.
    if (isSaving.peek() || !_loaded)
        co_return;
    QPointer self(this);
    json::Json body;
    if (QString refusal = buildPayload(body); !refusal.isEmpty()) {
        co_await _dialogWarning(std::move(refusal));
        co_return;
    }
    isSaving.set(true);
    std::optional<QString> failure;
    bool roleChanged = false;
    try {
        EmployeeAccountPermissionsPatchResult result;
        if (isBlank(_branchAdminUserId) || !isBlank(_employeeId)) {
            // The id from the last applied set is preferred, then the one given at construction.
            // This branch also takes the case where both ids were given.
            const QString id = _loadedEmployeeId.value_or(_employeeId.value_or(QString()));
            result = co_await _employees.patchAccountPermissions(id, std::move(body));
        } else {
            result = co_await _branchAdminsService.patchAccountPermissions(*_branchAdminUserId, std::move(body));
        }
        if (!self)
            co_return;
        // Applied before the success dialog, so the fields behind it already show what the server
        // answered.
        applyLoaded(result.permissions);
        roleChanged = result.roleChanged;
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        // Released before the warning, so the user can correct the entries and save again.
        isSaving.set(false);
        co_await _dialogWarning(*failure);
        co_return;
    }
    // A changed role gets its own message, telling that the user will have to sign in again.
    // isSaving stays true while either dialog is open, so no second save can start before the page
    // closes.
    if (roleChanged)
        co_await _dialogInfo();
    else
        co_await _dialogSuccess();
    if (!self)
        co_return;
    isSaving.set(false);
    _closePage(true);
}

// Takes the message by value: the coroutine then owns the text and does not depend on the caller's
// string across the wait.
QCoro::Task<> EmployeeAccountPermissionsController::_dialogWarning(QString message)
{
    //: A text of the employee account permissions screen.
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::warning, std::move(message), tr("تنبيه"));
}

QCoro::Task<> EmployeeAccountPermissionsController::_dialogInfo()
{
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::info,
        //: Stays Arabic in the Kurdish interface too.
        tr("تم تغيير نوع الحساب أو بيانات الدخول. سيُطلب من المستخدم إعادة تسجيل الدخول."),
        //: A text of the employee account permissions screen.
        //: Stays Arabic in the Kurdish interface too.
        tr("تم الحفظ"));
}

QCoro::Task<> EmployeeAccountPermissionsController::_dialogSuccess()
{
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::success,
        //: Stays Arabic in the Kurdish interface too.
        tr("تم تحديث الصلاحيات بنجاح."),
        //: A text of the employee account permissions screen.
        //: Stays Arabic in the Kurdish interface too.
        tr("تم الحفظ"));
}

// Does nothing when there is no current navigator. A load without an id passes the default empty
// result, while a finished save passes true, so the two endings can be told apart.
void EmployeeAccountPermissionsController::_closePage(const QVariant &result)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeRoute(_pageRoute, result);
}

} // namespace corvantile

#include "moc_employee_account_permissions_controller.cpp"
