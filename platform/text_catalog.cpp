#include "platform/text_catalog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

struct Installed
{
    std::unique_ptr<QTranslator> translator;
    // The source texts are Arabic, like the environment's first locale.
    QLocale::Language language = QLocale::Arabic;
};

Installed &installed()
{
    static Installed state;
    return state;
}

QString catalogFor(QLocale::Language language)
{
    const QDir folder(u":/i18n"_s);
    const QStringList found
        = folder.entryList({u"*_"_s + QLocale::languageToCode(language) + u".qm"_s}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : folder.filePath(found.first());
}

} // namespace

bool followInterfaceLanguage(const QLocale &locale)
{
    Installed &state = installed();
    if (state.language == locale.language())
        return true;
    if (state.translator)
        QCoreApplication::removeTranslator(state.translator.get());
    state.translator.reset();
    state.language = locale.language();
    const QString catalog = catalogFor(locale.language());
    if (catalog.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(catalog)) {
        qWarning() << "followInterfaceLanguage: the catalog" << catalog << "could not be read";
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    state.translator = std::move(translator);
    return true;
}

QLocale::Language textLanguage()
{
    return installed().language;
}

} // namespace platform
