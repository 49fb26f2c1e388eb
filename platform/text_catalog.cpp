#include "platform/text_catalog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTranslator>

#include <atomic>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QString catalogFor(QLocale::Language language)
{
    const QDir folder(u":/i18n"_s);
    const QStringList found
        = folder.entryList({u"*_"_s + QLocale::languageToCode(language) + u".qm"_s}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : folder.filePath(found.first());
}

// Installed once; a switch only points it at another catalog. Installing or removing a translator sends
// LanguageChange through every widget, which the views, rebuilt on the environment's change, do not need.
class FollowingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QTranslator *catalog = _current.load(std::memory_order_acquire);
        return catalog ? catalog->translate(context, source, disambiguation, n) : QString();
    }
    [[nodiscard]] bool isEmpty() const override { return false; }

    [[nodiscard]] QLocale::Language language() const { return _language; }

    // Switches to the language's catalog, or to the source texts when it has none; false when it cannot be read.
    bool follow(QLocale::Language language)
    {
        if (!_installed && QCoreApplication::instance())
            _installed = QCoreApplication::installTranslator(this);
        if (language == _language)
            return true;
        _language = language;
        const QTranslator *catalog = _catalog(language);
        _current.store(catalog, std::memory_order_release);
        return catalog || catalogFor(language).isEmpty();
    }

private:
    const QTranslator *_catalog(QLocale::Language language)
    {
        auto found = _loaded.find(language);
        if (found != _loaded.end())
            return found->second.get();
        const QString path = catalogFor(language);
        auto catalog = std::make_unique<QTranslator>();
        if (path.isEmpty() || !catalog->load(path)) {
            if (!path.isEmpty())
                qWarning() << "followInterfaceLanguage: the catalog" << path << "could not be read";
            catalog.reset();
        }
        return _loaded.emplace(language, std::move(catalog)).first->second.get();
    }

    // Touched on the main thread only; translate() may run on any thread and reads _current alone.
    std::map<QLocale::Language, std::unique_ptr<QTranslator>> _loaded;
    std::atomic<const QTranslator *> _current {nullptr};
    // The source texts are Arabic, like the environment's first locale.
    QLocale::Language _language = QLocale::Arabic;
    bool _installed = false;
};

FollowingTranslator &translator()
{
    static FollowingTranslator following;
    return following;
}

} // namespace

bool followInterfaceLanguage(const QLocale &locale)
{
    return translator().follow(locale.language());
}

QLocale::Language textLanguage()
{
    return translator().language();
}

} // namespace platform
