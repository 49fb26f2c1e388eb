/*
 * Default checker that refuses both operations with the same translated message; a subclass
 * overrides them to do real work.
 */
#include "service_layer/signup_code_checker.h"

#include "core/api_exception.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

SignupCodeChecker::~SignupCodeChecker() = default;

QString SignupCodeChecker::unavailableMessage()
{
    return QCoreApplication::translate(
        "SignupCodeChecker", "التحقق من البريد برمز غير متاح حالياً: الخادم لا يدعم إرسال الرموز");
}

QCoro::Task<> SignupCodeChecker::sendCode(QString email)
{
    Q_UNUSED(email)
    throw ApiException(unavailableMessage());
    // Never reached, but it makes the function a coroutine, so the exception is thrown where the
    // task is awaited, not at the call.
    co_return;
}

QCoro::Task<> SignupCodeChecker::checkCode(QString email, QString code)
{
    Q_UNUSED(email)
    Q_UNUSED(code)
    throw ApiException(unavailableMessage());
    co_return;
}

} // namespace corvantile
