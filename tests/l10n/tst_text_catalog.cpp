#include "l10n/app_l10n.h"

#include "platform/text_catalog.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The translator comment of the texts that stay Arabic in the Kurdish interface.
constexpr auto kStaysArabic = u"Stays Arabic in the Kurdish interface too.";

// A message of the catalog; one without a source is the comment of its whole context (a TRANSLATOR comment).
struct CatalogEntry
{
    QString context;
    QString source;
    QString comment;
    // The source's disambiguation (tr()'s second argument).
    QString disambiguation;
    QString translation;
    bool unfinished = false;
};

QList<CatalogEntry> readCatalog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            entries.append({context, {}, {}, {}, {}, false});
        else if (xml.name() == u"source" && !entries.isEmpty())
            entries.last().source = xml.readElementText();
        else if (xml.name() == u"comment" && !entries.isEmpty() && !entries.last().source.isEmpty())
            entries.last().disambiguation = xml.readElementText();
        else if ((xml.name() == u"extracomment" || xml.name() == u"comment") && !entries.isEmpty())
            entries.last().comment = xml.readElementText();
        else if (xml.name() == u"translation" && !entries.isEmpty()) {
            entries.last().unfinished = xml.attributes().value(u"type"_s) == u"unfinished"_s;
            entries.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<CatalogEntry> {} : entries;
}

QString translated(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

} // namespace

class TextCatalogTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::followInterfaceLanguage(QLocale(QLocale::Arabic)); }

    // Every text is translated, or marked (itself or its whole context) as staying Arabic and left empty; no mark
    // stands on a translated text.
    void everyTextIsTranslatedOrStaysArabicByDesign()
    {
        const QList<CatalogEntry> entries = readCatalog(QFINDTESTDATA("../resources/i18n/corvantile_ckb.ts"));
        QVERIFY(entries.size() > 1000);
        QSet<QString> arabicContexts;
        for (const CatalogEntry &entry : entries)
            if (entry.source.isEmpty() && entry.comment == kStaysArabic)
                arabicContexts.insert(entry.context);
        QStringList wrong;
        for (const CatalogEntry &entry : entries) {
            const bool staysArabic = entry.comment == kStaysArabic || arabicContexts.contains(entry.context);
            if (!entry.source.isEmpty()
                && (entry.unfinished != staysArabic || entry.translation.isEmpty() != staysArabic))
                wrong.append(entry.context + u": "_s + entry.source);
        }
        QVERIFY2(wrong.isEmpty(),
            qPrintable(u"untranslated and unmarked, or marked and translated:\n"_s + wrong.join(u'\n')));
    }

    // The compiled catalog leaves out what stays Arabic, and a translator that finds no entry for a disambiguated
    // text answers with the same words' entry without one: that must not be a Kurdish translation.
    void noTextStaysArabicBesideATranslatedTwin()
    {
        const QList<CatalogEntry> entries = readCatalog(QFINDTESTDATA("../resources/i18n/corvantile_ckb.ts"));
        QSet<QString> translatedPlain;
        for (const CatalogEntry &entry : entries)
            if (entry.disambiguation.isEmpty() && !entry.unfinished && !entry.translation.isEmpty())
                translatedPlain.insert(entry.context + u'\n' + entry.source);
        QStringList wrong;
        for (const CatalogEntry &entry : entries) {
            if (!entry.disambiguation.isEmpty() && entry.unfinished
                && translatedPlain.contains(entry.context + u'\n' + entry.source))
                wrong.append(entry.context + u": "_s + entry.source + u" ("_s + entry.disambiguation + u')');
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(u"shown in Kurdish through its twin:\n"_s + wrong.join(u'\n')));
    }

    void textsFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("kurdish");
        QTest::newRow("a translated text") << "corvantile::LanguagePickerSheet"_ba
                                           << "تم تغيير اللغة"_ba << u"زمان گۆڕدرا"_s;
        QTest::newRow("a text with a place for a number") << "FinancialReportExport"_ba
                                                          << "من %1 إلى %2"_ba << u"لە %1 بۆ %2"_s;
        QTest::newRow("one Arabic text, two meanings") << "corvantile::DeductionsLogPage"_ba
                                                       << "إلغاء التحديد"_ba << u"هەڵوەشاندنەوەی هەڵبژاردن"_s;
        QTest::newRow("a failure of the server's, Arabic by design")
            << "ServerFailures"_ba
            << "فشل جلب الإشعارات"_ba << u"فشل جلب الإشعارات"_s;
        QTest::newRow("an Arabic-only screen") << "corvantile::InstantFingerprintPage"_ba
                                               << "إرسال البصمة الفورية"_ba << u"إرسال البصمة الفورية"_s;
    }
    void textsFollowTheInterfaceLanguage()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, kurdish);
        const QString arabic = QString::fromUtf8(source);
        QCOMPARE(translated(context.constData(), source.constData()), arabic);
        QVERIFY(platform::followInterfaceLanguage(QLocale(QLocale::CentralKurdish)));
        QVERIFY(corvantile::interfaceIsKurdish());
        QCOMPARE(translated(context.constData(), source.constData()), kurdish);
        QVERIFY(platform::followInterfaceLanguage(QLocale(QLocale::Arabic)));
        QVERIFY(!corvantile::interfaceIsKurdish());
        QCOMPARE(translated(context.constData(), source.constData()), arabic);
    }
};

QTEST_GUILESS_MAIN(TextCatalogTest)

#include "tst_text_catalog.moc"
