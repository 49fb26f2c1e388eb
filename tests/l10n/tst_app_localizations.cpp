#include "l10n/app_localizations.h"
#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_ckb.h"

#include <QTest>

#include <functional>
#include <stdexcept>

using corvantile::AppLocalizations;
using corvantile::lookupAppLocalizations;

using Key = std::function<QString(const AppLocalizations &)>;
Q_DECLARE_METATYPE(Key)

class AppLocalizationsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupByLanguageCode_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("ar") << QStringLiteral("ar") << false;
        QTest::newRow("ar with a country") << QStringLiteral("ar_IQ") << false;
        QTest::newRow("ckb") << QStringLiteral("ckb") << true;
        QTest::newRow("ckb with a country") << QStringLiteral("ckb_IQ") << true;
        QTest::newRow("ckb with script and country") << QStringLiteral("ckb-Arab-IQ") << true;
    }
    void lookupByLanguageCode()
    {
        QFETCH(QString, locale);
        QFETCH(bool, kurdish);
        const AppLocalizations &l10n = lookupAppLocalizations(QLocale(locale));
        QCOMPARE(l10n.isCkb(), kurdish);
        QCOMPARE(dynamic_cast<const corvantile::AppLocalizationsCkb *>(&l10n) != nullptr, kurdish);
        QCOMPARE(dynamic_cast<const corvantile::AppLocalizationsAr *>(&l10n) != nullptr, !kurdish);
        QCOMPARE(l10n.pick(QStringLiteral("عربي"), QStringLiteral("کوردی")),
            kurdish ? QStringLiteral("کوردی") : QStringLiteral("عربي"));
    }

    void unsupportedLanguageThrowsWithTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("english") << QStringLiteral("en_US");
        QTest::newRow("northern kurdish is another language") << QStringLiteral("ku_TR");
        QTest::newRow("C locale") << QStringLiteral("C");
    }
    void unsupportedLanguageThrowsWithTheLocale()
    {
        QFETCH(QString, locale);
        try {
            (void)lookupAppLocalizations(QLocale(locale));
            QFAIL("no error for an unsupported locale");
        } catch (const std::invalid_argument &error) {
            const QString message = QString::fromStdString(error.what());
            QVERIFY2(message.startsWith(QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"")
                         + QLocale(locale).name() + QStringLiteral("\". ")),
                qPrintable(message));
        }
    }

    void keyTexts_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("kurdish");
        QTest::newRow("add-employee key has its own Kurdish text")
            << Key(&AppLocalizations::addEmpSalaryDaily) << QStringLiteral("يومي") << QStringLiteral("ڕۆژانە");
        QTest::newRow("long add-employee hint")
            << Key(&AppLocalizations::addEmpAutoIfpDeductionRuleZero)
            << QStringLiteral("0 — لا يُخصم أي مبلغ، حتى عند انتهاء المهلة.")
            << QStringLiteral("0 — هیچ بڕێک لێنادرێت، تەنانەت کاتێک ماوەکە تەواو دەبێت.");
        QTest::newRow("departure time") << Key(&AppLocalizations::addEmpDepartureTime) << QStringLiteral("وقت المغادرة")
                                        << QStringLiteral("کاتی چوونەدەرەوە");
        QTest::newRow("instant-fingerprint key is Arabic in Kurdish too")
            << Key(&AppLocalizations::ifpSending) << QStringLiteral("جاري الإرسال…") << QStringLiteral("جاري الإرسال…");
        QTest::newRow("two keys share a text")
            << Key(&AppLocalizations::ifpLogStatusMissed) << QStringLiteral("لم يسجّل") << QStringLiteral("لم يسجّل");
        QTest::newRow("send-alert key is Arabic in Kurdish too")
            << Key(&AppLocalizations::sendAlertAllEmployeesSelected) << QStringLiteral("تم تحديد جميع الموظفين")
            << QStringLiteral("تم تحديد جميع الموظفين");
        QTest::newRow("duration of 15 minutes") << Key([](const AppLocalizations &l) { return l.ifpLogDuration(15); })
                                                << QStringLiteral("المدة: 15 د") << QStringLiteral("المدة: 15 د");
        QTest::newRow("3 employees selected")
            << Key([](const AppLocalizations &l) { return l.sendAlertSelectedCount(3); })
            << QStringLiteral("تم تحديد 3 موظفين") << QStringLiteral("تم تحديد 3 موظفين");
        QTest::newRow("large counts are not grouped")
            << Key([](const AppLocalizations &l) { return l.sendAlertSelectedCount(12345); })
            << QStringLiteral("تم تحديد 12345 موظفين") << QStringLiteral("تم تحديد 12345 موظفين");
    }
    void keyTexts()
    {
        QFETCH(Key, key);
        QFETCH(QString, arabic);
        QFETCH(QString, kurdish);
        QCOMPARE(key(lookupAppLocalizations(QLocale(QStringLiteral("ar")))), arabic);
        QCOMPARE(key(lookupAppLocalizations(QLocale(QStringLiteral("ckb")))), kurdish);
    }
};

QTEST_GUILESS_MAIN(AppLocalizationsTest)
#include "tst_app_localizations.moc"
