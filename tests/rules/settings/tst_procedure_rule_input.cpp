/*
 * Data-driven checks of the week-hours total, the strict readers for typed minutes and amounts,
 * and the two amount formatters. A method with the suffix _data fills a table, and Qt Test then
 * runs the method of the same name once per row, which fetches the columns by their names. Refused
 * input is expected as an empty optional, so a refusal can't be mistaken for a number. The rows
 * share no state and depend on no clock.
 */
#include "rules/procedure_rule_input.h"
#include "rules/work_week_hours.h"

#include <QTest>

#include <optional>

using namespace corvantile;
using namespace Qt::StringLiterals;

// The optionals travel through test table columns, which store values by their meta type.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Five rows from start to end, the rest off.
QList<WorkWeekDay> fiveDays(const QString &start, const QString &end)
{
    // Starting from the initial week keeps the day names; the loop overwrites the flag and both
    // times.
    QList<WorkWeekDay> days = initialWorkWeek();
    for (int row = 0; row < days.size(); ++row) {
        // With equal spans the total is five times one day: 09:00 to 17:30 is 8.5 hours, giving
        // 42.5.
        days[row].enabled = row < 5;
        days[row].start = start;
        days[row].end = end;
    }
    return days;
}

} // namespace

class TestProcedureRuleInput final : public QObject
{
    Q_OBJECT

private slots:
    void weeklyHoursLabel_data()
    {
        QTest::addColumn<QList<WorkWeekDay>>("days");
        QTest::addColumn<QString>("label");
        QTest::newRow("the initial Sunday-to-Thursday week") << initialWorkWeek() << u"40 ساعة"_s;
        QList<WorkWeekDay> overnight = initialWorkWeek();
        // Row 5 is off in the initial week, so enabling it adds to the 40. An end before the start
        // runs past midnight: 2 hours up to 24:00 plus 6 after it make 8.
        overnight[5] = WorkWeekDay {u"الجمعة"_s, u"22:00"_s, u"06:00"_s, true};
        QTest::newRow("22:00 to 06:00 adds 8 hours") << overnight << u"48 ساعة"_s;
        QList<WorkWeekDay> fullDays = initialWorkWeek();
        // Equal times could also mean zero hours; here they count as 24, and 7 x 24 gives 168.
        for (WorkWeekDay &day : fullDays)
            day = WorkWeekDay {day.name, u"09:00"_s, u"09:00"_s, true};
        QTest::newRow("an end equal to the start is a whole day") << fullDays << u"168 ساعة"_s;
        QTest::newRow("half hours keep one decimal") << fiveDays(u"09:00"_s, u"17:30"_s) << u"42.5 ساعة"_s;
        // 08:00 to 16:20 is 500 minutes; five days make 2500 minutes, or 41.67 hours.
        QTest::newRow("41.67 rounds to one decimal") << fiveDays(u"08:00"_s, u"16:20"_s) << u"41.7 ساعة"_s;
        QList<WorkWeekDay> off = initialWorkWeek();
        // A week without enabled rows gives a dash instead of a zero with the unit.
        for (WorkWeekDay &day : off)
            day.enabled = false;
        QTest::newRow("no working day") << off << u"—"_s;
        QList<WorkWeekDay> unparsed = initialWorkWeek();
        // The fallback day of 8 hours keeps the total at 40; dropping the unreadable row would
        // leave 32.
        unparsed[0].start = u"9h"_s;
        unparsed[0].end = u"5pm"_s;
        QTest::newRow("unreadable texts count as 09:00 and 17:00") << unparsed << u"40 ساعة"_s;
    }
    void weeklyHoursLabel()
    {
        QFETCH(QList<WorkWeekDay>, days);
        QFETCH(QString, label);
        QCOMPARE(weeklyWorkHoursLabel(weeklyWorkHours(days)), label);
    }

    void rowsMapToWeekdaysSundayFirst()
    {
        // Weekday numbers follow Qt, Monday 1 to Sunday 7, so row 0 maps to 7 and the later rows
        // map to their own index.
        QCOMPARE(workWeekRowWeekday(0), 7);
        QCOMPARE(workWeekRowWeekday(1), 1);
        QCOMPARE(workWeekRowWeekday(6), 6);
        // Rows outside 0 to 6 are clamped to the nearest end: -3 acts as row 0 and 9 as row 6.
        QCOMPARE(workWeekRowWeekday(-3), 7);
        QCOMPARE(workWeekRowWeekday(9), 6);
        // The result is sorted by weekday number, so Sunday comes last although it is the first
        // row.
        QCOMPARE(enabledWorkWeekdays(initialWorkWeek()), QList<int>({1, 2, 3, 4, 7}));
    }

