#include "l10n/app_localizations.h"

#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_ckb.h"

#include <stdexcept>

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
    static const AppLocalizationsAr arabic;
    static const AppLocalizationsCkb kurdish;
    switch (locale.language()) {
    case QLocale::Arabic:
        return arabic;
    case QLocale::CentralKurdish:
        return kurdish;
    default:
        break;
    }
    throw std::invalid_argument(QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                                               "This is likely a fault in the generated localisation code; please "
                                               "report it with a small program that reproduces it.")
                                    .arg(locale.name())
                                    .toStdString());
}

} // namespace corvantile
