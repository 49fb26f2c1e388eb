/*
 * Chooses between the Arabic and Kurdish text objects, by locale for the whole interface or by the
 * object's own class for a single pair of texts.
 */
#include "l10n/app_localizations.h"

#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_ckb.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

bool AppLocalizations::isCkb() const
{
    return dynamic_cast<const AppLocalizationsCkb *>(this) != nullptr;
}

QString AppLocalizations::pick(const QString &arabic, const QString &kurdish) const
{
    return isCkb() ? kurdish : arabic;
}

const AppLocalizations &lookupAppLocalizations(const QLocale &locale)
{
    // Built on the first call and shared by later ones, so callers may keep the reference.
    static const AppLocalizationsAr arabic;
    static const AppLocalizationsCkb kurdish;
    // Only the language counts: ar_IQ and ar_EG both give the Arabic object. There is no fallback
    // language, so a new one needs its own case here.
    switch (locale.language()) {
    case QLocale::Arabic:
        return arabic;
    case QLocale::CentralKurdish:
        return kurdish;
    default:
        break;
    }
    throw std::invalid_argument(u"AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                                u"This is likely a fault in the generated localisation code; please "
                                u"report it with a small program that reproduces it."_s.arg(locale.name())
                                    .toStdString());
}

} // namespace corvantile
