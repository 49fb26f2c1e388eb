#include "controller/employees/add_employee_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "rules/employee_form_values.h"
#include "rules/work_time_hhmm.h"
#include "utils/app_time_format.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/file_picker_service.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QList<int> kSundayToThursday {7, 1, 2, 3, 4};

EmployeeFormRefusal refusal(const QString &message, std::optional<EmployeeFormField> field = std::nullopt)
{
    return {message, field};
}

QString unavailableNumberMessage()
{
    return AddEmployeeController::tr("غير متاح (مستخدم مسبقاً)");
}

QList<platform::FileFilter> imageFilters()
{
    //: A text of the add employee screen.
    return {{AddEmployeeController::tr("صور"), {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s}}};
}

std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

} // namespace

AddEmployeeController::AddEmployeeController(const AddEmployeeRoute &route, QObject *parent)
    : platform::Controller(parent)
    , _employeeId(nonBlank(route.employeeId))
    , _copyFromEmployeeId(nonBlank(route.copyFromEmployeeId))
    , _branchId(nonBlank(route.branchId))
    , _branchFromRoute(_branchId.has_value())
{ }

AddEmployeeController::~AddEmployeeController() = default;

bool AddEmployeeController::isEditing() const
{
    return _employeeId.has_value();
}

bool AddEmployeeController::isCopyFromEmployee() const
{
    return !isEditing() && _copyFromEmployeeId.has_value();
}

bool AddEmployeeController::hasTypedValues() const
{
    return _typedTexts() != _filledTexts || pickedProfileImagePath.peek().has_value();
}

const QList<AddEmployeeController::TextField> &AddEmployeeController::_textFields()
{
    using C = AddEmployeeController;
    static const QList<TextField> fields {&C::fullNameField, &C::phoneField, &C::jobTitleField, &C::salaryField,
        &C::firstPaymentField, &C::firstWorkDayField, &C::dailyLeaveQuotaField, &C::timedLeaveQuotaField,
        &C::checkInDeductionField, &C::checkOutDeductionField, &C::allowedLateMinutesField,
        &C::allowedEarlyCheckoutMinutesField, &C::flexibleHoursField, &C::employeeNumberField, &C::passwordField};
    return fields;
}

QStringList AddEmployeeController::_typedTexts() const
{
    QStringList texts;
    for (const TextField field : _textFields())
        texts.append((this->*field).peek().trimmed());
    return texts;
}

void AddEmployeeController::onInit()
{
    _filledTexts = _typedTexts();
    _pageRoute = platform::ControllerRegistry::instance().routeOf<AddEmployeeController>();
    connect(&employeeNumberField, &platform::ObservableBase::changed, this,
        &AddEmployeeController::_onEmployeeNumberChanged);
    connect(&_numberCheckTimer, &platform::Timer::timeout, this,
        [this] { platform::detach(this, _checkEmployeeNumber()); });
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _bootstrap()); }, Qt::QueuedConnection);
}

void AddEmployeeController::onClose()
{
    _numberCheckTimer.stop();
}

QCoro::Task<> AddEmployeeController::_bootstrap()
{
    QPointer self(this);
    co_await _loadOrgWorkTimes();
    if (!self || isClosed())
        co_return;
    if (isEditing())
        co_await _loadEmployeeForEdit();
    else if (isCopyFromEmployee())
        co_await _loadEmployeeCopyTemplate();
    if (!self)
        co_return;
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
        _orgWorkingWeekdays = times.workingWeekdays.isEmpty() ? kSundayToThursday : times.workingWeekdays;
        _orgWorkTimesLoaded = true;
        if (!isEditing() && !isCopyFromEmployee()) {
            if (const std::optional<QTime> start = timeOfDayFromHhmm(_orgDefaultWorkStart))
                workStart.set(*start);
            if (const std::optional<QTime> end = timeOfDayFromHhmm(_orgDefaultWorkEnd))
                workEnd.set(*end);
            _setWeekdayTogglesFromWeekdays(*_orgWorkingWeekdays);
        }
    } catch (...) {
        if (self)
            _orgWorkTimesLoaded = false;
    }
}

