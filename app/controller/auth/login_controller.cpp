#include "controller/auth/login_controller.h"
#include "controller/show_alert.h"
#include "routes.h"

#include "controller/auth/auth_post_login.h"
#include "controller/auth/support_recovery.h"
#include "controller/prompts.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"

#include "platform/navigator.h"

#include <QPointer>

#include <exception>

namespace corvantile {

namespace {

QString errorText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &failure) {
        return failure.toString();
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return {};
    }
}

bool looksEnglishy(const QString &text)
{
    for (const QChar c : text) {
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return true;
    }
    return false;
}

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

LoginController::LoginController(QObject *parent)
    : platform::Controller(parent)
{ }

LoginController::~LoginController() = default;

QString LoginController::emailHint() const
{
    const AppLocalizations &l10n = appL10n();
    return isOrganizationAccount.peek()
        ? l10n.pick(QStringLiteral("ادخل البريد الالكتروني للمؤسسة"), QStringLiteral("ئیمەیڵی دامەزراوە داخل بکە"))
        : l10n.pick(QStringLiteral("ادخل معرف الموظف (مثل EMP123)"),
            QStringLiteral("ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)"));
}

QString LoginController::normalizeEmailTypo(const QString &text)
{
    QString email = text.trimmed();
    while (email.contains(QStringLiteral("@.")))
        email.replace(QStringLiteral("@."), QStringLiteral("@"));
    return email;
}

QString LoginController::sanitizeLoginError(const QString &text)
{
    const AppLocalizations &l10n = appL10n();
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return l10n.pick(QStringLiteral("تعذر الاتصال بالخادم. حاول مرة أخرى."),
            QStringLiteral("ناتوانرێت پەیوەندی بە سێرڤەرەوە بکرێت. دووبارە هەوڵ بدە."));
    if (!looksEnglishy(trimmed))
        return trimmed;
    const QString lower = trimmed.toLower();
    if (containsAny(lower, {"timeout", "timed out"}))
        return l10n.pick(QStringLiteral("انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت."),
            QStringLiteral("کاتی پەیوەندی بە سێرڤەر کۆتایی هات. دڵنیابە لە کارکردنی سێرڤەر یان پەیوەندی ئینتەرنێت."));
    if (containsAny(lower, {"socket", "connection", "failed host", "network", "dns"}))
        return l10n.pick(QStringLiteral("تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم."),
            QStringLiteral("ناتوانرێت پەیوەندی بکرێت. دڵنیابە لە ئینتەرنێت و ناونیشانی سێرڤەر."));
    if (containsAny(lower, {"unauthorized", "401"}))
        return l10n.pick(
            QStringLiteral("بيانات الدخول غير صحيحة."), QStringLiteral("زانیارییەکانی چوونەژوورەوە هەڵەیە."));
    return l10n.pick(QStringLiteral("تعذر تسجيل الدخول. تحقق من البيانات وحاول مرة أخرى."),
        QStringLiteral("چوونەژوورەوە سەرنەکەوت. زانیارییەکان بپشکنە و دووبارە هەوڵ بدە."));
}

QCoro::Task<> LoginController::_showMissingInput(QString message)
{
    co_await Prompts::current().showFeedback(
        Prompts::Feedback::notice, appL10n().pick(QStringLiteral("تنبيه"), QStringLiteral("ئاگادارکردنەوە")), message);
}

QCoro::Task<> LoginController::onLogin()
{
    if (isLoading.peek())
        co_return;
    const AppLocalizations &l10n = appL10n();
    // The password goes as typed: blanks are part of it.
    if (password.peek().isEmpty()) {
        co_await _showMissingInput(
            l10n.pick(QStringLiteral("يرجى إدخال كلمة المرور."), QStringLiteral("تکایە وشەی نهێنی داخل بکە.")));
        co_return;
    }
    const bool organization = isOrganizationAccount.peek();
    const QString id = organization ? normalizeEmailTypo(identifier.peek()) : identifier.peek().trimmed();
    if (id.isEmpty()) {
        co_await _showMissingInput(organization ? l10n.pick(QStringLiteral("يرجى إدخال البريد الإلكتروني للمؤسسة."),
                                       QStringLiteral("تکایە ئیمەیڵی دامەزراوە داخل بکە."))
                                                : l10n.pick(QStringLiteral("يرجى إدخال معرف الموظف (مثل EMP123)."),
                                                    QStringLiteral("تکایە ناسنامەی فەرمانبەر داخل بکە (وەک EMP123).")));
        co_return;
    }

    QPointer self(this);
    isLoading.set(true);
    std::exception_ptr failure;
    try {
        std::optional<QString> email;
        std::optional<QString> employeeNumber;
        (organization ? email : employeeNumber) = id;
        const AuthLoginResult result = co_await _auth.login(email, employeeNumber, password.peek());
        co_await TokenStorage::saveSession(result.accessToken, id, result.role);
        AuthPostLogin::claimBranchCacheForSignedInUser();
        AuthPostLogin::schedulePushSync();
        co_await AuthPostLogin::navigateToHomeForRole(result.role);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        isLoading.set(false);
        co_return;
    }

    const QString reason = sanitizeLoginError(withoutExceptionPrefix(errorText(failure)));
    const QString hint = isOrganizationAccount.peek()
        ? l10n.pick(
            QStringLiteral("تحقق من البريد الإلكتروني وكلمة المرور."), QStringLiteral("ئیمەیڵ و وشەی نهێنی بپشکنە."))
        : l10n.pick(QStringLiteral("تحقق من معرف الموظف وكلمة المرور."),
            QStringLiteral("ناسنامەی فەرمانبەر و وشەی نهێنی بپشکنە."));
    try {
        co_await Prompts::current().showFeedback(Prompts::Feedback::failure,
            l10n.pick(QStringLiteral("لم ينجح تسجيل الدخول"), QStringLiteral("چوونەژوورەوە سەرنەکەوت")),
            hint + QStringLiteral("\n\n") + reason);
    } catch (...) {
        // Thrown on from here it would be lost with the task; the card could not be shown, so say it this way.
        if (self)
            isLoading.set(false);
        showAlert(hint + QStringLiteral("\n\n") + reason);
        co_return;
    }
    if (self)
        isLoading.set(false);
}

QCoro::Task<> LoginController::onForgotPassword()
{
    co_await openSupportRecovery();
}

void LoginController::onCreateOrganizationAccount()
{
    if (auto *navigator = platform::Navigator::current())
        (void)navigator->push(routes::signupOrganization);
}

} // namespace corvantile
