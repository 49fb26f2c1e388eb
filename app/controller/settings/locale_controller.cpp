/*
 * Holds the interface language in one observable, narrowed to Arabic or Central Kurdish, and keeps
 * the view environment and the key-value store in step with it. onInit publishes the observable
 * and then fills it from the store; a later change goes through setLocale, which switches the
 * texts and the observable, starts the write and then rebuilds the views. find needs the
 * controller to be registered beforehand.
 */
#include "controller/settings/locale_controller.h"

#include "l10n/app_l10n.h"
#include "l10n/toolkit_translations.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/text_catalog.h"
#include "platform/view_environment.h"

#include <qcoro/qcorofuture.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

LocaleController::LocaleController(platform::KeyValueStore *store, QObject *parent)
    : platform::Controller(parent)
    , _storeOverride(store)
{ }

LocaleController::~LocaleController()
{
    // Repeats onClose, so the address of _locale that onInit handed out is withdrawn before the
    // member dies, even if the controller was never closed.
    withdrawAppLocale(&_locale);
}

LocaleController &LocaleController::find()
{
    auto *controller = platform::ControllerRegistry::instance().find<LocaleController>();
    if (!controller)
        throw std::logic_error("LocaleController not found: register it before the first view is built");
    return *controller;
}

platform::KeyValueStore &LocaleController::_store() const
{
    return _storeOverride ? *_storeOverride : platform::KeyValueStore::defaultBox();
}

QString LocaleController::languageCode() const
{
    return QLocale::languageToCode(_locale.get().language());
}

bool LocaleController::isSorani() const
{
    return _locale.get().language() == QLocale::CentralKurdish;
}

void LocaleController::onInit()
{
    publishAppLocale(&_locale);
    installToolkitArabicTexts();
    loadFromStorage();
}

void LocaleController::onClose()
{
    withdrawAppLocale(&_locale);
}

void LocaleController::loadFromStorage()
{
    // The value compared is the one setLocale writes: languageToCode gives "ckb" for Central
    // Kurdish and "ar" for Arabic, and "ar" lands in the Arabic branch.
    const bool kurdishStored = _store().getString(QString::fromLatin1(kStorageKey)) == u"ckb"_s;
    const QLocale stored = kurdishStored ? kurdish() : arabic();
    platform::ViewEnvironment::instance().setLocale(stored);
    _locale.set(stored);
}

QCoro::Task<> LocaleController::setLocale(QLocale locale)
{
    const QLocale chosen = locale.language() == QLocale::CentralKurdish ? kurdish() : arabic();
    // The texts switch before anyone hears of the new language; the views rebuild in it below.
    platform::followInterfaceLanguage(chosen);
    _locale.set(chosen);
    // The disk is written on the store's thread while the views rebuild here.
    const QFuture<bool> stored
        = _store().putStringLater(QString::fromLatin1(kStorageKey), QLocale::languageToCode(chosen.language()));
    co_await platform::ViewEnvironment::instance().switchLocale(chosen);
    // The write began before the views were switched, so this waits just for whatever is left of
    // it.
    const bool written = co_await stored;
    if (!written)
        throw std::runtime_error("the interface language could not be stored");
}

} // namespace corvantile

#include "moc_locale_controller.cpp"
