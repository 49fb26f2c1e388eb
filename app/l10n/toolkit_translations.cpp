/*
 * Loads Qt's Arabic catalogue and installs it once for the application.
 */
#include "l10n/toolkit_translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace corvantile {

bool installToolkitArabicTexts()
{
    // Set only after a successful installation, so a failed call can be repeated.
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    // The application object owns the translator, which must outlive this call to keep supplying
    // texts.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(u"qtbase_ar"_s, directory)) {
        qWarning() << "installToolkitArabicTexts: no qtbase_ar in" << directory;
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace corvantile
