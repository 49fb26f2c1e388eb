#pragma once

#include "service_layer/auth_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"
#include "platform/timer.h"

#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

using namespace Qt::StringLiterals;

class SignupCodeChecker;

// The organisation sign-up wizard, shared by its pages: every value they collect, the check of each step, the live
// availability check of the official e-mail, and the one registration request at the end.
class RegisterController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterController)

public:
    static constexpr std::chrono::milliseconds kEmailCheckDelay {450};
    static constexpr int kResendSeconds = 59;
    static constexpr double kDefaultRadiusMeters = 100;
    static constexpr double kMinRadiusMeters = 5;
    static constexpr double kMaxRadiusMeters = 500;
    static inline const QString kOtherActivity = u"أخرى"_s;
    static inline const QString kCompanyNameKey = u"company_name"_s;
    static inline const QString kBranchesTutorialDoneKey = u"branches_tutorial_done"_s;
    static inline const QString kBranchesDataKey = u"branches_data"_s;

    explicit RegisterController(QObject *parent = nullptr);
    ~RegisterController() override;

    // The ten text fields. They outlive the controller by one turn of the event loop, since the closing pages
    // still show them.
    [[nodiscard]] platform::Observable<QString> &officialEmailController() { return _fields->officialEmail; }
    [[nodiscard]] platform::Observable<QString> &passwordController() { return _fields->password; }
    [[nodiscard]] platform::Observable<QString> &confirmPasswordController() { return _fields->confirmPassword; }
    [[nodiscard]] platform::Observable<QString> &otpController() { return _fields->otp; }
    [[nodiscard]] platform::Observable<QString> &managerFullNameController() { return _fields->managerFullName; }
    [[nodiscard]] platform::Observable<QString> &managerPhoneController() { return _fields->managerPhone; }
    [[nodiscard]] platform::Observable<QString> &managerJobTitleController() { return _fields->managerJobTitle; }
    [[nodiscard]] platform::Observable<QString> &companyNameController() { return _fields->companyName; }
    [[nodiscard]] platform::Observable<QString> &otherBusinessActivityController()
    {
        return _fields->otherBusinessActivity;
    }
    [[nodiscard]] platform::Observable<QString> &branchNameController() { return _fields->branchName; }

    platform::Observable<std::optional<QString>> selectedBusinessActivity;
    platform::Observable<std::optional<double>> branchLatitude;
    platform::Observable<std::optional<double>> branchLongitude;
    platform::Observable<double> branchRadiusMeters {kDefaultRadiusMeters};
    platform::Observable<QString> branchAddress;
    platform::Observable<bool> obscurePassword {true};
    platform::Observable<bool> obscureConfirm {true};
    platform::Observable<int> resendSecondsLeft {0};
    platform::Observable<bool> isSubmitting {false};
    // The answer for the e-mail now in the field: true free, false taken, none no answer.
    platform::Observable<std::optional<bool>> emailAvailable;
    platform::Observable<bool> checkingEmail {false};

    // The whole trimmed text is a local part, "@" and a domain (labels with a last one of two letters or more, or a
    // bracketed IPv4 literal).
    [[nodiscard]] static const QRegularExpression &emailPattern();
    [[nodiscard]] static bool isValidEmail(const QString &text);
    // Whole minutes and seconds, two digits each: 75 gives "01:15".
    [[nodiscard]] static QString _formatMmSs(int seconds);
    // A picked radius kept within the geofence range.
    [[nodiscard]] static double clampRadius(double radius);
    // A radius slider's value as stored: the nearest multiple of 5 within the range.
    [[nodiscard]] static double roundedSliderRadius(double value);

    [[nodiscard]] QString step1PrimaryButtonLabel() const;
    [[nodiscard]] QString displayEmail() const;
    [[nodiscard]] QString resendCountdownFormatted() const { return _formatMmSs(resendSecondsLeft.peek()); }
    [[nodiscard]] QString resolvedBusinessActivityForSignup() const;

    bool toggleObscurePassword();
    bool toggleObscureConfirm();

    bool validateStep1();
    // Ignored while its own availability request runs, so that two quick presses open the manager step once.
    QCoro::Task<> submitStep1VerifyEmail();
    QCoro::Task<> verifyOtpAndContinue();
    QCoro::Task<> resendOtp();
    void startResendCooldown();

    bool validateManagerInfo();
    void goToCompanyInfo();
    bool validateCompanyInfo();
    void goToLocationStep();
    bool validateBranchStep();

    // Lets the user choose the branch position and radius on the map, then takes what the picker closed with.
    QCoro::Task<> openBranchMapPicker();
    // Takes a map picker's result: numbers for position and radius, a non-empty address; anything else is kept.
    void applyMapPickerResult(const QVariant &result);
    QCoro::Task<> completeBranchSetup();

    // Where the e-mail code is checked and sent; by default every code is refused (see SignupCodeChecker).
    void setCodeChecker(std::shared_ptr<SignupCodeChecker> checker);

protected:
    void onInit() override;
    void onClose() override;

private:
    struct TextFields final : public QObject
    {
        platform::Observable<QString> officialEmail;
        platform::Observable<QString> password;
        platform::Observable<QString> confirmPassword;
        platform::Observable<QString> otp;
        platform::Observable<QString> managerFullName;
        platform::Observable<QString> managerPhone;
        platform::Observable<QString> managerJobTitle;
        platform::Observable<QString> companyName;
        platform::Observable<QString> otherBusinessActivity;
        platform::Observable<QString> branchName;
    };

    void _snack(const QString &message) const;
    void _scheduleRegisterOrgEmailCheck();
    QCoro::Task<> _runRegisterOrgEmailCheck(QString email);
    void _tickResend();

    AuthApiService _authApi;
    std::shared_ptr<SignupCodeChecker> _codeChecker;
    QPointer<TextFields> _fields;
    bool _fieldsHandedOver = false;
    platform::Timer _emailCheckDebounce {this};
    QString _pendingEmailCheck;
    platform::Timer _resendTimer {this};
    bool _step1Running = false;
    QMetaObject::Connection _officialEmailListener;
};

} // namespace corvantile
