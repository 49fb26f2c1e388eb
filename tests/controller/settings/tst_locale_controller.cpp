/*
 * Checks how the app's language is read at start, switched, stored and passed on to the views. A
 * test seeds a JSON key-value store, builds a LocaleController over it through start(), and
 * compares the controller with the view environment, the fonts, the translated texts and the
 * stored code. The controller registry and the view environment are singletons shared by the
 * tests, so init() and cleanup() reset them around each data row.
 */
#include "controller/settings/locale_controller.h"
#include "core/language_display_labels.h"
#include "l10n/app_l10n.h"
#include "utils/app_typography.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/view_environment.h"

#include "support/await_task.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

using corvantile::LocaleController;

namespace {

// Has to be the key the controller itself reads; with another one the seeded rows would look like
// a first start.
const QString kKey = u"app_locale"_s;

} // namespace

class LocaleControllerTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    // Replaced by init() for each row, after cleanup() has emptied the registry that held the
    // previous row's controller.
    std::unique_ptr<platform::KeyValueStore> _store;

    // Clears the registry before registering, so a second call within one test plays the part of a
    // restart. The store is passed by address and stays with the caller. A reference returned by
    // an earlier call should not be used after the next one.
    LocaleController &start(platform::KeyValueStore &store)
    {
        auto &registry = platform::ControllerRegistry::instance();
        registry.clear();
        return *registry.put(
            std::make_unique<LocaleController>(&store), platform::ControllerRegistry::Lifetime::Permanent);
    }

