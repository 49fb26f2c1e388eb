/*
 * Checks the lookup that turns a locale into the Arabic or the Central Kurdish texts, the error
 * for other languages, and a sample of the texts themselves. The tests ask for a language object
 * directly and switch no interface language, so they share no state and can run in any order.
 */
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_ckb.h"

#include <QTest>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

using corvantile::AppLocalizations;
using corvantile::lookupAppLocalizations;

using Key = std::function<QString(const AppLocalizations &)>;
// Lets a function that fetches one text be a column of a test table. It is a std::function, so a
// row can give a plain member function or a lambda that fills in an argument.
Q_DECLARE_METATYPE(Key)

class AppLocalizationsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupByLanguageCode_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("ar") << u"ar"_s << false;
        QTest::newRow("ar with a country") << u"ar_IQ"_s << false;
        QTest::newRow("ckb") << u"ckb"_s << true;
        QTest::newRow("ckb with a country") << u"ckb_IQ"_s << true;
        // Script and country together must not hide the language; the dashes are accepted like the
        // underscores above.
        QTest::newRow("ckb with script and country") << u"ckb-Arab-IQ"_s << true;
    }
    void lookupByLanguageCode()
    {
        QFETCH(QString, locale);
        QFETCH(bool, kurdish);
        const AppLocalizations &l10n = lookupAppLocalizations(QLocale(locale));
        QCOMPARE(l10n.isCkb(), kurdish);
        // The concrete class is checked besides isCkb(), so an object that reports one language
        // while holding the texts of the other fails. Exactly one of the two casts has to succeed.
        QCOMPARE(dynamic_cast<const corvantile::AppLocalizationsCkb *>(&l10n) != nullptr, kurdish);
        QCOMPARE(dynamic_cast<const corvantile::AppLocalizationsAr *>(&l10n) != nullptr, !kurdish);
        // Texts written in place go through pick(), Arabic first and Kurdish second; swapped
        // arguments would show here.
        QCOMPARE(l10n.pick(u"عربي"_s, u"کوردی"_s), kurdish ? u"کوردی"_s : u"عربي"_s);
    }

    void unsupportedLanguageThrowsWithTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("english") << u"en_US"_s;
        // Shares the Kurdish name but not the language code: ku has to be refused, not served with
        // the ckb texts.
        QTest::newRow("northern kurdish is another language") << u"ku_TR"_s;
        QTest::newRow("C locale") << u"C"_s;
    }
    void unsupportedLanguageThrowsWithTheLocale()
    {
        QFETCH(QString, locale);
        try {
            (void)lookupAppLocalizations(QLocale(locale));
            // Reached only when the lookup returns normally, which is the failure being looked
            // for.
            QFAIL("no error for an unsupported locale");
        } catch (const std::invalid_argument &error) {
            const QString message = QString::fromStdString(error.what());
            // The expected name comes from QLocale, not from the row's text, because QLocale may
            // write a locale differently from how it was given. Only the beginning is compared;
            // the advice after it may change.
            QVERIFY2(message.startsWith(u"AppLocalizations.delegate failed to load unsupported locale \""_s
                         + QLocale(locale).name() + u"\". "_s),
                qPrintable(message));
        }
    }

    void keyTexts_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("kurdish");
        QTest::newRow("add-employee key has its own Kurdish text")
            << Key(&AppLocalizations::addEmpSalaryDaily) << u"يومي"_s << u"ڕۆژانە"_s;
        QTest::newRow("long add-employee hint") << Key(&AppLocalizations::addEmpAutoIfpDeductionRuleZero)
                                                << u"0 — لا يُخصم أي مبلغ، حتى عند انتهاء المهلة."_s
                                                << u"0 — هیچ بڕێک لێنادرێت، تەنانەت کاتێک ماوەکە تەواو دەبێت."_s;
        QTest::newRow("departure time") << Key(&AppLocalizations::addEmpDepartureTime) << u"وقت المغادرة"_s
                                        << u"کاتی چوونەدەرەوە"_s;
        // This and the similar rows below pin texts that are Arabic in both languages, so a
        // Kurdish translation added later fails here until the row is changed with it.
        QTest::newRow("instant-fingerprint key is Arabic in Kurdish too")
            << Key(&AppLocalizations::ifpSending) << u"جاري الإرسال…"_s << u"جاري الإرسال…"_s;
        QTest::newRow("two keys share a text")
            << Key(&AppLocalizations::ifpLogStatusMissed) << u"لم يسجّل"_s << u"لم يسجّل"_s;
        QTest::newRow("send-alert key is Arabic in Kurdish too")
            << Key(&AppLocalizations::sendAlertAllEmployeesSelected) << u"تم تحديد جميع الموظفين"_s
            << u"تم تحديد جميع الموظفين"_s;
        QTest::newRow("duration of 15 minutes") << Key([](const AppLocalizations &l) { return l.ifpLogDuration(15); })
                                                << u"المدة: 15 د"_s << u"المدة: 15 د"_s;
        QTest::newRow("3 employees selected")
            << Key([](const AppLocalizations &l) { return l.sendAlertSelectedCount(3); }) << u"تم تحديد 3 موظفين"_s
            << u"تم تحديد 3 موظفين"_s;
        // A number formatted through the locale could come out as 12,345 or in other digits; the
        // text has to keep the plain 12345.
        QTest::newRow("large counts are not grouped")
            << Key([](const AppLocalizations &l) { return l.sendAlertSelectedCount(12345); })
            << u"تم تحديد 12345 موظفين"_s << u"تم تحديد 12345 موظفين"_s;
    }
    void keyTexts()
    {
        QFETCH(Key, key);
        QFETCH(QString, arabic);
        QFETCH(QString, kurdish);
        QCOMPARE(key(lookupAppLocalizations(QLocale(u"ar"_s))), arabic);
        QCOMPARE(key(lookupAppLocalizations(QLocale(u"ckb"_s))), kurdish);
    }
};

// No widget is made, so a core application without a display is enough.
QTEST_GUILESS_MAIN(AppLocalizationsTest)
#include "tst_app_localizations.moc"
