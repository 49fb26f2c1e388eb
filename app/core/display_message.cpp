/*
 * Turns a caught failure into screen text. The pointer overload rethrows to recover the
 * exception's type, and both overloads end in the same prefix removal.
 */
#include "core/display_message.h"

#include "core/api_exception.h"

using namespace Qt::StringLiterals;

namespace corvantile {

QString withoutExceptionPrefix(QString text)
{
    static const QString prefix = u"Exception: "_s;
    // Matches at any position: "Save: Exception: no" becomes "Save: no".
    if (const qsizetype at = text.indexOf(prefix); at >= 0)
        text.remove(at, prefix.size());
    return text;
}

QString displayMessage(const std::exception &error)
{
    if (const auto *api = dynamic_cast<const ApiException *>(&error))
        return withoutExceptionPrefix(api->message());
    return withoutExceptionPrefix(QString::fromUtf8(error.what()));
}

QString displayMessage(const std::exception_ptr &failure)
{
    // failure must not be null, as std::rethrow_exception requires.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return displayMessage(error);
    } catch (...) {
        return {};
    }
}

} // namespace corvantile
