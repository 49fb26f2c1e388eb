#pragma once

#include <QString>

#include <exception>

namespace corvantile {

// Text of a failure as screens show it: the service's message (or what() of another error), with its first
// "Exception: " removed.
QString withoutExceptionPrefix(QString text);
QString displayMessage(const std::exception &error);
QString displayMessage(const std::exception_ptr &failure);

} // namespace corvantile