QCoro::Task<> AddEmployeeController::_loadEmployeeForEdit()
{
    QPointer self(this);
    isLoading.set(true);
    std::optional<QString> failure;
    try {
        const EmployeeDetail employee = co_await _employees.fetchEmployee(*_employeeId);
        if (!self)
            co_return;
        _branchId = nonBlank(employee.branchId);
        fullNameField.set(employee.fullName);
        jobTitleField.set(employee.jobTitle);
        firstWorkDayField.set(formatFirstPaymentField(employee.firstWorkDay));
        employeeNumberField.set(employee.employeeNumber);
        phoneField.set(employee.phone.value_or(QString()).trimmed().isEmpty() ? QString() : *employee.phone);
        profileImageUrl.set(nonBlank(employee.profileImageUrl) ? employee.profileImageUrl : std::nullopt);
        pickedProfileImagePath.set(std::nullopt);
        passwordField.set(QString());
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
        if (!_branchFromRoute)
            _branchId = nonBlank(employee.branchId);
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
    const std::optional<QString> ownStart = nonBlank(employee.workStartTime);
    const std::optional<QString> ownEnd = nonBlank(employee.workEndTime);
    hasOwnWorkTimes.set(ownStart && ownEnd);
    const bool orgTimes = employee.usesOrganizationDefaultWorkTimes;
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
    if (const std::optional<QTime> time = timeOfDayFromHhmm(employee.autoInstantFingerprintTime))
        autoIfpTime.set(*time);
    const QList<int> days = employee.autoInstantFingerprintWeekdays.value_or(QList<int>());
    _setAutoIfpWeekdayToggles(days.isEmpty() ? kSundayToThursday : days);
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
    QList<EmployeeIdDocSlot> documentSlots;
    for (const QString &url : urls) {
        if (!url.trimmed().isEmpty())
            documentSlots.append(EmployeeIdDocSlot {std::nullopt, url.trimmed()});
    }
    idDocuments.set(documentSlots);
}

void AddEmployeeController::_onEmployeeNumberChanged()
{
    _numberCheckTimer.stop();
    employeeNumberAvailable.set(std::nullopt);
    employeeNumberMessage.set(QString());
    if (!employeeNumberField.peek().trimmed().isEmpty())
        _numberCheckTimer.startOnce(kEmployeeNumberCheckDelay);
}

QCoro::Task<> AddEmployeeController::_checkEmployeeNumber()
{
    const QString number = employeeNumberField.peek().trimmed();
    if (number.isEmpty())
        co_return;
    if (number == _lastCheckedEmployeeNumber && employeeNumberAvailable.peek().has_value())
        co_return;
    _lastCheckedEmployeeNumber = number;
    isCheckingEmployeeNumber.set(true);
    QPointer self(this);
    std::optional<bool> available;
    try {
        const std::optional<QString> exclude = isEditing() ? _employeeId : std::nullopt;
        available = co_await _employees.isEmployeeNumberAvailable(number, exclude);
    } catch (...) {
        available.reset();
    }
    if (!self)
        co_return;
    // An answer for a number that has been changed since is dropped: the change scheduled its own check.
    if (employeeNumberField.peek().trimmed() == number) {
        employeeNumberAvailable.set(available);
        //: A text of the add employee screen.
        employeeNumberMessage.set(!available ? QString() : *available ? tr("متاح") : unavailableNumberMessage());
    }
    isCheckingEmployeeNumber.set(false);
}

QString AddEmployeeController::pageTitle() const
{
    if (isEditing())
        return tr("تعديل بيانات الموظف");
    if (isCopyFromEmployee())
        return tr("إضافة موظف (من نسخة)");
    //: A text of the add employee screen.
    return tr("اضافة موظف");
}

bool AddEmployeeController::showWorkScheduleFields() const
{
    return !isDelegate.peek() || hasOwnWorkTimes.peek();
}

bool AddEmployeeController::showFixedWorkTimeFields() const
{
    return showWorkScheduleFields() && !flexibleWorkHours.peek();
}

QString AddEmployeeController::arrivalTimeLabel() const
{
    return AppTimeFormat::time12hFromTimeOfDay(workStart.peek());
}

QString AddEmployeeController::departureTimeLabel() const
{
    return AppTimeFormat::time12hFromTimeOfDay(workEnd.peek());
}

QString AddEmployeeController::autoIfpTimeLabel() const
{
    return AppTimeFormat::time12hFromTimeOfDay(autoIfpTime.peek());
}

QString AddEmployeeController::weekdayShortLabel(int row)
{
    switch (row) {
    case 0:
        //: A text of the add employee screen.
        return tr("الأحد");
    case 1:
        //: A text of the add employee screen.
        return tr("الإثنين");
    case 2:
        //: A text of the add employee screen.
        return tr("الثلاثاء");
    case 3:
        //: A text of the add employee screen.
        return tr("الأربعاء");
    case 4:
        //: A text of the add employee screen.
        return tr("الخميس");
    case 5:
        //: A text of the add employee screen.
        return tr("الجمعة");
    case 6:
        //: A text of the add employee screen.
        return tr("السبت");
    default:
        return u"—"_s;
    }
}

void AddEmployeeController::toggleWeekday(int row, bool on)
{
    if (row < 0 || row >= weekdayToggles.peek().size())
        return;
    weekdayToggles.update([row, on](QList<bool> &rows) { rows[row] = on; });
}

void AddEmployeeController::toggleAutoIfpWeekday(int row, bool on)
{
    if (row < 0 || row >= autoIfpWeekdayToggles.peek().size())
        return;
    autoIfpWeekdayToggles.update([row, on](QList<bool> &rows) { rows[row] = on; });
}

EmployeeScheduleTerms AddEmployeeController::scheduleTerms() const
{
    EmployeeScheduleTerms terms;
    terms.workStart = workStart.peek();
    terms.workEnd = workEnd.peek();
    terms.flexibleWorkHours = flexibleWorkHours.peek();
    terms.isDelegate = isDelegate.peek();
    terms.hasOwnWorkTimes = hasOwnWorkTimes.peek();
    terms.enabledWeekdays = weekdaysFromRowEnabled(weekdayToggles);
    terms.orgWorkTimesLoaded = _orgWorkTimesLoaded;
    terms.orgDefaultWorkStart = _orgDefaultWorkStart;
    terms.orgDefaultWorkEnd = _orgDefaultWorkEnd;
    terms.orgWorkingWeekdays = _orgWorkingWeekdays;
    return terms;
}

bool AddEmployeeController::validateAutoInstantFingerprint() const
{
    return !_autoInstantFingerprintRefusal();
}

std::optional<EmployeeFormRefusal> AddEmployeeController::_autoInstantFingerprintRefusal() const
{
    if (!autoIfpEnabled.peek())
        return std::nullopt;
    std::optional<EmployeeFormField> field;
    const QString deduction = autoIfpDeductionField.peek().trimmed();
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

json::Json AddEmployeeController::autoInstantFingerprintPayload() const
{
    json::Json payload = json::Json::object();
    const bool on = autoIfpEnabled.peek();
    payload["auto_instant_fingerprint_enabled"] = on;
    payload["auto_instant_fingerprint_time"] = nullptr;
    payload["auto_instant_fingerprint_weekdays"] = nullptr;
    payload["auto_instant_fingerprint_duration_minutes"] = nullptr;
    payload["auto_instant_fingerprint_fixed_deduction"] = nullptr;
    if (!on)
        return payload;
    payload["auto_instant_fingerprint_time"] = hhmmFromTimeOfDay(autoIfpTime.peek()).toStdString();
    json::Json days = json::Json::array();
    for (const int day : weekdaysFromRowEnabled(autoIfpWeekdayToggles))
        days.push_back(day);
    payload["auto_instant_fingerprint_weekdays"] = days;
    if (const std::optional<qint64> minutes = parseAutoIfpDuration(autoIfpDurationField.peek()))
        payload["auto_instant_fingerprint_duration_minutes"] = *minutes;
    if (const std::optional<double> deduction = parseAutoIfpDeduction(autoIfpDeductionField.peek()))
        payload["auto_instant_fingerprint_fixed_deduction"] = *deduction;
    return payload;
}

void AddEmployeeController::_resetAutoInstantFingerprintDefaults()
{
    autoIfpEnabled.set(false);
    autoIfpTime.set(QTime(9, 0));
    _setAutoIfpWeekdayToggles(kSundayToThursday);
    autoIfpDurationField.set(u"5"_s);
    autoIfpDeductionField.set(QString());
}

void AddEmployeeController::clearForm()
{
    for (const TextField field : _textFields())
        (this->*field).set(QString());
    pickedProfileImagePath.set(std::nullopt);
    profileImageUrl.set(std::nullopt);
    idDocuments.set({});
    removedIdDocumentUrls.set({});
    isMonthlySalary.set(true);
    isDelegate.set(false);
    fullDayAbsenceDeduction.set(true);
    flexibleWorkHours.set(false);
    _resetAutoInstantFingerprintDefaults();
    if (_orgWorkTimesLoaded && _orgDefaultWorkStart && _orgDefaultWorkEnd) {
        if (const std::optional<QTime> start = timeOfDayFromHhmm(_orgDefaultWorkStart))
            workStart.set(*start);
        if (const std::optional<QTime> end = timeOfDayFromHhmm(_orgDefaultWorkEnd))
            workEnd.set(*end);
    } else {
        workStart.set(QTime(10, 0));
        workEnd.set(QTime(16, 0));
    }
    if (_orgWorkingWeekdays)
        _setWeekdayTogglesFromWeekdays(*_orgWorkingWeekdays);
    _filledTexts = _typedTexts();
}

QCoro::Task<> AddEmployeeController::_pickDateInto(platform::Observable<QString> &field)
{
    const QDate first(2020, 1, 1);
    const QDate last(2040, 1, 1);
    const std::optional<QDate> own = firstPaymentWallFromText(field.peek());
    const QDate initial = std::clamp(own.value_or(OrganizationTimezone::orgTodayDateOnly().toQDate()), first, last);
    QPointer self(this);
    const std::optional<QDate> picked = co_await CommonPrompts::current().pickDate(initial, first, last);
    if (self && picked)
        field.set(formDateText(*picked));
}

QCoro::Task<> AddEmployeeController::pickFirstWorkDay()
{
    co_await _pickDateInto(firstWorkDayField);
}

QCoro::Task<> AddEmployeeController::pickFirstPayment()
{
    co_await _pickDateInto(firstPaymentField);
}

QCoro::Task<> AddEmployeeController::pickArrival()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(workStart.peek());
    if (self && picked)
        workStart.set(*picked);
}

QCoro::Task<> AddEmployeeController::pickDeparture()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(workEnd.peek());
    if (self && picked)
        workEnd.set(*picked);
}