private Q_SLOTS:
    void init()
    {
        // The file name joins the test function and the row tag, so a row never finds what another
        // one stored: row "ckb" of startsInTheStoredLanguage uses
        // box-startsInTheStoredLanguageckb.json.
        _store = std::make_unique<platform::KeyValueStore>(
            _dir.filePath(u"box-%1.json"_s)
                .arg(QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag())));
        // The switch test expects exactly one localeChanged, so the environment must not still be
        // Kurdish from an earlier row.
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
    }
    void cleanup()
    {
        platform::ControllerRegistry::instance().clear();
        // Delivers waiting deleteLater() requests now, so that objects of one row do not live on
        // into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startsInTheStoredLanguage_data()
    {
        // A QVariant lets one column hold a text, a number or nothing; the invalid QVariant()
        // stands for a missing key.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("first start: nothing stored") << QVariant() << false;
        QTest::newRow("ckb") << QVariant(u"ckb"_s) << true;
        QTest::newRow("ar") << QVariant(u"ar"_s) << false;
        QTest::newRow("another language") << QVariant(u"en"_s) << false;
        // Reading is stricter than switching: a stored "ckb_IQ" starts in Arabic, while
        // setLocale() with the same locale, tested below, switches to Kurdish and stores the short
        // "ckb".
        QTest::newRow("ckb with a country is not the stored form") << QVariant(u"ckb_IQ"_s) << false;
        QTest::newRow("damaged: not a text") << QVariant(7) << false;
    }
    void startsInTheStoredLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, kurdish);
        // A text row is stored as text and the 7 as a number; for the invalid variant neither
        // branch runs and the key stays absent.
        if (stored.typeId() == QMetaType::QString)
            _store->putString(kKey, stored.toString());
        else if (stored.isValid())
            _store->putInt(kKey, stored.toInt());

        LocaleController &controller = start(*_store);
        QCOMPARE(controller.isSorani(), kurdish);
        QCOMPARE(controller.languageCode(), kurdish ? u"ckb"_s : u"ar"_s);
        QCOMPARE(corvantile::interfaceIsKurdish(), kurdish);
        QCOMPARE(platform::ViewEnvironment::instance().locale().language(),
            kurdish ? QLocale::CentralKurdish : QLocale::Arabic);
        QCOMPARE(corvantile::AppTypography::useSystemFont(), kurdish);
        // QString comparison treats null and empty as equal, so for Kurdish this asks only that no
        // family is named.
        QCOMPARE(corvantile::AppTypography::fontFamily(), kurdish ? QString() : u"cairo"_s);
        // Reading the stored language writes nothing.
        QCOMPARE(_store->contains(kKey), stored.isValid());
        // The toolkit's own texts are Arabic in both languages.
        QDialogButtonBox box(QDialogButtonBox::Ok);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), u"حسنًا"_s);
    }

    void switchAnswersInTheNewLanguageAtOnceAndSurvivesARestart()
    {
        LocaleController &controller = start(*_store);
        QVERIFY(!corvantile::interfaceIsKurdish());
        // Filled inside the changed signal. If the translations were swapped after the signal, it
        // would still hold the Arabic text.
        QString textWhenChanged;
        connect(&controller.locale(), &platform::ObservableBase::changed, this, [&] {
            textWhenChanged = QCoreApplication::translate("corvantile::LanguagePickerSheet", "تم تغيير اللغة");
        });
        // Created before the switch, so it also catches a second, needless announcement.
        QSignalSpy environmentChanged(
            &platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged);

        testsupport::awaitTask(controller.setLocale(QLocale(u"ckb_IQ"_s)));
        // Whoever hears of the new language reads its texts already.
        QCOMPARE(textWhenChanged, u"زمان گۆڕدرا"_s);
        QCOMPARE(environmentChanged.count(), 1);
        QCOMPARE(platform::ViewEnvironment::instance().locale().language(), QLocale::CentralKurdish);
        QCOMPARE(_store->getString(kKey), u"ckb"_s);
        QVERIFY(controller.isSorani());

        // A new run reads what the switch stored.
        platform::KeyValueStore reopened(_store->path());
        // Puts a new controller over the same file in the registry; `controller` above belongs to
        // the earlier run from here on.
        LocaleController &restarted = start(reopened);
        QVERIFY(restarted.isSorani());
        QVERIFY(corvantile::interfaceIsKurdish());
    }

    void anyOtherLanguageBecomesArabic_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::newRow("english") << u"en_US"_s;
        QTest::newRow("northern kurdish") << u"ku"_s;
        QTest::newRow("arabic with a country") << u"ar_IQ"_s;
    }
    void anyOtherLanguageBecomesArabic()
    {
        QFETCH(QString, requested);
        // Starts in Kurdish so that the request has something to change; from Arabic, the checks
        // below would pass even if setLocale() did nothing.
        _store->putString(kKey, u"ckb"_s);
        LocaleController &controller = start(*_store);
        QVERIFY(controller.isSorani());
        testsupport::awaitTask(controller.setLocale(QLocale(requested)));
        // Compares the whole locale and not just its language, so all three requests must end at
        // the same value.
        QCOMPARE(controller.locale().peek(), LocaleController::arabic());
        QCOMPARE(_store->getString(kKey), u"ar"_s);
        QVERIFY(!corvantile::interfaceIsKurdish());
    }

    void failedWriteFailsTheSwitchAfterTheLocaleChanged()
    {
        // The parent of the store's file is a plain file, so the store cannot be written (even as root).
        QFile blocker(_dir.filePath(u"not-a-directory"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        platform::KeyValueStore unwritable(blocker.fileName() + u"/box.json"_s);
        LocaleController &controller = start(unwritable);
        // The write error has to come out of the awaited task. The locale is not rolled back: the
        // controller and the views stay Kurdish although nothing was stored.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, testsupport::awaitTask(controller.setLocale(LocaleController::kurdish())));
        QVERIFY(controller.isSorani());
        // The views rebuild while the choice is written, so they show the language the controller holds.
        QCOMPARE(platform::ViewEnvironment::instance().locale().language(), QLocale::CentralKurdish);
    }

    void appLocaleNeedsTheController()
    {
        // appLocale() must throw a logic_error without a registered controller instead of falling
        // back to a default language.
        platform::ControllerRegistry::instance().clear();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)corvantile::appLocale());
    }

    void languageLabels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("activeName");
        QTest::addColumn<QString>("menuWord");
        QTest::newRow("arabic: the word in Kurdish") << u"ar"_s << u"العربية"_s << u"زمان"_s;
        QTest::newRow("kurdish: the word in Arabic") << u"ckb"_s << u"کوردی (سۆرانی)"_s << u"اللغة"_s;
        QTest::newRow("unknown code counts as arabic") << u"en"_s << u"العربية"_s << u"زمان"_s;
    }
    void languageLabels()
    {
        // No controller is started here: the labels follow from the code passed in, not from the
        // current language.
        QFETCH(QString, code);
        QFETCH(QString, activeName);
        QFETCH(QString, menuWord);
        QCOMPARE(corvantile::LanguageDisplayLabels::activeLanguageName(code), activeName);
        QCOMPARE(corvantile::LanguageDisplayLabels::menuWord(code), menuWord);
    }
};

// QDialogButtonBox is a widget, so this test needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(LocaleControllerTest)
#include "tst_locale_controller.moc"
