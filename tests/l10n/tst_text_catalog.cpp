/*
 * Checks the Kurdish translation catalog in two ways. The first two tests parse the catalog file
 * from the source tree and look for unfinished texts and for short ones that do not tell the
 * translator where they show. The last one switches the interface language and asks Qt for texts,
 * which shows that the built catalog is found and can be taken out again. The interface language
 * is shared by the process, so cleanup() returns it to Arabic.
 */
#include "l10n/app_l10n.h"

#include "platform/text_catalog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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
    // The name element above the message in the file; readCatalog() copies it into each entry that
    // follows.
    QString context;
    // Empty for an entry that carries a comment for its whole context, which is how the tests tell
    // the two kinds apart.
    QString source;
    QString comment;
    // The source's disambiguation (tr()'s second argument).
    QString disambiguation;
    QString translation;
    // Set from the type attribute of the translation; a finished text has no such mark.
    bool unfinished = false;
};

// Walks the start tags in file order and fills the entry added last. A comment element after a
// source is its disambiguation; without a source it is the context's comment. An unreadable or
// malformed file gives an empty list.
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
            // The attribute has to be read before the text, since readElementText() moves the
            // reader on to the end tag, which has no attributes.
            entries.last().unfinished = xml.attributes().value(u"type"_s) == u"unfinished"_s;
            entries.last().translation = xml.readElementText();
        }
    }
    // Entries read before a parse error are thrown away as well, so a damaged file cannot pass as
    // a shorter catalog.
    return xml.hasError() ? QList<CatalogEntry> {} : entries;
}

QString catalogPath()
{
    // Qt looks for the file relative to this test's source, so the catalog is the one in the tree
    // and not a built copy.
    return QFINDTESTDATA("../resources/i18n/corvantile_ckb.ts");
}

// The code's files that hold the text as a literal and name its context (a class, or translate()'s context), from
// the tree's root.
QStringList filesHolding(const QString &root, const QString &context, const QString &text)
{
    // The quotation marks are part of the search, so a short word is not found inside a longer
    // text.
    const QString literal = u'"' + text + u'"';
    // Keeps what follows the last "::", as code inside the namespace names the class without it:
    // corvantile::LanguagePickerSheet becomes LanguagePickerSheet.
    const QString name = context.section(u"::"_s, -1);
    QStringList found;
    for (const QString &folder : {u"app"_s, u"platform"_s, u"host"_s}) {
        QDirIterator it(root + u'/' + folder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            if (code.contains(literal) && code.contains(name))
                found.append(QDir(root).relativeFilePath(file.fileName()));
        }
    }
    return found;
}

QString translated(const char *context, const char *source, const char *disambiguation)
{
    return QCoreApplication::translate(context, source, disambiguation);
}

} // namespace

class TextCatalogTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after a failed check as well, which may have left the interface in Kurdish for the next
    // row.
    void cleanup() { platform::followInterfaceLanguage(QLocale(QLocale::Arabic)); }

    // Every text is finished: translated, or marked (itself or its whole context) as staying Arabic with the Arabic
    // itself as its translation; so an unfinished entry is a text still to translate. No mark stands on a text
    // translated into Kurdish.
    void everyTextIsTranslatedOrFinishedInArabic()
    {
        const QList<CatalogEntry> entries = readCatalog(catalogPath());
        // A catalog that is missing or cannot be parsed comes back empty, and the loops below
        // would then find nothing wrong. The lower bound turns that into a failure.
        QVERIFY(entries.size() > 1000);
        QSet<QString> arabicContexts;
        // A pass of its own, so a context's mark counts for its texts wherever it stands in the
        // file.
        for (const CatalogEntry &entry : entries)
            if (entry.source.isEmpty() && entry.comment.contains(kStaysArabic))
                arabicContexts.insert(entry.context);
        QStringList wrong;
        for (const CatalogEntry &entry : entries) {
            const bool staysArabic = entry.comment.contains(kStaysArabic) || arabicContexts.contains(entry.context);
            // Entries without a source are skipped, having nothing to translate. A marked text
            // whose translation equals its source passes, while the same text with a Kurdish
            // translation is listed, as is any text left empty or unfinished.
            if (!entry.source.isEmpty()
                && (entry.unfinished || entry.translation.isEmpty()
                    || (staysArabic && entry.translation != entry.source)))
                wrong.append(entry.context + u": "_s + entry.source);
        }
        QVERIFY2(wrong.isEmpty(),
            qPrintable(u"unfinished, or marked as staying Arabic and translated (scripts/update-texts finishes the "
                       "marked ones):\n"_s
                + wrong.join(u'\n')));
    }

    // A text of one or two words says to its translator where it shows, in a //: comment of its own (the
    // stays-Arabic mark alone does not say it).
    void everyShortTextSaysWhereItShows()
    {
        const QString path = catalogPath();
        const QList<CatalogEntry> entries = readCatalog(path);
        QVERIFY(entries.size() > 1000);
        // The catalog lies two folders below the tree's root, in resources/i18n, so two steps up
        // lead to the root that filesHolding() searches.
        const QString root = QDir::cleanPath(QFileInfo(path).absolutePath() + u"/../.."_s);
        bool allSay = true;
        for (const CatalogEntry &entry : entries) {
            const QString words = entry.source.simplified();
            const QString comment = QString(entry.comment).remove(QStringView(kStaysArabic).toString()).trimmed();
            // simplified() leaves one space between words, so two spaces mean three words: "تم
            // تغيير اللغة" is long enough and is skipped, and "إلغاء التحديد" with its single
            // space needs a comment.
            if (words.isEmpty() || words.count(u' ') >= 2 || !comment.isEmpty())
                continue;
            // One line each: a failure message is cut short.
            qWarning().noquote() << filesHolding(root, entry.context, entry.source).join(u", "_s) + u": "_s
                    + entry.context + u": "_s + entry.source;
            // The loop goes on after a find, so one run lists every text that still lacks a
            // comment.
            allSay = false;
        }
        QVERIFY2(allSay,
            "short texts without a //: comment saying where they show, listed above (then scripts/update-texts)");
    }

    void textsFollowTheInterfaceLanguage_data()
    {
        // The keys are kept as UTF-8 bytes because translate() takes C strings; the expected
        // Kurdish is compared as a QString.
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("disambiguation");
        QTest::addColumn<QString>("kurdish");
        QTest::newRow("a translated text") << "corvantile::LanguagePickerSheet"_ba
                                           << "تم تغيير اللغة"_ba << QByteArray() << u"زمان گۆڕدرا"_s;
        QTest::newRow("a text with a place for a number") << "FinancialReportExport"_ba
                                                          << "من %1 إلى %2"_ba << QByteArray() << u"لە %1 بۆ %2"_s;
        QTest::newRow("one Arabic text, two meanings")
            << "corvantile::DeductionsLogPage"_ba
            << "إلغاء التحديد"_ba << QByteArray() << u"هەڵوەشاندنەوەی هەڵبژاردن"_s;
        QTest::newRow("a failure of the server's, Arabic by design")
            << "ServerFailures"_ba
            << "فشل جلب الإشعارات"_ba << QByteArray() << u"فشل جلب الإشعارات"_s;
        QTest::newRow("an Arabic-only screen")
            << "corvantile::InstantFingerprintPage"_ba
            << "إرسال البصمة الفورية"_ba << QByteArray() << u"إرسال البصمة الفورية"_s;
        // This row and the next have the same context and source and differ in the disambiguation
        // alone, so losing it would give both the same text.
        QTest::newRow("Arabic beside a translated twin") << "corvantile::BranchDashboardTab"_ba
                                                         << "اليوم"_ba
                                                         << "the legend's tasks due today"_ba << u"اليوم"_s;
        QTest::newRow("the twin itself") << "corvantile::BranchDashboardTab"_ba
                                         << "اليوم"_ba << QByteArray() << u"ئەمڕۆ"_s;
    }
    void textsFollowTheInterfaceLanguage()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, disambiguation);
        QFETCH(QString, kurdish);
        const QString arabic = QString::fromUtf8(source);
        // An empty column becomes a null pointer, which is how translate() is told that there is
        // no disambiguation.
        const char *which = disambiguation.isEmpty() ? nullptr : disambiguation.constData();
        // The sources are Arabic, so without a Kurdish translation Qt gives the source back. The
        // text is asked for before, during and after the Kurdish phase; the last time shows that
        // the switch back takes the translation out again.
        QCOMPARE(translated(context.constData(), source.constData(), which), arabic);
        QVERIFY(platform::followInterfaceLanguage(QLocale(QLocale::CentralKurdish)));
        QVERIFY(corvantile::interfaceIsKurdish());
        QCOMPARE(translated(context.constData(), source.constData(), which), kurdish);
        QVERIFY(platform::followInterfaceLanguage(QLocale(QLocale::Arabic)));
        QVERIFY(!corvantile::interfaceIsKurdish());
        QCOMPARE(translated(context.constData(), source.constData(), which), arabic);
    }
};

QTEST_GUILESS_MAIN(TextCatalogTest)

#include "tst_text_catalog.moc"
