/*
 * Runs the sign-in form: checks the input, logs in, stores the session and opens the home of the
 * role, or shows why that failed. The steps after the check share one try block, so a failure in
 * any of them, navigation included, leads to the same feedback card. Error texts pass through
 * loginFailureReason(), which replaces technical English with a message in the interface's
 * language. Once set, isLoading blocks a second submit until the attempt and its card are done.
 */
#include "controller/auth/login_controller.h"
#include "controller/show_alert.h"
#include "routes.h"

#include "controller/auth/auth_post_login.h"
#include "controller/auth/auth_prompts.h"
#include "controller/auth/support_recovery.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/ended_session.h"
#include "core/token_storage.h"

#include "platform/navigator.h"

#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QString errorText(const std::exception_ptr &error)
{
    // Rethrowing is how the type behind an exception_ptr can be examined. Something that is
    // neither an ApiException nor a std::exception gives empty text.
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
    // One Latin letter is enough, so an Arabic message that contains a word such as API counts as
    // English too.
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

void LoginController::onInit()
{
    const std::optional<QString> ended = EndedSession::take();
    if (!ended)
        return;
    sessionEnded.set(true);
    identifier.set(*ended);
    // An @ selects the organisation form; an identifier such as EMP123 selects the employee form.
    isOrganizationAccount.set(ended->contains(QLatin1Char('@')));
}

QString LoginController::loginFailureReason(const std::exception_ptr &failure)
{
    // Only statuses 400 and 401 return from here. Other statuses and other exceptions fall through
    // to the handling by text below.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiStatusError &refusal) {
        // A wrong identifier or password: said in the interface's language, not in the server's.
        if (refusal.status() == 400 || refusal.status() == 401)
            return tr("بيانات الدخول غير صحيحة.");
    } catch (...) { }
    return sanitizeLoginError(withoutExceptionPrefix(errorText(failure)));
}

QString LoginController::emailHint() const
{
    return isOrganizationAccount.peek() ? tr("ادخل البريد الالكتروني للمؤسسة") : tr("ادخل معرف الموظف (مثل EMP123)");
}

QString LoginController::normalizeEmailTypo(const QString &text)
{
    QString email = text.trimmed();
    // One pass can leave a new pair: "a@..b" becomes "a@.b" and only then "a@b". Each pass
    // shortens the text, so the loop ends.
    while (email.contains(u"@."_s))
        email.replace(u"@."_s, u"@"_s);
    return email;
}

QString LoginController::sanitizeLoginError(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return tr("تعذر الاتصال بالخادم. حاول مرة أخرى.");
    if (!looksEnglishy(trimmed))
        return trimmed;
    // The order of the checks decides: "Connection timed out" matches both the timeout and the
    // connection words, and the timeout message wins. The word lists are lower case, hence the
    // lowered copy.
    const QString lower = trimmed.toLower();
    if (containsAny(lower, {"timeout", "timed out"}))
        return tr("انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت.");
    if (containsAny(lower, {"socket", "connection", "failed host", "network", "dns"}))
        return tr("تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم.");
    if (containsAny(lower, {"unauthorized", "401"}))
        return tr("بيانات الدخول غير صحيحة.");
    return tr("تعذر تسجيل الدخول. تحقق من البيانات وحاول مرة أخرى.");
}

QCoro::Task<> LoginController::_showMissingInput(QString message)
{
    //: A text of the login screen.
    co_await AuthPrompts::current().showFeedback(AuthPrompts::Feedback::notice, tr("تنبيه"), message);
}

QCoro::Task<> LoginController::onLogin()
{
    if (isLoading.peek())
        co_return;
    // The password goes as typed: blanks are part of it.
    if (password.peek().isEmpty()) {
        co_await _showMissingInput(tr("يرجى إدخال كلمة المرور."));
        co_return;
    }
    const bool organization = isOrganizationAccount.peek();
    const QString id = organization ? normalizeEmailTypo(identifier.peek()) : identifier.peek().trimmed();
    if (id.isEmpty()) {
        const QString missing
            = organization ? tr("يرجى إدخال البريد الإلكتروني للمؤسسة.") : tr("يرجى إدخال معرف الموظف (مثل EMP123).");
        co_await _showMissingInput(missing);
        co_return;
    }

    QPointer self(this);
    // Set only after the input checks, so the early returns above have no flag to undo.
    isLoading.set(true);
    // C++ does not allow co_await inside a catch handler, so the exception is kept and the card is
    // awaited after the block.
    std::exception_ptr failure;
    try {
        // The conditional below picks one of these two variables to assign, so exactly one is
        // filled and the other stays nullopt.
        std::optional<QString> email;
        std::optional<QString> employeeNumber;
        (organization ? email : employeeNumber) = id;
        const AuthLoginResult result = co_await _auth.login(email, employeeNumber, password.peek());
        // The order matters: claiming the cache reads the stored user id, and the navigation reads
        // the cache that the claim may just have emptied.
        co_await TokenStorage::saveSession(result.accessToken, id, result.role);
        AuthPostLogin::claimBranchCacheForSignedInUser();
        AuthPostLogin::schedulePushSync();
        co_await AuthPostLogin::navigateToHomeForRole(result.role);
    } catch (...) {
        failure = std::current_exception();
    }
    // The navigation replaces the stack, so the login page and this controller may be gone by now.
    if (!self)
        co_return;
    if (!failure) {
        isLoading.set(false);
        co_return;
    }

    const QString reason = loginFailureReason(failure);
    const QString hint = isOrganizationAccount.peek() ? tr("تحقق من البريد الإلكتروني وكلمة المرور.")
                                                      : tr("تحقق من معرف الموظف وكلمة المرور.");
    try {
        // isLoading stays set while the card is open, so the form cannot be submitted behind it.
        co_await AuthPrompts::current().showFeedback(
            AuthPrompts::Feedback::failure, tr("لم ينجح تسجيل الدخول"), hint + u"\n\n"_s + reason);
    } catch (...) {
        // Thrown on from here it would be lost with the task; the card could not be shown, so say it this way.
        if (self)
            isLoading.set(false);
        // Uses only texts held by the coroutine itself, so the reason is still shown when the
        // controller is gone.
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

#include "moc_login_controller.cpp"
