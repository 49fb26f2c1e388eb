#include "service_layer/signup_code_checker.h"

#include "core/api_exception.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

namespace corvantile {

SignupCodeChecker::~SignupCodeChecker() = default;

QString SignupCodeChecker::unavailableMessage()
{
    return appL10n().pick(u"التحقق من البريد برمز غير متاح حالياً: الخادم لا يدعم إرسال الرموز"_s,
        u"پشتڕاستکردنەوەی ئیمەیڵ بە کۆد ئێستا بەردەست نییە: سێرڤەر ناردنی کۆد پشتگیری ناکات"_s);
}

QCoro::Task<> SignupCodeChecker::sendCode(QString email)
{
    Q_UNUSED(email)
    throw ApiException(unavailableMessage());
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
