#include "controller/auth/login_controller.h"
#include "controller/show_alert.h"
#include "routes.h"

#include "controller/auth/auth_post_login.h"
#include "controller/auth/auth_prompts.h"
#include "controller/auth/support_recovery.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"

#include "platform/navigator.h"

#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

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
        ? l10n.pick(u"ادخل البريد الالكتروني للمؤسسة"_s, u"ئیمەیڵی دامەزراوە داخل بکە"_s)
        : l10n.pick(u"ادخل معرف الموظف (مثل EMP123)"_s, u"ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)"_s);
}

QString LoginController::normalizeEmailTypo(const QString &text)
{
    QString email = text.trimmed();
    while (email.contains(u"@."_s))
        email.replace(u"@."_s, u"@"_s);
    return email;
}

QString LoginController::sanitizeLoginError(const QString &text)
{
    const AppLocalizations &l10n = appL10n();
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return l10n.pick(
            u"تعذر الاتصال بالخادم. حاول مرة أخرى."_s, u"ناتوانرێت پەیوەندی بە سێرڤەرەوە بکرێت. دووبارە هەوڵ بدە."_s);
    if (!looksEnglishy(trimmed))
        return trimmed;
    const QString lower = trimmed.toLower();
    if (containsAny(lower, {"timeout", "timed out"}))
        return l10n.pick(u"انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت."_s,
            u"کاتی پەیوەندی بە سێرڤەر کۆتایی هات. دڵنیابە لە کارکردنی سێرڤەر یان پەیوەندی ئینتەرنێت."_s);
    if (containsAny(lower, {"socket", "connection", "failed host", "network", "dns"}))
        return l10n.pick(u"تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم."_s,
            u"ناتوانرێت پەیوەندی بکرێت. دڵنیابە لە ئینتەرنێت و ناونیشانی سێرڤەر."_s);
    if (containsAny(lower, {"unauthorized", "401"}))
        return l10n.pick(u"بيانات الدخول غير صحيحة."_s, u"زانیارییەکانی چوونەژوورەوە هەڵەیە."_s);
    return l10n.pick(u"تعذر تسجيل الدخول. تحقق من البيانات وحاول مرة أخرى."_s,
        u"چوونەژوورەوە سەرنەکەوت. زانیارییەکان بپشکنە و دووبارە هەوڵ بدە."_s);
}

QCoro::Task<> LoginController::_showMissingInput(QString message)
{
    co_await AuthPrompts::current().showFeedback(
        AuthPrompts::Feedback::notice, appL10n().pick(u"تنبيه"_s, u"ئاگادارکردنەوە"_s), message);
}

QCoro::Task<> LoginController::onLogin()
{
    if (isLoading.peek())
        co_return;
    const AppLocalizations &l10n = appL10n();
    // The password goes as typed: blanks are part of it.
    if (password.peek().isEmpty()) {
        co_await _showMissingInput(l10n.pick(u"يرجى إدخال كلمة المرور."_s, u"تکایە وشەی نهێنی داخل بکە."_s));
        co_return;
    }
    const bool organization = isOrganizationAccount.peek();
    const QString id = organization ? normalizeEmailTypo(identifier.peek()) : identifier.peek().trimmed();
    if (id.isEmpty()) {
        const QString missing = organization
            ? l10n.pick(u"يرجى إدخال البريد الإلكتروني للمؤسسة."_s, u"تکایە ئیمەیڵی دامەزراوە داخل بکە."_s)
            : l10n.pick(
                u"يرجى إدخال معرف الموظف (مثل EMP123)."_s, u"تکایە ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)."_s);
        co_await _showMissingInput(missing);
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
        ? l10n.pick(u"تحقق من البريد الإلكتروني وكلمة المرور."_s, u"ئیمەیڵ و وشەی نهێنی بپشکنە."_s)
        : l10n.pick(u"تحقق من معرف الموظف وكلمة المرور."_s, u"ناسنامەی فەرمانبەر و وشەی نهێنی بپشکنە."_s);
    try {
        co_await AuthPrompts::current().showFeedback(AuthPrompts::Feedback::failure,
            l10n.pick(u"لم ينجح تسجيل الدخول"_s, u"چوونەژوورەوە سەرنەکەوت"_s), hint + u"\n\n"_s + reason);
    } catch (...) {
        // Thrown on from here it would be lost with the task; the card could not be shown, so say it this way.
        if (self)
            isLoading.set(false);
        showAlert(hint + u"\n\n"_s + reason);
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
