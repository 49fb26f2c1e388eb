/*
 * Turns an exception that ended a detached task into one warning, rethrowing it to get at its
 * text.
 */
#include "platform/detach.h"

#include <QLoggingCategory>

#include <stdexcept>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcDetach, "corvantile.detach")

} // namespace

void logDetachedFailure(const QObject *context, const std::exception_ptr &failure)
{
    // The context is also null when the object was destroyed while its task ran.
    const char *owner = context ? context->metaObject()->className() : "no object";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        qCWarning(lcDetach) << "a detached task of" << owner << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcDetach) << "a detached task of" << owner << "failed";
    }
}

} // namespace platform
