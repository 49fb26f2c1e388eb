/*
 * Checks that number fields turn digits of several scripts into ASCII and group thousands while
 * the user types. Tables pair the typed text with the text expected in the field, first for a bare
 * QLineEdit with the validator set and then for a boxed field that picks its treatment from its
 * options. Text is sent one character at a time, so the validator sees each unfinished state as it
 * would under a real keyboard. Pasting and the caret position are checked as well.
 */
#include "core/typed_number.h"
#include "widget/auth_input_field.h"
#include "widget/number_field_validator.h"

#include "platform/observable.h"

#include <QLineEdit>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

// Lets QTest keep the enum in a table column and fetch it again by its type.
Q_DECLARE_METATYPE(corvantile::NumberFieldValidator::Grouping)

namespace {

// Key by key, as a keyboard of any script types (QTest::keyClicks takes Latin-1 only).
void type(QWidget *widget, const QString &text)
{
    // One key event per QChar is enough here because the digits and marks used fit into a single
    // UTF-16 unit. The key code is left unknown, so the field has just the text to go by.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Every typed number field reads the keyboard's digits as ASCII before any check; an amount groups as it is typed.
class TestNumberFieldValidator final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first column is the set of allowed characters after conversion: Arabic-Indic digits pass
    // a set that names ASCII digits alone, so conversion must come before the check.
    void typedNumbersReadAsAscii_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::addColumn<NumberFieldValidator::Grouping>("grouping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        using G = NumberFieldValidator::Grouping;
        QTest::newRow("ASCII digits") << u"[0-9]"_s << G::none << u"25000"_s << u"25000"_s;
        QTest::newRow("Arabic-Indic digits") << u"[0-9]"_s << G::none << u"٢٥٠٠٠"_s << u"25000"_s;
        QTest::newRow("Extended Arabic-Indic digits") << u"[0-9]"_s << G::none << u"۲۵۰۰۰"_s << u"25000"_s;
        QTest::newRow("letters are dropped") << u"[0-9]"_s << G::none << u"1a2b٣"_s << u"123"_s;
        QTest::newRow("the Arabic decimal mark") << u"[0-9.,]"_s << G::none << u"١٢٫٥"_s << u"12.5"_s;
        QTest::newRow("an amount groups as it is typed") << u"[0-9,]"_s << G::thousands << u"25000"_s << u"25,000"_s;
        QTest::newRow("an Arabic-Indic amount groups") << u"[0-9,]"_s << G::thousands << u"٢٥٠٠٠٠٠"_s << u"2,500,000"_s;
        // Both Arabic marks are accepted in the typed amount, and the result carries ASCII commas
        // in the usual places.
        QTest::newRow("the Arabic thousands mark and comma regroup")
            << u"[0-9.,]"_s << G::thousands << u"١٬٢٣٤،٥٦٧"_s << u"1,234,567"_s;
        // Grouping counts from the decimal point to the left and leaves the fraction alone:
        // 1234567.25 becomes 1,234,567.25.
        QTest::newRow("a decimal amount groups before its point")
            << u"[0-9.,]"_s << G::thousands << u"1234567.25"_s << u"1,234,567.25"_s;
        // The set has no comma, yet the field shows one: marks put in by grouping are not held
        // against the allowed characters.
        QTest::newRow("digits only still group") << u"[0-9]"_s << G::thousands << u"900000"_s << u"900,000"_s;
    }

    void typedNumbersReadAsAscii()
    {
        QFETCH(QString, characters);
        QFETCH(NumberFieldValidator::Grouping, grouping);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit edit;
        edit.setValidator(new NumberFieldValidator(characters, grouping, &edit));
        type(&edit, typed);
        QCOMPARE(edit.text(), shown);
        // The caret has to count the marks that were inserted: after 25000 it stands at 6, behind
        // 25,000. The cast is there because QCOMPARE wants both sides of one type.
        QCOMPARE(edit.cursorPosition(), int(shown.size()));
        edit.clear();
        // insert() hands over the whole text in one step, so conversion, filtering and grouping
        // must work on a complete string too.
        edit.insert(typed); // a paste
        QCOMPARE(edit.text(), shown);
    }

    // A digit typed inside a grouped amount stays just before the caret.
    void groupingKeepsTheCaret_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("after");
        // The caret at 3 in 1,234,567 stands behind the 2. Typing 9 gives the digits 12934567,
        // shown as 12,934,567, and the caret moves to 4, just behind the 9.
        QTest::newRow("inside a group") << 3 << u"9"_s << u"12,934,567"_s << 4;
        // At 1 the caret is between the first digit and its comma. The new digit joins the first
        // group, giving 19,234,567 with the caret at 2.
        QTest::newRow("before a group mark") << 1 << u"٩"_s << u"19,234,567"_s << 2;
        QTest::newRow("at the start") << 0 << u"5"_s << u"51,234,567"_s << 1;
    }

    void groupingKeepsTheCaret()
    {
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, after);
        QLineEdit edit;
        edit.setValidator(new NumberFieldValidator(u"[0-9,]"_s, NumberFieldValidator::Grouping::thousands, &edit));
        type(&edit, u"1234567"_s);
        QCOMPARE(edit.text(), u"1,234,567"_s);
        edit.setCursorPosition(caret);
        type(&edit, typed);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.cursorPosition(), after);
        // The typed digit may be Arabic-Indic, so it is converted before being compared with the
        // ASCII one left of the caret.
        QCOMPARE(edit.text().at(after - 1), QChar(asciiNumberText(typed).at(0)));
    }

    // A boxed field for digits or numbers reads through the same validator without being given one.
    void numberFieldsOfTheFormsReadTheSameWay_data()
    {
        QTest::addColumn<int>("hints");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The hints travel as a plain int and are turned back into Qt::InputMethodHints in the
        // test.
        QTest::newRow("minutes") << int(Qt::ImhDigitsOnly) << false << u"۱۵"_s << u"15"_s;
        QTest::newRow("a rate") << int(Qt::ImhFormattedNumbersOnly) << false << u"٢٫٥"_s << u"2.5"_s;
        QTest::newRow("an amount") << int(Qt::ImhFormattedNumbersOnly) << true << u"٢٥٠٠٠"_s << u"25,000"_s;
        // Dialable fields get their digits converted but nothing dropped: the plus sign and the
        // space stay, and digits of both Arabic sets become ASCII.
        QTest::newRow("a phone keeps its marks")
            << int(Qt::ImhDialableCharactersOnly) << false << u"+٩٦٤ ۷۷۰"_s << u"+964 770"_s;
        // Without a number hint the text must pass unchanged, digits included, since it may be a
        // name.
        QTest::newRow("a name is left alone") << int(Qt::ImhNone) << false << u"علي ٢"_s << u"علي ٢"_s;
    }

    void numberFieldsOfTheFormsReadTheSameWay()
    {
        QFETCH(int, hints);
        QFETCH(bool, grouped);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // Declared before the field so that it outlives it.
        platform::Observable<QString> value;
        AuthInputField::Options options;
        options.keyboardType = Qt::InputMethodHints(hints);
        options.groupsThousands = grouped;
        AuthInputField field(value, QString(), options);
        type(field.lineEdit(), typed);
        // Looks at the bound value and not at the visible text, so the converted and grouped form
        // is shown to reach what the form stores.
        QCOMPARE(value.peek(), stored);
    }
};

QTEST_MAIN(TestNumberFieldValidator)
#include "tst_number_field_validator.moc"
