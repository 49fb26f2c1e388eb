/*
 * Checks the text rules of the account pages with tables of inputs and expected results: phone
 * validation in both languages, the digits for a WhatsApp link, and the splitting of a policy text
 * into numbered sections. The functions share one language controller and one store in a temporary
 * folder, both set up before the first of them runs. The expected phone messages depend on the
 * current language, which starts as Arabic.
 */
#include "controller/settings/locale_controller.h"
#include "model/account/policy_section.h"
#include "platform/controller_registry.h"
#include "platform/view_environment.h"
#include "utils/phone_validation.h"
#include "utils/support_chat_link.h"

#include "platform/key_value_store.h"
#include "support/await_task.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

using Sections = QList<PolicySection>;
// The data columns and QFETCH carry the section lists through Qt's meta-type system.
Q_DECLARE_METATYPE(Sections)

namespace {

// The Arabic messages for a number that has not 11 digits and for one that does not begin with 07.
const QString kLength = u"رقم الهاتف يجب أن يكون 11 رقم"_s;
const QString kPrefix = u"رقم الهاتف يجب أن يبدأ بـ 07"_s;

} // namespace

class TestAccountTextRules final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
    }

    void phoneCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // An empty expected message means the number is accepted, since value_or() turns a missing
        // message into an empty string.
        QTest::newRow("one piece") << u"07701234567"_s << QString();
        QTest::newRow("groups with blanks") << u"0770 123 4567"_s << QString();
        QTest::newRow("groups with hyphens") << u"0770-123-4567"_s << QString();
        QTest::newRow("international form keeps 13 digits") << u"+9647701234567"_s << kLength;
        // These are eleven digits to a reader, yet the length message is expected because
        // Arabic-Indic digits are not counted.
        QTest::newRow("arabic-indic digits leave none") << u"٠٧٧٠١٢٣٤٥٦٧"_s << kLength;
        QTest::newRow("starts with 08") << u"08701234567"_s << kPrefix;
        QTest::newRow("empty") << QString() << kLength;
    }
    void phoneCheck()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(validatePhoneRequired(text).value_or(QString()), message);
    }

    void optionalPhoneAcceptsBlankAndChecksTheRest()
    {
        QVERIFY(!validatePhoneOptional(std::nullopt));
        QVERIFY(!validatePhoneOptional(u"   "_s));
        // Ten digits that also begin with 08: the length message is expected, so the length is
        // judged before the prefix.
        QCOMPARE(validatePhoneOptional(u" 0870123456 "_s).value_or(QString()), kLength);
        QVERIFY(!validatePhoneOptional(u" 07701234567 "_s));
    }

    void kurdishMessages()
    {
        // The language change is a task, so it is awaited before a message is read.
        awaitTask(LocaleController::find().setLocale(LocaleController::kurdish()));
        QCOMPARE(validatePhoneRequired(u"123"_s).value_or(QString()), u"ژمارەی مۆبایل دەبێت 11 ژمارە بێت"_s);
        QCOMPARE(
            validatePhoneRequired(u"08701234567"_s).value_or(QString()), u"ژمارەی مۆبایل دەبێت بە 07 دەست پێ بکات"_s);
        // The language is shared by the whole class, so it goes back to Arabic for the functions
        // that follow.
        awaitTask(LocaleController::find().setLocale(LocaleController::arabic()));
    }

    void whatsAppDigits_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("digits");
        QTest::newRow("local 07 number") << u"07701234567"_s << u"9647701234567"_s;
        // The digits are 96407701234567, and the zero after 964 has to go.
        QTest::newRow("+964 with trunk zero") << u"+964 0770 123 4567"_s << u"9647701234567"_s;
        // After 964 come two zeros, and both are dropped: 964 00 770123456 becomes 964770123456.
        QTest::newRow("repeated trunk zeros") << u"96400770123456"_s << u"964770123456"_s;
        QTest::newRow("ten digits from 7") << u"7701234567"_s << u"9647701234567"_s;
        QTest::newRow("other country code") << u"+966 50 123 4567"_s << u"966501234567"_s;
        // Too short to be taken for a local number, so no country code is put in front.
        QTest::newRow("five digits") << u"12345"_s << u"12345"_s;
        QTest::newRow("nothing") << u"—"_s << QString();
    }
    void whatsAppDigits()
    {
        QFETCH(QString, number);
        QFETCH(QString, digits);
        QCOMPARE(normalizeDigitsForWhatsAppMe(supportContactDigits(number)), digits);
    }

    void policySections_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Sections>("sections");
        QTest::newRow("blank") << u"  \n \n"_s << Sections {};
        // Without a heading there is no section to hold the text, so the result is empty.
        QTest::newRow("paragraphs and bullets only") << u"نص\n- بند\n• آخر"_s << Sections {};
        QTest::newRow("text before the first heading opens it")
            << u"مقدمة\n1. العنوان\nتفاصيل"_s << Sections {{u"1"_s, u"العنوان"_s, u"مقدمة\nتفاصيل"_s, {}}};
        QTest::newRow("spaces, digit, hyphen") << u"   2 - كلمة"_s << Sections {{u"2"_s, u"كلمة"_s, {}, {}}};
        // A number and its mark need a title after them to open a section; here the second line
        // joins the body of section 1.
        QTest::newRow("digit and parenthesis only is text")
            << u"1) أ\n3)"_s << Sections {{u"1"_s, u"أ"_s, u"3)"_s, {}}};
        // The point ends the number 2, and the 5 becomes the start of the title.
        QTest::newRow("decimal number opens by its whole part")
            << u"2.5 كلمة"_s << Sections {{u"2"_s, u"5 كلمة"_s, {}, {}}};
        QTest::newRow("bullets; hyphen glued to a word is text; bare marker adds nothing")
            << u"1. ع\n- بند\n-   \n   • آخر\n-ملتصق"_s
            << Sections {{u"1"_s, u"ع"_s, u"-ملتصق"_s, {u"بند"_s, u"آخر"_s}}};
        QTest::newRow("blank-line runs leave one empty line, none at the end")
            << u"1. ع\nأ\n\n\n\nب\n\n\n2. ث"_s
            << Sections {{u"1"_s, u"ع"_s, u"أ\n\nب"_s, {}}, {u"2"_s, u"ث"_s, {}, {}}};
        QTest::newRow("windows line breaks")
            << u"1. ع\r\nأ\r\n- ب\r\n"_s << Sections {{u"1"_s, u"ع"_s, u"أ"_s, {u"ب"_s}}};
        QTest::newRow("arabic-indic digits start no heading")
            << u"1. ع\n٢. ليس عنوانا"_s << Sections {{u"1"_s, u"ع"_s, u"٢. ليس عنوانا"_s, {}}};
        // The number is kept as the text 01, and the body is expected without the blanks before
        // its first word.
        QTest::newRow("indentation kept, leading zeros kept")
            << u"01) ع\n   سطر"_s << Sections {{u"01"_s, u"ع"_s, u"سطر"_s, {}}};
    }
    void policySections()
    {
        QFETCH(QString, text);
        QFETCH(Sections, sections);
        const Sections parsed = PolicySection::parse(text);
        // A failed QCOMPARE leaves the function, so the loop below can index both lists by one
        // size.
        QCOMPARE(parsed.size(), sections.size());
        for (qsizetype i = 0; i < parsed.size(); ++i) {
            QCOMPARE(parsed[i].number, sections[i].number);
            QCOMPARE(parsed[i].title, sections[i].title);
            QCOMPARE(parsed[i].body, sections[i].body);
            QCOMPARE(parsed[i].bullets, sections[i].bullets);
        }
    }

private:
    QTemporaryDir _dir;
};

QTEST_MAIN(TestAccountTextRules)
#include "tst_account_text_rules.moc"
