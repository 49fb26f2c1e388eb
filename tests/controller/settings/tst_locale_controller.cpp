#include "controller/settings/locale_controller.h"
#include "core/language_display_labels.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_typography.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/view_environment.h"

#include "support/await_task.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using corvantile::LocaleController;

namespace {

const QString kKey = QStringLiteral("app_locale");

} // namespace

class LocaleControllerTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    std::unique_ptr<platform::KeyValueStore> _store;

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
        _store = std::make_unique<platform::KeyValueStore>(
            _dir.filePath(QStringLiteral("box-%1.json"))
                .arg(QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag())));
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
    }
    void cleanup()
    {
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startsInTheStoredLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("first start: nothing stored") << QVariant() << false;
        QTest::newRow("ckb") << QVariant(QStringLiteral("ckb")) << true;
        QTest::newRow("ar") << QVariant(QStringLiteral("ar")) << false;
        QTest::newRow("another language") << QVariant(QStringLiteral("en")) << false;
        QTest::newRow("ckb with a country is not the stored form") << QVariant(QStringLiteral("ckb_IQ")) << false;
        QTest::newRow("damaged: not a text") << QVariant(7) << false;
    }
    void startsInTheStoredLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, kurdish);
        if (stored.typeId() == QMetaType::QString)
            _store->putString(kKey, stored.toString());
        else if (stored.isValid())
            _store->putInt(kKey, stored.toInt());

        LocaleController &controller = start(*_store);
        QCOMPARE(controller.isSorani(), kurdish);
        QCOMPARE(controller.languageCode(), kurdish ? QStringLiteral("ckb") : QStringLiteral("ar"));
        QCOMPARE(corvantile::appL10n().isCkb(), kurdish);
        QCOMPARE(platform::ViewEnvironment::instance().locale().language(),
            kurdish ? QLocale::CentralKurdish : QLocale::Arabic);
        QCOMPARE(corvantile::AppTypography::useSystemFont(), kurdish);
        QCOMPARE(corvantile::AppTypography::fontFamily(), kurdish ? QString() : QStringLiteral("cairo"));
        // Reading the stored language writes nothing.
        QCOMPARE(_store->contains(kKey), stored.isValid());
        // The toolkit's own texts are Arabic in both languages.
        QDialogButtonBox box(QDialogButtonBox::Ok);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("حسنًا"));
    }

    void switchAnswersInTheNewLanguageAtOnceAndSurvivesARestart()
    {
        LocaleController &controller = start(*_store);
        QVERIFY(!corvantile::appL10n().isCkb());
        bool kurdishWhenChanged = false;
        bool viewsStillArabicWhenChanged = false;
        connect(&controller.locale(), &platform::ObservableBase::changed, this, [&] {
            kurdishWhenChanged = corvantile::appL10n().isCkb();
            viewsStillArabicWhenChanged = !corvantile::viewL10n().isCkb();
        });
        QSignalSpy environmentChanged(
            &platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged);

        testsupport::awaitTask(controller.setLocale(QLocale(QStringLiteral("ckb_IQ"))));
        QVERIFY(kurdishWhenChanged);
        QVERIFY(viewsStillArabicWhenChanged);
        QCOMPARE(environmentChanged.count(), 1);
        QVERIFY(corvantile::viewL10n().isCkb());
        QCOMPARE(platform::ViewEnvironment::instance().locale().language(), QLocale::CentralKurdish);
        QCOMPARE(_store->getString(kKey), QStringLiteral("ckb"));
        QVERIFY(controller.isSorani());

        // A new run reads what the switch stored.
        platform::KeyValueStore reopened(_store->path());
        LocaleController &restarted = start(reopened);
        QVERIFY(restarted.isSorani());
        QVERIFY(corvantile::appL10n().isCkb());
    }

    void anyOtherLanguageBecomesArabic_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::newRow("english") << QStringLiteral("en_US");
        QTest::newRow("northern kurdish") << QStringLiteral("ku");
        QTest::newRow("arabic with a country") << QStringLiteral("ar_IQ");
    }
    void anyOtherLanguageBecomesArabic()
    {
        QFETCH(QString, requested);
        _store->putString(kKey, QStringLiteral("ckb"));
        LocaleController &controller = start(*_store);
        QVERIFY(controller.isSorani());
        testsupport::awaitTask(controller.setLocale(QLocale(requested)));
        QCOMPARE(controller.locale().peek(), LocaleController::arabic());
        QCOMPARE(_store->getString(kKey), QStringLiteral("ar"));
        QVERIFY(!corvantile::appL10n().isCkb());
    }

    void failedWriteFailsTheSwitchAfterTheLocaleChanged()
    {
        // The parent of the store's file is a plain file, so the store cannot be written (even as root).
        QFile blocker(_dir.filePath(QStringLiteral("not-a-directory")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        platform::KeyValueStore unwritable(blocker.fileName() + QStringLiteral("/box.json"));
        LocaleController &controller = start(unwritable);
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, testsupport::awaitTask(controller.setLocale(LocaleController::kurdish())));
        QVERIFY(controller.isSorani());
        QCOMPARE(platform::ViewEnvironment::instance().locale().language(), QLocale::Arabic);
    }

    void appL10nNeedsTheController()
    {
        platform::ControllerRegistry::instance().clear();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)corvantile::appL10n());
    }

    void languageLabels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("activeName");
        QTest::addColumn<QString>("menuWord");
        QTest::newRow("arabic: the word in Kurdish")
            << QStringLiteral("ar") << QStringLiteral("العربية") << QStringLiteral("زمان");
        QTest::newRow("kurdish: the word in Arabic")
            << QStringLiteral("ckb") << QStringLiteral("کوردی (سۆرانی)") << QStringLiteral("اللغة");
        QTest::newRow("unknown code counts as arabic")
            << QStringLiteral("en") << QStringLiteral("العربية") << QStringLiteral("زمان");
    }
    void languageLabels()
    {
        QFETCH(QString, code);
        QFETCH(QString, activeName);
        QFETCH(QString, menuWord);
        QCOMPARE(corvantile::LanguageDisplayLabels::activeLanguageName(code), activeName);
        QCOMPARE(corvantile::LanguageDisplayLabels::menuWord(code), menuWord);
    }
};

QTEST_MAIN(LocaleControllerTest)
#include "tst_locale_controller.moc"