QCoro::Task<> AddEmployeeController::pickAutoIfpTime()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(autoIfpTime.peek());
    if (self && picked)
        autoIfpTime.set(*picked);
}

QCoro::Task<> AddEmployeeController::onPickProfileImage()
{
    QPointer self(this);
    std::optional<QString> picked;
    std::optional<QString> failure;
    try {
        auto picker = platform::PluginRegistry::instance().require<platform::FilePickerService>();
        picked = co_await picker->pickFile(imageFilters());
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        const QString warning = failure->isEmpty() ? tr("تعذر اختيار الصورة") : *failure;
        co_await _warn(warning);
        co_return;
    }
    if (picked && !picked->isEmpty())
        pickedProfileImagePath.set(picked);
}

QCoro::Task<> AddEmployeeController::pickIdDocuments()
{
    QPointer self(this);
    QStringList picked;
    std::optional<QString> failure;
    try {
        auto picker = platform::PluginRegistry::instance().require<platform::FilePickerService>();
        picked = co_await picker->pickFiles(imageFilters());
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure) {
        const QString warning = failure->isEmpty() ? tr("تعذر اختيار الملفات") : *failure;
        co_await _warn(warning);
        co_return;
    }
    idDocuments.update([&picked](QList<EmployeeIdDocSlot> &list) {
        for (const QString &path : picked) {
            if (!path.isEmpty())
                list.append(EmployeeIdDocSlot {path, std::nullopt});
        }
    });
}

