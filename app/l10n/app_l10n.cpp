/*
 * Holds a pointer to the interface language, which another object owns and must publish before
 * appLocale() is called and withdraw before it dies.
 */
#include "l10n/app_l10n.h"

#include "platform/text_catalog.h"

#include <stdexcept>

namespace corvantile {

namespace {

const platform::Observable<QLocale> *published = nullptr;

} // namespace

const platform::Observable<QLocale> &appLocale()
{
    if (!published)
        throw std::logic_error("LocaleController not found: register it before the first view is built");
    return *published;
}

void publishAppLocale(const platform::Observable<QLocale> *locale)
{
    published = locale;
}

void withdrawAppLocale(const platform::Observable<QLocale> *locale)
{
    // Withdrawing a pointer that has since been replaced does nothing, so an old owner that ends
    // late cannot remove its successor's.
    if (published == locale)
        published = nullptr;
}

bool interfaceIsKurdish()
{
    return platform::textLanguage() == QLocale::CentralKurdish;
}

} // namespace corvantile
