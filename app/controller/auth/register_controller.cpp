/*
 * Carries an organisation sign-up from the official e-mail to the stored session. The steps
 * validate their fields, alert on the first problem and push the next route only when the checks
 * pass, all working on the values in _fields and the branch observables. Typing an e-mail restarts
 * a debounce timer that leads to a quiet availability check, and submitStep1VerifyEmail() asks
 * again before moving on. completeBranchSetup() gathers everything into one request. Coroutines
 * test a QPointer before touching the controller again after a wait, since it may be gone by then.
 */
#include "controller/auth/register_controller.h"
#include "routes.h"

#include "controller/auth/auth_post_login.h"
#include "controller/branches/branches_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "service_layer/signup_code_checker.h"
#include "utils/phone_validation.h"

#include "platform/detach.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr int kMinNameLength = 2;
constexpr int kMinCodeLength = 4;
constexpr int kMinPasswordLength = 6;

// Blanks at the ends don't count: " A " has one character left and is too short, "Al" passes.
bool tooShort(const QString &text)
{
    return text.trimmed().size() < kMinNameLength;
}

// A number of the picker's map, or none for anything else.
std::optional<double> numberOf(const QVariantMap &map, const QString &key)
{
    // A missing key gives an invalid QVariant and so no number; a text such as "12" isn't
    // converted either.
    const QVariant value = map.value(key);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

void pushRoute(const QString &route)
{
    if (auto *navigator = platform::Navigator::current())
        (void)navigator->push(route);
}

} // namespace

RegisterController::RegisterController(QObject *parent)
    : platform::Controller(parent)
    , _codeChecker(std::make_shared<SignupCodeChecker>())
    , _fields(new TextFields())
{
    // The address is copied into the coroutine's parameter when the timer fires, so later typing
    // can change _pendingEmailCheck without affecting a running check.
    connect(&_emailCheckDebounce, &platform::Timer::timeout, this,
        [this] { platform::detach(this, _runRegisterOrgEmailCheck(_pendingEmailCheck)); });
    connect(&_resendTimer, &platform::Timer::timeout, this, &RegisterController::_tickResend);
}

// Covers a controller destroyed without onClose(). Once onClose() has run, the queued deletion
// owns the fields and deleting them here would free them twice.
RegisterController::~RegisterController()
{
    if (!_fieldsHandedOver)
        delete _fields.data();
}

const QRegularExpression &RegisterController::emailPattern()
{
    // Local part: dot-separated runs without blanks, @, quotes and < > ( ) [ ] \ . , ; :, or a quoted string.
    // Domain: a bracketed IPv4 literal, or labels of letters, digits and hyphens ending in two letters or more.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(uR"((?:[^\s@"<>()\[\]\\.,;:]+(?:\.[^\s@"<>()\[\]\\.,;:]+)*)"
                                            uR"(|"[^"]+")@(?:\[[0-9]{1,3}(?:\.[0-9]{1,3}){3}\])"
                                            uR"(|(?:[A-Za-z0-9-]+\.)+[A-Za-z]{2,}))"_s));
    return pattern;
}

bool RegisterController::isValidEmail(const QString &text)
{
    const QString email = text.trimmed();
    return !email.isEmpty() && emailPattern().match(email).hasMatch();
}