void AddEmployeeController::removeIdDocAt(int index)
{
    const QList<EmployeeIdDocSlot> &documentSlots = idDocuments.peek();
    if (index < 0 || index >= documentSlots.size())
        return;
    const EmployeeIdDocSlot slot = documentSlots.at(index);
    const QString url = slot.storedUrl.value_or(QString()).trimmed();
    if (!slot.isLocal() && !url.isEmpty() && !removedIdDocumentUrls.peek().contains(url))
        removedIdDocumentUrls.update([&url](QStringList &urls) { urls.append(url); });
    idDocuments.update([index](QList<EmployeeIdDocSlot> &list) { list.removeAt(index); });
}

std::optional<EmployeeFormRefusal> AddEmployeeController::_flexibleHoursRefusal() const
{
    if (isValidFlexibleWorkHoursInput(flexibleWorkHours.peek(), flexibleHoursField.peek()))
        return std::nullopt;
    return refusal(
        tr("أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات"), EmployeeFormField::flexibleHours);
}

std::optional<EmployeeFormRefusal> AddEmployeeController::firstWorkDayRefusal() const
{
    if (firstWorkDayField.peek().trimmed().isEmpty() || firstPaymentTextToApiUtc(firstWorkDayField.peek()))
        return std::nullopt;
    return refusal(tr("يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)"), EmployeeFormField::firstWorkDay);
}

