#include "core/api_exception.h"

namespace corvantile {

ApiException::ApiException(const QString &message)
    : std::runtime_error(message.toStdString())
    , _message(message)
{ }

QString ApiException::toString() const
{
    return QStringLiteral("Exception: ") + _message;
}

} // namespace corvantile
