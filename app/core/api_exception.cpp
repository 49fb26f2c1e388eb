/*
 * Stores each message twice, as UTF-8 for what() and as the QString for screens; a refused request
 * adds its status.
 */
#include "core/api_exception.h"

using namespace Qt::StringLiterals;

namespace corvantile {

ApiException::ApiException(const QString &message)
    : std::runtime_error(message.toStdString())
    , _message(message)
{ }

ApiStatusError::ApiStatusError(int status, const QString &message)
    : ApiException(message)
    , _status(status)
{ }

QString ApiException::toString() const
{
    return u"Exception: "_s + _message;
}

} // namespace corvantile