std::optional<EmployeeFormRefusal> AddEmployeeController::firstSalaryPayoutRefusal() const
{
    if (!isMonthlySalary.peek() || firstPaymentTextToApiUtc(firstPaymentField.peek()))
        return std::nullopt;
    return refusal(tr("يرجى اختيار تاريخ أول صرف للراتب الشهري"), EmployeeFormField::firstSalaryPayout);
}

std::optional<EmployeeFormRefusal> AddEmployeeController::_createRefusal(const std::optional<QString> &branch) const
{
    using Field = EmployeeFormField;
    if (fullNameField.peek().trimmed().size() < 2)
        return refusal(tr("يرجى إدخال اسم الموظف"), Field::fullName);
    if (isRefusedPhone(phoneField.peek()))
        return refusal(tr("رقم الهاتف يجب أن يكون 11 رقم ويبدأ بـ 07"), Field::phone);
    if (jobTitleField.peek().trimmed().size() < 2)
        return refusal(tr("يرجى إدخال المسمى الوظيفي"), Field::jobTitle);
    if (employeeNumberField.peek().trimmed().isEmpty())
        return refusal(tr("يرجى إدخال معرف الموظف"), Field::employeeNumber);
    if (employeeNumberAvailable.peek() == false)
        return refusal(tr("معرف الموظف غير متاح (مستخدم مسبقاً)"), Field::employeeNumber);
    if (passwordField.peek().size() < 6)
        return refusal(tr("كلمة المرور يجب أن لا تقل عن 6 أحرف"), Field::password);
    if (auto refused = _autoInstantFingerprintRefusal())
        return refused;
    if (auto refused = _flexibleHoursRefusal())
        return refused;
    if (TokenStorage::accessToken().value_or(QString()).isEmpty())
        return refusal(tr("يجب تسجيل الدخول أولاً"));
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
    if (!_branchId)
        return refusal(tr("تعذر تحديد الفرع. أعد فتح التعديل من لوحة الفرع."));
    // A new password is checked as typed; a blank field keeps the old one.
    const QString password = passwordField.peek();
    if (!password.trimmed().isEmpty() && password.size() < 6)
        return refusal(tr("كلمة المرور الجديدة يجب ألا تقل عن 6 أحرف أو اترك الحقل فارغاً"), Field::password);
    if (auto refused = firstSalaryPayoutRefusal())
        return refused;
    return firstWorkDayRefusal();
}

