#pragma once

#include "platform/controller.h"
#include "platform/observable.h"

#include <QLocale>
#include <QString>

#include <qcoro/qcorotask.h>

namespace platform {
class KeyValueStore;
}

namespace corvantile {

// The interface language for the whole run: Arabic (the default) or Central Kurdish, kept under "app_locale".
class LocaleController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocaleController)

public:
    static constexpr char kStorageKey[] = "app_locale";

    // Reads and writes the given store; the default box when none is given.
    explicit LocaleController(platform::KeyValueStore *store = nullptr, QObject *parent = nullptr);
    ~LocaleController() override;

    // The registered instance; throws std::logic_error when none is registered.
    [[nodiscard]] static LocaleController &find();

    // Reading inside a view's build subscribes the view to the language.
    [[nodiscard]] const platform::Observable<QLocale> &locale() const { return _locale; }
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] bool isSorani() const;

    // "ckb" gives Central Kurdish; anything else, an absent or damaged value included, Arabic. Writes nothing.
    void loadFromStorage();
    // "ckb" stays Kurdish, every other language becomes Arabic. Sets the locale, rebuilds every open view in it
    // while the choice is stored, and ends once it is on disk. Throws std::runtime_error when the store cannot be
    // written (the locale and the views have changed by then).
    QCoro::Task<> setLocale(QLocale locale);

    [[nodiscard]] static QLocale arabic() { return QLocale(QLocale::Arabic); }
    [[nodiscard]] static QLocale kurdish() { return QLocale(QLocale::CentralKurdish); }

protected:
    void onInit() override;
    void onClose() override;

private:
    [[nodiscard]] platform::KeyValueStore &_store() const;

    platform::KeyValueStore *_storeOverride = nullptr;
    platform::Observable<QLocale> _locale {arabic()};
};

} // namespace corvantile
