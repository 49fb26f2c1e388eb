/*
 * Drives the form that creates or edits a branch admin. onInit queues _bootstrap, which loads the
 * organization's work times, then fills the form from the edited record and its attendance
 * profile, or preselects a branch for a new admin. Typing an email starts a delayed availability
 * check whose answer validateEmail reads. onSavePressed validates and hands over to submit, which
 * saves through _save, uploads a picked image, reloads the admins list and closes the route. The
 * coroutines hold a QPointer to the controller and test it after an await before touching members
 * again.
 */
#include "controller/branches/add_branch_admin_controller.h"

#include "controller/branches/branch_admins_controller.h"
#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/typed_number.h"
#include "rules/work_time_hhmm.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/organization_api_service.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/file_picker_service.h"
#include "platform/navigator.h"
#include "platform/plugin_registry.h"
#include "platform/timer.h"

#include <QMetaObject>

#include <cmath>
#include <exception>
#include <stdexcept>

/* TRANSLATOR corvantile::AddBranchAdminController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString attention()
{
    //: A text of the add branch admin screen.
    return AddBranchAdminController::tr("تنبيه");
}

// Shared by validateSalary and _save, so that both accept the same texts. "1,500" reads as 1500,
// while "0", "-3" and blank text give none.
std::optional<double> positiveNumber(const QString &text)
{
    bool ok = false;
    const double value = asciiNumberText(text.trimmed()).remove(u',').toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// Prefers the stored text over the parsed instant, since converting an instant to another zone can
// move it to a neighbouring day. "2025-03-01T00:00:00.000Z" gives 1 March on a device in any zone.
std::optional<QDate> payoutDayOf(const BranchAdminUser &admin)
{
    if (admin.firstSalaryPayoutAtText) {
        // The wall date as written, whatever the zone suffix.
        const QDateTime written = QDateTime::fromString(*admin.firstSalaryPayoutAtText, Qt::ISODateWithMs);
        if (written.isValid())
            return written.date();
    }
    if (admin.firstSalaryPayoutAt)
        return admin.firstSalaryPayoutAt->date();
    return std::nullopt;
}

// The day comes from the organization's timezone, so the payout picker does not depend on the
// device's own zone.
QDate today()
{
    return OrganizationTimezone::orgTodayDateOnly().toQDate();
}

} // namespace

AddBranchAdminController::AddBranchAdminController(QVariant admin, QObject *parent)
    : platform::Controller(parent)
    , _admin(std::move(admin))
{
    // Anything that is not a BranchAdminUser is dropped, and the form then opens without an edited
    // admin, as for a new one.
    if (_admin.isValid() && !_admin.isNull() && _admin.canConvert<BranchAdminUser>())
        editedAdmin.set(_admin.value<BranchAdminUser>());
    else
        _admin = QVariant();
    // Remembers the stored attendance state, which _save compares with the switch to see whether
    // turning it off has to be sent.
    _openedWithAttendance = editedAdmin.peek() && editedAdmin.peek()->attendanceEnabled;
}

AddBranchAdminController::~AddBranchAdminController() = default;

// The result can be null, so _bootstrap and submit test it before use.
BranchAdminsController *AddBranchAdminController::branchAdmins() const
{
    return platform::ControllerRegistry::instance().find<BranchAdminsController>();
}

void AddBranchAdminController::onInit()
{
    // Kept for submit, which closes this very route once its requests are done.
    _pageRoute = platform::ControllerRegistry::instance().routeOf<AddBranchAdminController>();
    _emailDebounce = new platform::Timer(this);
    connect(_emailDebounce, &platform::Timer::timeout, this, &AddBranchAdminController::_onEmailTimer);
    connect(&email, &platform::ObservableBase::changed, this, &AddBranchAdminController::_onEmailChanged);
    // Queued, so that loading starts from the event loop after onInit has returned.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _bootstrap()); }, Qt::QueuedConnection);
}

void AddBranchAdminController::onClose()
{
    // A check still waiting for its delay is dropped with the form.
    if (_emailDebounce)
        _emailDebounce->stop();
}

QString AddBranchAdminController::pageTitle() const
{
    return isEditing() ? tr("تعديل مدير فرع") : tr("إضافة مدير فرع");
}

QString AddBranchAdminController::passwordLabel() const
{
    if (isEditing())
        return tr("كلمة مرور جديدة (اختياري)");
    //: The label of the password field of the new branch admin form.
    return tr("كلمة المرور");
}

QString AddBranchAdminController::saveLabel() const
{
    //: A text of the add branch admin screen.
    return isEditing() ? tr("حفظ التعديلات") : tr("إضافة مدير الفرع");
}

QCoro::Task<> AddBranchAdminController::_bootstrap()
{
    QPointer self(this);
    isLoading.set(true);
    // Has to come before the form is filled, because applyWorkTimesFromStrings falls back to the
    // organization's times.
    co_await _loadOrgWorkTimes();
    if (!self)
        co_return;
    if (const std::optional<BranchAdminUser> editing = editedAdmin.peek()) {
        // The record fills the whole form first; the profile that follows overrides its attendance
        // switch and work times.
        _fillFromAdmin(*editing);
        co_await _loadEditedProfile();
        if (!self)
            co_return;
    } else {
        // A new admin starts with the list's first branch selected. Without the list, or with an
        // empty one, nothing is selected and submit asks for a branch.
        if (BranchAdminsController *list = branchAdmins(); list && !list->branches.peek().isEmpty())
            selectedBranchIds.set({list->branches.peek().first().id});
        formLoad.set(LoadState::answered());
    }
    isLoading.set(false);
    Q_EMIT bootstrapFinished();
}

// Without the stored profile the form would show the record's times, or 09:00 and 17:00, and a save would write
// them over the stored ones: the failure view stands in for the form until the profile answers.
QCoro::Task<> AddBranchAdminController::_loadEditedProfile()
{
    QPointer self(this);
    // Copied before the request, so the id does not depend on editedAdmin staying as it is during
    // the wait.
    const QString userId = editedAdmin.peek()->id;
    std::optional<QString> failure;
    try {
        co_await _fillFromAttendanceProfile(userId);
    } catch (const std::exception &error) {
        failure = displayMessage(error);
    }
    if (!self)
        co_return;
    // submit refuses to run until formLoad is shown, so a failed profile blocks saving as well as
    // the form.
    formLoad.set(failure ? formLoad.peek().failedWith(*failure) : LoadState::answered());
}

void AddBranchAdminController::retryLoad()
{
    // Ignored while a load is running, so two loads do not write the form at once. A new admin has
    // no profile to retry.
    if (isLoading.peek() || !isEditing())
        return;
    formLoad.set(formLoad.peek().retrying());
    platform::detach(this, _reloadEditedProfile());
}

// Repeats the profile request alone. The fields filled from the record and the organization's
// times stay as _bootstrap left them.
QCoro::Task<> AddBranchAdminController::_reloadEditedProfile()
{
    QPointer self(this);
    isLoading.set(true);
    co_await _loadEditedProfile();
    if (self)
        isLoading.set(false);
}

QCoro::Task<> AddBranchAdminController::_loadOrgWorkTimes()
{
    QPointer self(this);
    try {
        const OrganizationApiService orgApi;
        const OrganizationWorkTimes times = co_await orgApi.fetchWorkTimes();
        if (!self)
            co_return;
        _orgDefaultStart = times.defaultWorkStartTime;
        _orgDefaultEnd = times.defaultWorkEndTime;
        // A new admin's form takes the defaults at once. When editing they are kept as a fallback
        // for applyWorkTimesFromStrings. A text that gives no time leaves the field as it was.
        if (!isEditing()) {
            if (const std::optional<QTime> start = timeOfDayFromHhmm(_orgDefaultStart))
                arrival.set(*start);
            if (const std::optional<QTime> end = timeOfDayFromHhmm(_orgDefaultEnd))
                departure.set(*end);
        }
    } catch (const std::exception &) {
        // The form opens with 09:00 and 17:00.
    }
}

void AddBranchAdminController::_fillFromAdmin(const BranchAdminUser &admin)
{
    name.set(admin.fullName.value_or(QString()));
    email.set(admin.email);
    phone.set(admin.phone.value_or(QString()));
    selectedBranchIds.set(admin.branchIds);
    // Every type other than "daily" is shown as monthly.
    isMonthly.set(admin.salaryType != u"daily");
    // A salary of zero or less leaves the field blank, so validateSalary asks for one before
    // saving.
    salary.set(admin.salary > 0 ? QString::number(std::llround(admin.salary)) : QString());
    _firstPaymentDate = payoutDayOf(admin);
    // The stored text is kept beside the day, so that saving an untouched date sends it back
    // exactly as it was written.
    _firstPaymentWire = _firstPaymentDate ? admin.firstSalaryPayoutAtText : std::nullopt;
    firstPaymentText.set(formatYmd(_firstPaymentDate));
    attendanceEnabled.set(admin.attendanceEnabled);
    applyWorkTimesFromStrings(
        admin.workStartTime, admin.workEndTime, admin.effectiveWorkStartTime, admin.effectiveWorkEndTime);
}

QCoro::Task<> AddBranchAdminController::_fillFromAttendanceProfile(QString userId)
{
    QPointer self(this);
    const BranchAdminsApiService adminsApi;
    // A failure is not caught here: it reaches _loadEditedProfile, which turns it into the message
    // of the failure view.
    const BranchAdminAttendanceProfile profile = co_await adminsApi.fetchAttendanceProfile(userId);
    if (!self)
        co_return;
    attendanceEnabled.set(profile.enabled);
    applyWorkTimesFromStrings(
        profile.workStartTime, profile.workEndTime, profile.effectiveWorkStartTime, profile.effectiveWorkEndTime);
}

// Picks each time separately: the admin's own, then the effective one, then the organization's
// default. With no own start, an effective "08:30" and a default "09:00", arrival becomes 08:30.
// If none of the three can be read, the field keeps its value.
void AddBranchAdminController::applyWorkTimesFromStrings(const std::optional<QString> &start,
    const std::optional<QString> &end, const std::optional<QString> &effectiveStart,
    const std::optional<QString> &effectiveEnd)
{
    // Takes pointers because an initializer list of the optionals themselves would copy each text.
    const auto firstParsed = [](std::initializer_list<const std::optional<QString> *> texts) -> std::optional<QTime> {
        for (const std::optional<QString> *text : texts)
            if (const std::optional<QTime> time = timeOfDayFromHhmm(*text))
                return time;
        return std::nullopt;
    };
    if (const std::optional<QTime> time = firstParsed({&start, &effectiveStart, &_orgDefaultStart}))
        arrival.set(*time);
    if (const std::optional<QTime> time = firstParsed({&end, &effectiveEnd, &_orgDefaultEnd}))
        departure.set(*time);
}

// With attendance off both times are none, whatever the fields still hold.
std::pair<std::optional<QString>, std::optional<QString>> AddBranchAdminController::workTimesForApi() const
{
    if (!attendanceEnabled.peek())
        return {};
    return {hhmmFromTimeOfDay(arrival.peek()), hhmmFromTimeOfDay(departure.peek())};
}

// For display: 7 March 2025 becomes "2025/03/07". What is sent to the service is
// _firstPaymentWire, not this text.
QString AddBranchAdminController::formatYmd(const std::optional<QDate> &date)
{
    return date ? date->toString(u"yyyy/MM/dd") : QString();
}

void AddBranchAdminController::_onEmailChanged()
{
    // Every change restarts the delay, so a check starts after typing pauses. The earlier answer
    // is cleared at once because it belonged to another text.
    _emailDebounce->stop();
    const QString value = email.peek().trimmed().toLower();
    emailAvailable.set(std::nullopt);
    checkingEmail.set(false);
    if (value.isEmpty() || !value.contains(u'@'))
        return;
    _emailDebounce->startOnce(std::chrono::milliseconds(kEmailCheckDelayMs));
}

void AddBranchAdminController::_onEmailTimer()
{
    const QString value = email.peek().trimmed().toLower();
    if (value.isEmpty() || !value.contains(u'@'))
        return;
    // Tests that an answer exists, not that it is positive: an address known to be taken is not
    // asked about again either. A check that failed left no answer, so the same address may be
    // asked about once more.
    if (value == _lastQueriedEmail && emailAvailable.peek())
        return;
    _lastQueriedEmail = value;
    checkingEmail.set(true);
    std::optional<QString> exclude;
    // The edited admin's own id goes along, so that their unchanged address need not count as
    // taken.
    if (editedAdmin.peek())
        exclude = editedAdmin.peek()->id;
    // Not tied to the route: an answer on its way is still written after the form has closed.
    platform::detach(this, _checkEmail(value, std::move(exclude)));
}

// Takes its arguments by value, since the coroutine goes on after _onEmailTimer and its locals are
// gone.
QCoro::Task<> AddBranchAdminController::_checkEmail(QString value, std::optional<QString> excludeUserId)
{
    QPointer self(this);
    std::optional<bool> answer;
    try {
        const BranchAdminsApiService adminsApi;
        answer = co_await adminsApi.isAdminEmailAvailable(value, excludeUserId);
    } catch (const std::exception &) {
        // No answer, and no message.
    }
    if (!self)
        co_return;
    // After a failed request this stays none, which validateEmail lets pass.
    emailAvailable.set(answer);
    checkingEmail.set(false);
    Q_EMIT emailCheckFinished();
}

std::optional<QString> AddBranchAdminController::validateName(const QString &text) const
{
    if (text.trimmed().isEmpty())
        //: A text of the add branch admin screen.
        return tr("الاسم مطلوب");
    return std::nullopt;
}

std::optional<QString> AddBranchAdminController::validateEmail(const QString &text) const
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        //: A text of the add branch admin screen.
        return tr("البريد مطلوب");
    if (!value.contains(u'@'))
        return tr("أدخل بريد صحيح");
    // Blocks on a definite "taken" alone. An address not yet checked, or whose check failed,
    // passes here.
    if (emailAvailable.peek() == std::optional(false))
        return tr("البريد مستخدم مسبقاً");
    return std::nullopt;
}

std::optional<QString> AddBranchAdminController::validatePassword(const QString &text) const
{
    const QString value = text.trimmed();
    // Editing: blank keeps the current password, anything else needs the same length as a new one.
    if (isEditing() && value.isEmpty())
        return std::nullopt;
    // Counts code points rather than UTF-16 units, so an emoji stored as two units counts once.
    // The message spells out 6 and has to change together with kMinPasswordLength.
    if (value.toUcs4().size() < kMinPasswordLength)
        return tr("كلمة المرور يجب أن تكون 6 أحرف على الأقل");
    return std::nullopt;
}

std::optional<QString> AddBranchAdminController::validateSalary(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return tr("مقدار الراتب مطلوب");
    if (!positiveNumber(text))
        return tr("أدخل مقدار راتب صحيح");
    return std::nullopt;
}

std::optional<QString> AddBranchAdminController::validateFirstPayment(const QString &text) const
{
    // A daily salary needs no date, and _save sends none for it.
    if (isMonthly.peek() && text.trimmed().isEmpty())
        return tr("تاريخ اول صرف مطلوب للراتب الشهري");
    return std::nullopt;
}

// The list fixes which problem is told first: name, email, password, salary, then first payment.
// All five checks run before the first message is chosen. The branch selection is not among them,
// since submit checks it.
std::optional<QString> AddBranchAdminController::firstValidationMessage() const
{
    for (std::optional<QString> message :
        {validateName(name.peek()), validateEmail(email.peek()), validatePassword(password.peek()),
            validateSalary(salary.peek()), validateFirstPayment(firstPaymentText.peek())})
        if (message)
            return message;
    return std::nullopt;
}

QCoro::Task<> AddBranchAdminController::pickImage()
{
    QPointer self(this);
    std::optional<QString> picked;
    std::optional<QString> failure;
    try {
        auto picker = platform::PluginRegistry::instance().require<platform::FilePickerService>();
        //: A text of the add branch admin screen.
        QList<platform::FileFilter> filters {{tr("صور"), {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s}}};
        picked = co_await picker->pickFile(std::move(filters));
    } catch (...) {
        // The failure is kept and shown after the handler, because C++ does not allow co_await
        // inside a catch block.
        failure = displayMessage(std::current_exception());
    }
    if (failure) {
        const QString message = failure->isEmpty() ? tr("تعذر اختيار الصورة") : *failure;
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::warning, message, attention());
        co_return;
    }
    // Leaving the picker without a file keeps the image picked earlier.
    if (!self || !picked || picked->trimmed().isEmpty())
        co_return;
    pickedImagePath.set(*picked);
}

QCoro::Task<> AddBranchAdminController::pickArrival()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(arrival.peek());
    // A dialog closed without a choice gives none, and the arrival time stays.
    if (self && picked)
        arrival.set(*picked);
}

QCoro::Task<> AddBranchAdminController::pickDeparture()
{
    QPointer self(this);
    const std::optional<QTime> picked = co_await CommonPrompts::current().pickTime(departure.peek());
    if (self && picked)
        departure.set(*picked);
}

QCoro::Task<> AddBranchAdminController::pickFirstPayment()
{
    QPointer self(this);
    const QDate now = today();
    const QDate initial = _firstPaymentDate.value_or(now);
    // Offers the first of January five years back to the first of January five years ahead: in
    // 2025 that is 2020/01/01 to 2030/01/01.
    const std::optional<QDate> picked
        = co_await CommonPrompts::current().pickDate(initial, QDate(now.year() - 5, 1, 1), QDate(now.year() + 5, 1, 1));
    if (!self || !picked)
        co_return;
    // The day, the text to send and the text shown change together. Setting one alone would let
    // the form show a date other than the one saved.
    _firstPaymentDate = *picked;
    _firstPaymentWire = BranchAdminUser::payoutTextOfDay(*picked);
    firstPaymentText.set(formatYmd(_firstPaymentDate));
}

// Selecting a branch twice keeps one entry, and deselecting an absent one changes nothing. The
// remaining ids keep their order.
void AddBranchAdminController::toggleBranch(const QString &branchId, bool selected)
{
    QStringList ids = selectedBranchIds.peek();
    if (selected && !ids.contains(branchId))
        ids.append(branchId);
    if (!selected)
        ids.removeAll(branchId);
    selectedBranchIds.set(std::move(ids));
}

void AddBranchAdminController::setMonthly(bool monthly)
{
    isMonthly.set(monthly);
}

void AddBranchAdminController::setAttendanceEnabled(bool enabled)
{
    attendanceEnabled.set(enabled);
}

// Stops at the first invalid field, so the user sees one message per press.
QCoro::Task<> AddBranchAdminController::onSavePressed()
{
    if (const std::optional<QString> message = firstValidationMessage()) {
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::warning, *message, attention());
        co_return;
    }
    co_await submit();
}

// Makes the given admin the edited one. _save calls it after a creation, so that later saves patch
// this admin.
void AddBranchAdminController::_holdAdmin(const BranchAdminUser &admin)
{
    _admin = QVariant::fromValue(admin);
    _openedWithAttendance = admin.attendanceEnabled;
    editedAdmin.set(admin);
}

QCoro::Task<std::optional<BranchAdminUser>> AddBranchAdminController::_save()
{
    QPointer self(this);
    const std::optional<double> amount = positiveNumber(salary.peek());
    // Thrown rather than returned, so that submit shows it in the same dialog as a failed request.
    if (!amount)
        throw std::invalid_argument(tr("أدخل مقدار راتب صحيح").toStdString());
    const QString salaryType = isMonthly.peek() ? u"monthly"_s : u"daily"_s;
    const std::optional<QString> payout = isMonthly.peek() ? _firstPaymentWire : std::nullopt;
    // Times and switch are read before the first request, so edits made during the wait do not
    // slip into the attendance request that follows.
    const auto [start, end] = workTimesForApi();
    const bool attendance = attendanceEnabled.peek();
    const BranchAdminsApiService adminsApi;
    BranchAdminUser saved;
    if (!isEditing()) {
        BranchAdminCreateRequest request;
        request.branchIds = selectedBranchIds.peek();
        request.email = email.peek().trimmed();
        request.firstSalaryPayoutAt = payout;
        request.fullName = name.peek().trimmed();
        request.password = password.peek();
        request.salary = *amount;
        // A creation leaves a blank phone out of the request, whereas the patch below sends it
        // blank.
        if (const QString typedPhone = phone.peek().trimmed(); !typedPhone.isEmpty())
            request.phone = typedPhone;
        request.salaryType = salaryType;
        saved = co_await adminsApi.createBranchAdmin(std::move(request));
        if (!self)
            co_return std::nullopt;
        // Held before the attendance request. If that one fails, the admin already exists, and the
        // next save has to patch it instead of creating a second one.
        _holdAdmin(saved);
        if (attendance) {
            const QString userId = saved.id;
            (void)co_await adminsApi.setAttendanceEnabled(true, userId, start, end);
            if (!self)
                co_return std::nullopt;
        }
        co_return saved;
    }
    const QString userId = editedAdmin.peek()->id;
    BranchAdminPatchRequest request;
    request.email = email.peek().trimmed();
    // A blank password stays out of the patch, matching validatePassword, which accepts blank text
    // when editing.
    if (!password.peek().trimmed().isEmpty())
        request.password = password.peek();
    request.branchIds = selectedBranchIds.peek();
    request.salaryType = salaryType;
    request.salary = *amount;
    request.firstSalaryPayoutAt = payout;
    request.fullName = name.peek().trimmed();
    request.phone = phone.peek().trimmed();
    saved = co_await adminsApi.patchBranchAdmin(userId, std::move(request));
    if (!self)
        co_return std::nullopt;
    // With attendance on, this is sent at every save, since the times may have changed. Switched
    // from on to off, it is sent without times. Off before and after, no request is made.
    if (attendance != _openedWithAttendance || attendance) {
        const std::optional<QString> startSent = attendance ? start : std::nullopt;
        const std::optional<QString> endSent = attendance ? end : std::nullopt;
        (void)co_await adminsApi.setAttendanceEnabled(attendance, userId, startSent, endSent);
        if (!self)
            co_return std::nullopt;
        // Updated after the service has answered. Had the request failed, the old state would
        // remain and the next save would send the change again.
        _openedWithAttendance = attendance;
    }
    co_return saved;
}

QCoro::Task<> AddBranchAdminController::submit()
{
    QPointer self(this);
    // Refuses a second press during a save, a save while the email is being checked, and one while
    // the form's data has not loaded.
    if (isSaving.peek() || checkingEmail.peek() || !formLoad.peek().isShown())
        co_return;
    if (selectedBranchIds.peek().isEmpty()) {
        co_await CommonPrompts::current().showDialog(
            CommonPrompts::DialogKind::warning, tr("اختر فرع واحد على الأقل"), {});
        co_return;
    }
    isSaving.set(true);
    // Read before _save, which holds a newly created admin as the edited one and would make the
    // closing message speak of an edit.
    const bool created = !isEditing();
    std::optional<BranchAdminUser> saved;
    std::optional<QString> failure;
    try {
        saved = co_await _save();
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (failure) {
        // Released before the dialog, so the form can be saved again once the message is closed.
        if (self)
            isSaving.set(false);
        co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::danger, *failure, {});
        co_return;
    }
    // _save returns none when the controller was destroyed during a request.
    if (!self || !saved)
        co_return;
    // The image goes last because the upload needs the saved admin's id. Its failure is a warning
    // and does not undo the save: saved then keeps the record _save returned.
    if (const std::optional<QString> path = pickedImagePath.peek(); path && !path->trimmed().isEmpty()) {
        std::optional<QString> uploadFailure;
        try {
            const BranchAdminsApiService adminsApi;
            const QString userId = saved->id;
            saved = co_await adminsApi.uploadBranchAdminProfileImage(*path, userId);
        } catch (...) {
            uploadFailure = tr("تم الحفظ لكن فشل رفع الصورة: %1").arg(displayMessage(std::current_exception()));
        }
        if (uploadFailure)
            co_await CommonPrompts::current().showDialog(
                CommonPrompts::DialogKind::warning, *uploadFailure, attention());
        if (!self)
            co_return;
    }
    // The list is reloaded before the route closes, so the screen behind the form has been
    // refreshed by then.
    if (BranchAdminsController *list = branchAdmins())
        co_await list->loadAll();
    if (!self)
        co_return;
    isSaving.set(false);
    Q_EMIT saveFinished();
    // Hands the saved admin to whoever opened the route.
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeRoute(_pageRoute, QVariant::fromValue(*saved));
    // The route is closed by now and the controller may go with it, so from here on the code uses
    // the local flag and the static tr, and no members.
    const QString done = created ? tr("تم إضافة مدير الفرع") : tr("تم حفظ التعديل");
    co_await CommonPrompts::current().showDialog(CommonPrompts::DialogKind::success, done, {});
}

} // namespace corvantile

#include "moc_add_branch_admin_controller.cpp"