EmployeeCreateRequest AddEmployeeController::_createRequest(const QString &branch) const
{
    const EmployeeScheduleTerms terms = scheduleTerms();
    EmployeeCreateRequest request;
    request.branchId = branch;
    request.employeeNumber = employeeNumberField.peek().trimmed();
    request.fullName = fullNameField.peek().trimmed();
    request.jobTitle = jobTitleField.peek().trimmed();
    request.salary = parseSalary(salaryField.peek());
    request.salaryType = isMonthlySalary.peek() ? u"monthly"_s : u"daily"_s;
    request.password = passwordField.peek();
    if (const QString phone = phoneField.peek().trimmed(); !phone.isEmpty())
        request.phone = phone;
    request.isDelegate = isDelegate.peek();
    request.fullDayAbsenceDeductionEnabled = fullDayAbsenceDeduction.peek();
    request.flexibleWorkHoursEnabled = flexibleWorkHours.peek();
    if (flexibleWorkHours.peek())
        request.flexibleRequiredWorkHours = parseFlexibleRequiredHours(flexibleHoursField.peek());
    if (!terms.shouldOmitWorkTimes()) {
        request.workStartTime = hhmmFromTimeOfDay(workStart.peek());
        request.workEndTime = hhmmFromTimeOfDay(workEnd.peek());
    }
    request.workingWeekdays = terms.workingWeekdaysForApi();
    request.monthlyPaidDailyLeaveQuota = parseOptionalLeaveQuota(dailyLeaveQuotaField.peek());
    request.monthlyPaidTimedLeaveQuota = parseOptionalLeaveQuota(timedLeaveQuotaField.peek());
    request.checkInDeductionPerMinute = parseOptionalDeductionPerMinute(checkInDeductionField.peek());
    request.checkOutDeductionPerMinute = parseOptionalDeductionPerMinute(checkOutDeductionField.peek());
    request.allowedLateMinutes = parseOptionalLeaveQuota(allowedLateMinutesField.peek());
    request.allowedEarlyCheckoutMinutes = parseOptionalLeaveQuota(allowedEarlyCheckoutMinutesField.peek());
    request.firstWorkDay = firstPaymentTextToApiUtc(firstWorkDayField.peek());
    if (isMonthlySalary.peek())
        request.firstSalaryPayoutAt = firstPaymentTextToApiUtc(firstPaymentField.peek());
    request.autoInstantFingerprintEnabled = autoIfpEnabled.peek();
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
    EmployeeUpdateRequest request;
    request.employeeNumber = employeeNumberField.peek().trimmed();
    request.fullName = fullNameField.peek().trimmed();
    request.jobTitle = jobTitleField.peek().trimmed();
    request.salary = parseSalary(salaryField.peek());
    request.salaryType = isMonthlySalary.peek() ? u"monthly"_s : u"daily"_s;
    // An emptied phone goes out as null, so a stored number can be removed.
    request.phone = phoneField.peek().trimmed();
    if (!passwordField.peek().trimmed().isEmpty())
        request.newPassword = passwordField.peek();
    request.isDelegate = isDelegate.peek();
    request.fullDayAbsenceDeductionEnabled = fullDayAbsenceDeduction.peek();
    request.flexibleWorkHoursEnabled = flexibleWorkHours.peek();
    request.includeFlexibleRequiredWorkHours = true;
    if (flexibleWorkHours.peek())
        request.flexibleRequiredWorkHours = parseFlexibleRequiredHours(flexibleHoursField.peek());
    request.includeWorkTimes = true;
    if (!terms.shouldOmitWorkTimes()) {
        request.workStartTime = hhmmFromTimeOfDay(workStart.peek());
        request.workEndTime = hhmmFromTimeOfDay(workEnd.peek());
    }
    request.includeFirstSalaryPayout = isMonthlySalary.peek();
    if (isMonthlySalary.peek())
        request.firstSalaryPayoutAtUtc = firstPaymentTextToApiUtc(firstPaymentField.peek());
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
    const std::optional<QString> branch = Workspace::branchId();
    if (std::optional<EmployeeFormRefusal> refused = _createRefusal(branch)) {
        co_await _refuse(std::move(*refused));
        co_return;
    }
    isSaving.set(true);
    std::optional<QString> failure;
    try {
        const EmployeeCreateRequest request = _createRequest(*branch);
        const EmployeeListRow created = co_await _employees.createEmployee(request);
        if (!self)
            co_return;
        const bool going = co_await _runSteps(_createSteps(created.id));
        if (!going)
            co_return;
        idDocuments.set({});
        pickedProfileImagePath.set(std::nullopt);
        co_await _refreshWorkspace();
        if (!self)
            co_return;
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
        EmployeeDetail result = co_await _employees.updateEmployee(*_branchId, id, request);
        if (!self)
            co_return;
        const bool going = co_await _runSteps(_editSteps(id, &result));
        if (!going)
            co_return;
        removedIdDocumentUrls.set({});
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
    QList<SaveStep> steps;
    if (const std::optional<QString> photo = pickedProfileImagePath.peek(); photo && !photo->isEmpty())
        steps.append({tr("تم حفظ البيانات لكن فشل رفع الصورة: "),
            [this, id, path = *photo, result] { return _uploadProfileImage(id, path, result); }});
    const QString deletePrefix = tr("تم حفظ البيانات لكن فشل حذف مستمسك: ");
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
    for (const EmployeeIdDocSlot &slot : idDocuments.peek()) {
        if (slot.isLocal())
            steps.append({failurePrefix, [this, id, path = *slot.localPath] { return _uploadIdDocument(id, path); }});
    }
    return steps;
}

QCoro::Task<bool> AddEmployeeController::_runSteps(QList<SaveStep> steps)
{
    QPointer self(this);
    for (const SaveStep &step : std::as_const(steps)) {
        std::optional<QString> failure;
        try {
            QCoro::Task<> running = step.run();
            co_await std::move(running);
        } catch (...) {
            failure = displayMessage(std::current_exception());
        }
        if (!self)
            co_return false;
        if (failure) {
            co_await _warn(step.failurePrefix + *failure);
            if (!self)
                co_return false;
        }
    }
    co_return true;
}

QCoro::Task<> AddEmployeeController::_uploadProfileImage(QString id, QString path, EmployeeDetail *result)
{
    QPointer self(this);
    const EmployeeDetail detail = co_await _employees.uploadEmployeeProfileImage(id, path);
    if (!self)
        co_return;
    profileImageUrl.set(detail.profileImageUrl);
    if (result)
        *result = detail;
}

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
    try {
        reread = co_await _employees.fetchEmployee(id);
    } catch (...) {
        reread.reset();
    }
    if (!self)
        co_return;
    if (reread) {
        replaceIdDocumentsFromServer(reread->idDocumentUrls);
        result = *reread;
    } else {
        idDocuments.set({});
    }
}

QCoro::Task<> AddEmployeeController::_refreshWorkspace()
{
    Workspace::send(WorkspaceNotice::employeesChanged);
    co_return;
}

QCoro::Task<> AddEmployeeController::_warn(QString message)
{
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::warning, std::move(message), QString());
}

QCoro::Task<> AddEmployeeController::_refuse(EmployeeFormRefusal refused)
{
    QPointer self(this);
    co_await _warn(refused.message);
    if (self && refused.field)
        Q_EMIT fieldRefused(*refused.field);
}

QCoro::Task<> AddEmployeeController::_error(QString message)
{
    //: A text of the add employee screen.
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, std::move(message), tr("خطأ"));
}

void AddEmployeeController::_closePage(const QVariant &result)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeRoute(_pageRoute, result);
}

} // namespace corvantile

#include "moc_add_employee_controller.cpp"