    void minutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("minutes");
        QTest::newRow("Arabic-Indic digits") << u"٩٠"_s << std::optional<int>(90);
        QTest::newRow("leading zeros") << u"007"_s << std::optional<int>(7);
        QTest::newRow("blanks inside and around") << u" 1 5 "_s << std::optional<int>(15);
        QTest::newRow("a whole day") << u"1440"_s << std::optional<int>(1440);
        // Together with 1440 and 1441 this fixes the accepted range at 1 to 1440.
        QTest::newRow("zero") << u"0"_s << std::optional<int>();
        QTest::newRow("above a day") << u"1441"_s << std::optional<int>();
        QTest::newRow("empty") << QString() << std::optional<int>();
        QTest::newRow("Extended Arabic-Indic digits, as Kurdish writes them") << u"۹۰"_s << std::optional<int>(90);
        QTest::newRow("Arabic-Indic digits above a day") << u"٢٠٠٠"_s << std::optional<int>();
        // The value doesn't fit an int, so it has to be refused and not wrapped into the range.
        QTest::newRow("too large for an int") << u"99999999999999999999"_s << std::optional<int>();
        QTest::newRow("a sign") << u"-5"_s << std::optional<int>();
    }
    void minutes()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, minutes);
        QCOMPARE(parseMinutesStrict(text), minutes);
    }

    void amount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("amount");
        QTest::newRow("Arabic-Indic digits and comma") << u"٢٥،٠٠٠"_s << std::optional<double>(25000);
        QTest::newRow("Extended Arabic-Indic digits and the Arabic thousands mark")
            << u"۲۵٬۰۰۰"_s << std::optional<double>(25000);
        // Commas are dropped without checking group sizes, so this reads as 5000 and not as 50.00.
        QTest::newRow("comma positions are free") << u"50,00"_s << std::optional<double>(5000);
        QTest::newRow("single commas anywhere") << u"1,2,3"_s << std::optional<double>(123);
        QTest::newRow("the largest amount") << u"999,999,999"_s << std::optional<double>(999999999);
        QTest::newRow("leading comma") << u",5000"_s << std::optional<double>();
        QTest::newRow("trailing comma") << u"5000,"_s << std::optional<double>();
        QTest::newRow("doubled comma") << u"5,,000"_s << std::optional<double>();
        // One above the largest amount is already too much: the limit is 999,999,999.
        QTest::newRow("one billion") << u"1,000,000,000"_s << std::optional<double>();
        QTest::newRow("zero") << u"0"_s << std::optional<double>();
        // A fraction is refused outright; it is not cut to 2500.
        QTest::newRow("a decimal point") << u"2500.5"_s << std::optional<double>();
        QTest::newRow("empty") << u"  "_s << std::optional<double>();
    }
    void amount()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, amount);
        QCOMPARE(parseAmountIqdStrict(text), amount);
    }

    void thousands_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("groups of three") << qint64(25000) << u"25,000"_s;
        QTest::newRow("no group below a thousand") << qint64(999) << u"999"_s;
        QTest::newRow("millions") << qint64(1234567) << u"1,234,567"_s;
        // A caller that needs the minus has to add it itself.
        QTest::newRow("the sign is dropped") << qint64(-2500) << u"2,500"_s;
        QTest::newRow("zero") << qint64(0) << u"0"_s;
    }
    void thousands()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(formatThousandsForInput(value), text);
    }

    void cardAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("below a half is zero") << 0.4 << u"0 د.ع"_s;
        QTest::newRow("the largest amount") << 999999999.0 << u"999,999,999 د.ع"_s;
        // This value has an exact double form, so the row tests a true tie.
        QTest::newRow("halves away from zero") << 1234567.5 << u"1,234,568 د.ع"_s;
    }
    void cardAmount()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(formatRuleAmountIqd(amount), text);
    }
};

// The generated .moc has to come after the class, because Q_OBJECT is used in a .cpp file and the
// generated code needs the full definition.
QTEST_MAIN(TestProcedureRuleInput)
#include "tst_procedure_rule_input.moc"
