/*
 * Holds what views are built against and signals them after the new values are stored, so a
 * rebuild reads the new state.
 */
#include "platform/view_environment.h"

#include "platform/text_catalog.h"
#include "platform/view.h"

namespace platform {

ViewEnvironment &ViewEnvironment::instance()
{
    static auto *environment = new ViewEnvironment();
    return *environment;
}

ViewEnvironment::ViewEnvironment() = default;

void ViewEnvironment::setLocale(const QLocale &locale)
{
    // Runs before the comparison, so it happens for an unchanged locale too.
    followInterfaceLanguage(locale);
    if (locale == _locale)
        return;
    _locale = locale;
    Q_EMIT localeChanged();
}

QCoro::Task<> ViewEnvironment::switchLocale(QLocale locale)
{
    setLocale(locale);
    View::flushPendingRebuilds();
    co_return;
}

void ViewEnvironment::setWindowSize(QSize size)
{
    // A size with no area, such as 0 by 600, keeps the last scale.
    if (size == _windowSize || size.isEmpty())
        return;
    _windowSize = size;
    _scale = DesignScale(size);
    Q_EMIT scaleChanged();
}

} // namespace platform

#include "moc_view_environment.cpp"