QString RegisterController::_formatMmSs(int seconds)
{
    // Negative input shows as "00:00". Minutes don't roll over into hours: 3600 gives "60:00".
    const int whole = qMax(0, seconds);
    return u"%1:%2"_s.arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

double RegisterController::clampRadius(double radius)
{
    return std::clamp(radius, kMinRadiusMeters, kMaxRadiusMeters);
}

// The lower bound doubles as the slider's step, so changing it changes both. 123 / 5 = 24.6 rounds
// to 25 and gives 125; 2 rounds to 0 and is lifted to 5 by the clamp.
double RegisterController::roundedSliderRadius(double value)
{
    return clampRadius(std::round(value / kMinRadiusMeters) * kMinRadiusMeters);
}

QString RegisterController::step1PrimaryButtonLabel() const
{
    //: A text of the register screen.
    return tr("متابعة");
}

QString RegisterController::displayEmail() const
{
    const QString email = _fields->officialEmail.peek().trimmed();
    return email.isEmpty() ? u"—"_s : email;
}

// The "other" choice is replaced by the text the user typed for it; with nothing chosen the result
// is empty.
QString RegisterController::resolvedBusinessActivityForSignup() const
{
    QString key = selectedBusinessActivity.peek().value_or(QString()).trimmed();
    if (key == kOtherActivity)
        return _fields->otherBusinessActivity.peek().trimmed();
    return key;
}

bool RegisterController::toggleObscurePassword()
{
    obscurePassword.set(!obscurePassword.peek());
    return obscurePassword.peek();
}

bool RegisterController::toggleObscureConfirm()
{
    obscureConfirm.set(!obscureConfirm.peek());
    return obscureConfirm.peek();
}

void RegisterController::_snack(const QString &message) const
{
    showAlert(message);
}

void RegisterController::onInit()
{
    // The connection is kept so that onClose() can end exactly this one.
    _officialEmailListener = connect(&_fields->officialEmail, &platform::ObservableBase::changed, this,
        &RegisterController::_scheduleRegisterOrgEmailCheck);
}

void RegisterController::onClose()
{
    // Timers and listener stop before the fields are given up, so a late edit or tick starts no
    // new work on a closing controller.
    _emailCheckDebounce.stop();
    disconnect(_officialEmailListener);
    _resendTimer.stop();
    // The closing pages still show the fields: they go one turn of the event loop after the controller.
    if (_fields && !_fieldsHandedOver) {
        // Set before the deletion is queued, so the destructor leaves the fields to the event loop
        // and a second onClose() queues nothing.
        _fieldsHandedOver = true;
        QMetaObject::invokeMethod(_fields.data(), &QObject::deleteLater, Qt::QueuedConnection);
    }
}

void RegisterController::_scheduleRegisterOrgEmailCheck()
{
    _emailCheckDebounce.stop();
    // The old answer belonged to the previous text, so it is dropped at each change, before the
    // new text is even looked at.
    emailAvailable.set(std::nullopt);
    const QString email = _fields->officialEmail.peek().trimmed();
    if (!email.isEmpty() && isValidEmail(email)) {
        _pendingEmailCheck = email;
        // Each change restarts the wait, so only an address left untouched for 450 ms is sent to
        // the server.
        _emailCheckDebounce.startOnce(kEmailCheckDelay);
        return;
    }
    checkingEmail.set(false);
}

QCoro::Task<> RegisterController::_runRegisterOrgEmailCheck(QString email)
{
    QPointer self(this);
    checkingEmail.set(true);
    try {
        const bool available = co_await _authApi.isRegisterOrganizationEmailAvailable(email);
        if (!self)
            co_return;
        // The field may have changed during the request; an answer for an earlier address must not
        // be shown for the current one.
        if (_fields->officialEmail.peek().trimmed() == email)
            emailAvailable.set(available);
    } catch (...) {
        if (!self)
            co_return;
        // The live check stays quiet: no answer, no line.
        if (_fields->officialEmail.peek().trimmed() == email)
            emailAvailable.set(std::nullopt);
    }
    checkingEmail.set(false);
}

// Checks run in a fixed order and stop at the first failure, so the user sees one message at a
// time.
bool RegisterController::validateStep1()
{
    if (!isValidEmail(_fields->officialEmail.peek())) {
        _snack(tr("يرجى إدخال بريد إلكتروني صحيح"));
        return false;
    }
    // The password counts as typed, blanks included.
    if (_fields->password.peek().size() < kMinPasswordLength) {
        _snack(tr("كلمة المرور يجب أن تكون 6 أحرف على الأقل"));
        return false;
    }
    if (_fields->confirmPassword.peek() != _fields->password.peek()) {
        _snack(tr("كلمة المرور وتأكيدها غير متطابقتين"));
        return false;
    }
    // Only a known "taken" blocks. An empty optional doesn't equal false, so a missing answer
    // passes here and submitStep1VerifyEmail() settles it with its own request.
    if (emailAvailable.peek() == false) {
        _snack(tr("البريد الإلكتروني مستخدم مسبقاً"));
        return false;
    }
    return true;
}

QCoro::Task<> RegisterController::submitStep1VerifyEmail()
{
    if (_step1Running || !validateStep1())
        co_return;
    const QString taken = tr("البريد الإلكتروني مستخدم مسبقاً");
    const QString email = _fields->officialEmail.peek().trimmed();
    QPointer self(this);
    // Set before the first wait, so a second press returns at the guard above. It is a separate
    // flag because checkingEmail is also driven by the live check.
    _step1Running = true;
    checkingEmail.set(true);
    bool available = false;
    QString failure;
    try {
        available = co_await _authApi.isRegisterOrganizationEmailAvailable(email);
    } catch (...) {
        // The text is carried out of the handler so that self is tested before an alert is shown.
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    // Cleared before the results are examined, so a failure or a taken address leaves the step
    // ready for another try.
    _step1Running = false;
    checkingEmail.set(false);
    if (!failure.isEmpty()) {
        _snack(failure);
        co_return;
    }
    emailAvailable.set(available);
    if (!available) {
        _snack(taken);
        co_return;
    }
    pushRoute(routes::signupManagerInfo);
}

QCoro::Task<> RegisterController::verifyOtpAndContinue()
{
    const QString code = _fields->otp.peek().trimmed();
    if (code.size() < kMinCodeLength) {
        _snack(tr("يرجى إدخال رمز التحقق"));
        co_return;
    }
    QPointer self(this);
    // This copy keeps the checker alive through the wait, even if setCodeChecker() swaps it or the
    // controller is destroyed.
    const std::shared_ptr<SignupCodeChecker> checker = _codeChecker;
    QString failure;
    try {
        co_await checker->checkCode(_fields->officialEmail.peek().trimmed(), code);
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        _snack(failure);
        co_return;
    }
    if (auto *navigator = platform::Navigator::current())
        (void)navigator->replace(routes::signupManagerInfo);
}

QCoro::Task<> RegisterController::resendOtp()
{
    // Ignored while the countdown runs. The countdown starts only after a successful send, so a
    // failed one can be repeated at once.
    if (resendSecondsLeft.peek() >= 1)
        co_return;
    QPointer self(this);
    const std::shared_ptr<SignupCodeChecker> checker = _codeChecker;
    QString failure;
    try {
        co_await checker->sendCode(_fields->officialEmail.peek().trimmed());
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        _snack(failure);
        co_return;
    }
    startResendCooldown();
    //: A notice's title of the register screen.
    showAlert(tr("تم"), tr("تم طلب إعادة إرسال الرمز"));
}

void RegisterController::startResendCooldown()
{
    // Stopping first makes a repeated call begin again from the full 59 seconds.
    _resendTimer.stop();
    resendSecondsLeft.set(kResendSeconds);
    _resendTimer.start(std::chrono::seconds(1));
}

// One tick a second: 59 becomes 58 and so on down to 1, and the tick at 1 sets 0 and stops the
// timer, which allows resendOtp() again.
void RegisterController::_tickResend()
{
    const int left = resendSecondsLeft.peek();
    if (left > 1) {
        resendSecondsLeft.set(left - 1);
        return;
    }
    resendSecondsLeft.set(0);
    _resendTimer.stop();
}

void RegisterController::setCodeChecker(std::shared_ptr<SignupCodeChecker> checker)
{
    // Null is ignored, so _codeChecker keeps the constructor's or the last given checker and the
    // code methods can use it untested.
    if (checker)
        _codeChecker = std::move(checker);
}

bool RegisterController::validateManagerInfo()
{
    if (tooShort(_fields->managerFullName.peek())) {
        _snack(tr("يرجى إدخال الاسم الكامل"));
        return false;
    }
    // A value here is the problem's text; an empty result means the number is accepted.
    if (const auto phoneProblem = validatePhoneRequired(_fields->managerPhone.peek().trimmed())) {
        _snack(*phoneProblem);
        return false;
    }
    if (tooShort(_fields->managerJobTitle.peek())) {
        _snack(tr("يرجى إدخال المسمى الوظيفي"));
        return false;
    }
    return true;
}

void RegisterController::goToCompanyInfo()
{
    if (validateManagerInfo())
        pushRoute(routes::signupCompanyInfo);
}

bool RegisterController::validateCompanyInfo()
{
    if (tooShort(_fields->companyName.peek())) {
        _snack(tr("يرجى إدخال اسم الشركة"));
        return false;
    }
    const QString key = selectedBusinessActivity.peek().value_or(QString());
    if (key.isEmpty()) {
        _snack(tr("يرجى اختيار نوع النشاط التجاري"));
        return false;
    }
    // The free text is required only with the "other" choice, since
    // resolvedBusinessActivityForSignup() then sends it in place of the key.
    if (key == kOtherActivity && tooShort(_fields->otherBusinessActivity.peek())) {
        _snack(tr("يرجى كتابة نوع النشاط التجاري"));
        return false;
    }
    return true;
}

void RegisterController::goToLocationStep()
{
    if (validateCompanyInfo())
        pushRoute(routes::signupLocation);
}

bool RegisterController::validateBranchStep()
{
    if (tooShort(_fields->branchName.peek())) {
        _snack(tr("يرجى إدخال اسم الفرع"));
        return false;
    }
    // completeBranchSetup() dereferences both coordinates without a test of its own and relies on
    // this check.
    if (!branchLatitude.peek() || !branchLongitude.peek()) {
        _snack(tr("يرجى تحديد موقع الفرع على الخريطة"));
        return false;
    }
    return true;
}

QCoro::Task<> RegisterController::openBranchMapPicker()
{
    BranchMapPickerRequest request;
    // The picker gets the current choice, so reopening it can continue from there; without an
    // earlier choice the coordinates are empty and the radius is 100.
    request.initialLatitude = branchLatitude.peek();
    request.initialLongitude = branchLongitude.peek();
    request.initialRadiusMeters = branchRadiusMeters.peek();
    QPointer self(this);
    const QVariant result = co_await BranchesPrompts::current().openBranchMapPicker(request);
    if (self)
        applyMapPickerResult(result);
}

void RegisterController::applyMapPickerResult(const QVariant &result)
{
    if (result.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap map = result.toMap();
    const auto latitude = numberOf(map, u"latitude"_s);
    const auto longitude = numberOf(map, u"longitude"_s);
    // Position is taken as a pair: a latitude without a usable longitude changes neither, so the
    // branch never mixes two places.
    if (latitude && longitude && std::isfinite(*latitude) && std::isfinite(*longitude)) {
        branchLatitude.set(latitude);
        branchLongitude.set(longitude);
    }
    // Radius is independent of the position. 900 is stored as 500; NaN is turned away first
    // because it compares false with both bounds and would pass the clamp unchanged.
    if (const auto radius = numberOf(map, u"radius"_s); radius && std::isfinite(*radius))
        branchRadiusMeters.set(clampRadius(*radius));
    const QVariant address = map.value(u"address"_s);
    if (address.typeId() == QMetaType::QString && !address.toString().isEmpty())
        branchAddress.set(address.toString());
}

QCoro::Task<> RegisterController::completeBranchSetup()
{
    // A passed validation guarantees the coordinates read below, and isSubmitting keeps a second
    // press from registering twice.
    if (!validateBranchStep() || isSubmitting.peek())
        co_return;
    // The lowered address goes into both the request and the stored session, so the two agree.
    const QString email = _fields->officialEmail.peek().trimmed().toLower();
    AuthApiService::OrganizationRegistration registration;
    registration.email = email;
    // Sent as typed, untrimmed, matching how validateStep1() counted and compared it.
    registration.password = _fields->password.peek();
    registration.managerFullName = _fields->managerFullName.peek().trimmed();
    registration.managerPhone = _fields->managerPhone.peek().trimmed();
    registration.managerJobTitle = _fields->managerJobTitle.peek().trimmed();
    registration.companyName = _fields->companyName.peek().trimmed();
    registration.businessActivity = resolvedBusinessActivityForSignup();
    registration.branchName = _fields->branchName.peek().trimmed();
    registration.branchLatitude = *branchLatitude.peek();
    registration.branchLongitude = *branchLongitude.peek();
    registration.branchRadiusMeters = branchRadiusMeters.peek();
    if (const QString address = branchAddress.peek().trimmed(); !address.isEmpty())
        registration.branchAddress = address;

    // Copied out because the registration is moved into the request, while the name is still
    // needed afterwards.
    const QString companyName = registration.companyName;
    QPointer self(this);
    isSubmitting.set(true);
    QString failure;
    try {
        const AuthLoginResult result = co_await _authApi.registerOrganization(std::move(registration));
        // From here to the self test only locals and static members are used, so the session is
        // stored and the success page opened even if the controller goes away meanwhile.
        co_await TokenStorage::saveSession(result.accessToken, email, result.role);
        AuthPostLogin::schedulePushSync();
        platform::KeyValueStore &store = platform::KeyValueStore::defaultBox();
        store.putString(kCompanyNameKey, companyName);
        // The new organisation starts with the branch tutorial still to do and without branch data
        // left in the store from before.
        store.putBool(kBranchesTutorialDoneKey, false);
        store.remove(kBranchesDataKey);
        if (auto *navigator = platform::Navigator::current())
            (void)navigator->replaceAll(routes::signupSuccess);
    } catch (...) {
        failure = displayMessage(std::current_exception());
    }
    if (!self)
        co_return;
    // Cleared after success and failure alike; after a failure the values are still in the fields
    // for another attempt.
    isSubmitting.set(false);
    if (!failure.isEmpty())
        _snack(failure);
}

} // namespace corvantile

#include "moc_register_controller.cpp"
