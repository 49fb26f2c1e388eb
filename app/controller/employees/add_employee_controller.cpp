/*
 * Holds the state behind a form that adds an employee, edits one, or starts from a copy of
 * another; the trimmed ids of the route decide which. onInit records the starting texts, remembers
 * the page's route, wires the delayed check of the employee number and queues _bootstrap. A change
 * of the number restarts a timer, and its timeout asks the service whether the number is free.
 * Other methods turn the form's observables into labels, schedule terms and a JSON payload, or set
 * them back to their defaults.
 */
#include "controller/employees/add_employee_controller.h"

#include "controller/common_prompts.h"
#include "rules/employee_form_values.h"
#include "rules/work_time_hhmm.h"
#include "utils/app_time_format.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QString unavailableNumberMessage()
{
    return AddEmployeeController::tr("غير متاح (مستخدم مسبقاً)");
}

} // namespace

// A blank id counts as none. _branchFromRoute reads _branchId, and members are initialised in the
// order of their declaration, so _branchId has to be declared first.
AddEmployeeController::AddEmployeeController(const AddEmployeeRoute &route, QObject *parent)
    : platform::Controller(parent)
    , _employeeId(_nonBlank(route.employeeId))
    , _copyFromEmployeeId(_nonBlank(route.copyFromEmployeeId))
    , _branchId(_nonBlank(route.branchId))
    , _branchFromRoute(_branchId.has_value())
{ }

AddEmployeeController::~AddEmployeeController() = default;

// "  " gives none and " 7 " gives "7", so an id that is present is not blank.
std::optional<QString> AddEmployeeController::_nonBlank(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

bool AddEmployeeController::isEditing() const
{
    return _employeeId.has_value();
}

// When the route carries both ids, editing wins.
bool AddEmployeeController::isCopyFromEmployee() const
{
    return !isEditing() && _copyFromEmployeeId.has_value();
}

bool AddEmployeeController::hasTypedValues() const
{
    // Both sides are trimmed, so added spaces at the ends are no change. Besides the texts only a
    // picked profile image counts, not switches or times.
    return _typedTexts() != _filledTexts || pickedProfileImagePath.peek().has_value();
}

const QList<AddEmployeeController::TextField> &AddEmployeeController::_textFields()
{
    using C = AddEmployeeController;
    // clearForm and _typedTexts both walk this table, so a new text field must be added here to be
    // emptied and to be noticed by hasTypedValues. The texts are compared by position, which works
    // because both lists come from the same order.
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
    // Recorded before _bootstrap is queued, so hasTypedValues has a baseline from the start.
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
    // Keeps a pending timeout from starting a check after the page has closed.
    _numberCheckTimer.stop();
}

void AddEmployeeController::_onEmployeeNumberChanged()
{
    // Each change drops the previous verdict at once and restarts the delay, so only a number left
    // alone for kEmployeeNumberCheckDelay is asked about. An empty field starts no check.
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
    // A number that already has its answer is not asked again. Typing 12, then 123, then 12 does
    // ask again, because the change handler has emptied the availability; so does a number whose
    // check failed.
    if (number == _lastCheckedEmployeeNumber && employeeNumberAvailable.peek().has_value())
        co_return;
    _lastCheckedEmployeeNumber = number;
    isCheckingEmployeeNumber.set(true);
    QPointer self(this);
    std::optional<bool> available;
    try {
        // When editing, the employee's own id goes along as the one to exclude; otherwise nobody
        // is excluded.
        const std::optional<QString> exclude = isEditing() ? _employeeId : std::nullopt;
        available = co_await _employees.isEmployeeNumberAvailable(number, exclude);
    } catch (...) {
        // A failed check means unknown, not taken: the availability stays empty and the message
        // blank.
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
    // Hidden only for a delegate without own work times; everyone else has a schedule to fill in.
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

// Rows run from 0 for Sunday to 6 for Saturday; any other row gives a dash.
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
    // A row outside the list is ignored, since indexing a QList out of range is not allowed.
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
    // A copy of the form's present values, so later edits do not reach terms already handed out.
    // The organisation's defaults travel with the flag that says whether they were loaded, because
    // an empty default alone does not tell.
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
    // Valid means that there is no refusal to report.
    return !_autoInstantFingerprintRefusal();
}

json::Json AddEmployeeController::autoInstantFingerprintPayload() const
{
    json::Json payload = json::Json::object();
    const bool on = autoIfpEnabled.peek();
    payload["auto_instant_fingerprint_enabled"] = on;
    // The details start as null so that all five keys are present in each payload: switched off,
    // it holds false and four nulls.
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
    // A duration that cannot be parsed leaves its null in place, and so does the deduction below.
    if (const std::optional<qint64> minutes = parseAutoIfpDuration(autoIfpDurationField.peek()))
        payload["auto_instant_fingerprint_duration_minutes"] = *minutes;
    if (const std::optional<double> deduction = parseAutoIfpDeduction(autoIfpDeductionField.peek()))
        payload["auto_instant_fingerprint_fixed_deduction"] = *deduction;
    return payload;
}

void AddEmployeeController::clearForm()
{
    // When emptying the number field signals a change, _onEmployeeNumberChanged stops a pending
    // check and clears the verdict.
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
    // The organisation's hours are used only when both are there; with just a start, the form
    // falls back to 10:00 to 16:00. A default that is present but cannot be parsed leaves that
    // time as it was.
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
    // Taken last, once the fields are empty and the picked image is gone, so hasTypedValues is
    // false right after clearing.
    _filledTexts = _typedTexts();
}

QCoro::Task<> AddEmployeeController::_warn(QString message)
{
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::warning, std::move(message), QString());
}

QCoro::Task<> AddEmployeeController::_error(QString message)
{
    //: A text of the add employee screen.
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, std::move(message), tr("خطأ"));
}

void AddEmployeeController::_closePage(const QVariant &result)
{
    // Closes the route remembered in onInit rather than whichever page is on top by then.
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeRoute(_pageRoute, result);
}

} // namespace corvantile

#include "moc_add_employee_controller.cpp"
