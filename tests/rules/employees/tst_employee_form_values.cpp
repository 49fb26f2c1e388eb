/*
 * Checks the rules between the employee form's text fields and the values behind them: how numbers
 * are shown, how typed text is read back, how a first payment date becomes a UTC instant, and
 * which schedule terms are left out of what is sent. Display results are computed while the rows
 * are built, whereas the parsers are chosen by a rule name in the row. The schedule rows start
 * from one set of terms equal to the organisation's and change a few fields in each copy.
 */
#include "rules/employee_form_values.h"
#include "rules/employee_schedule_terms.h"

#include "support/machine_zones.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

using OptionalReal = std::optional<double>;
using OptionalWhole = std::optional<qint64>;
using OptionalDays = std::optional<QList<int>>;

class TestEmployeeFormValues final : public QObject
{
    Q_OBJECT

private slots:
    void shownValues_data();
    void shownValues();
    void parsers_data();
    void parsers();
    void datesOnTheOrganisationCalendar_data();
    void datesOnTheOrganisationCalendar();
    void omissionRules_data();
    void omissionRules();
};

// The formatters run here, as the rows are built, so the test itself only compares two texts.
void TestEmployeeFormValues::shownValues_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");

    QTest::newRow("salary 999 stays") << formatSalaryDisplay(999) << u"999"_s;
    QTest::newRow("salary 1000 grouped") << formatSalaryDisplay(1000) << u"1,000"_s;
    // A salary is shown in whole units with grouping, while the rates below keep their fraction
    // and get no grouping.
    QTest::newRow("salary 2500000.49 rounded down") << formatSalaryDisplay(2500000.49) << u"2,500,000"_s;
    QTest::newRow("rate 0.5 keeps its fraction") << fmtDed(0.5) << u"0.5"_s;
    QTest::newRow("rate 0.4 keeps its fraction") << fmtDed(0.4) << u"0.4"_s;
    QTest::newRow("rate 2500 without grouping") << fmtDed(2500) << u"2500"_s;
    // A rate of 0 and a missing rate look the same in the field. The parser matches this by
    // reading "0" as no rate.
    QTest::newRow("rate 0 is empty") << fmtDed(0.0) << u""_s;
    QTest::newRow("no rate is empty") << fmtDed(std::nullopt) << u""_s;
    QTest::newRow("hours 8.0 without decimals") << flexibleRequiredHoursText(8.0) << u"8"_s;
    QTest::newRow("hours 7.5") << flexibleRequiredHoursText(7.5) << u"7.5"_s;
    QTest::newRow("no hours") << flexibleRequiredHoursText(std::nullopt) << u""_s;
}

void TestEmployeeFormValues::shownValues()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void TestEmployeeFormValues::parsers_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalReal>("expected");

    QTest::newRow("salary with grouping") << u"salary"_s << u"1,500,000"_s << OptionalReal(1500000);
    // Unreadable salary text gives 0 rather than no value, unlike the quota and duration rows,
    // where bad input gives none.
    QTest::newRow("salary of letters is 0") << u"salary"_s << u"abc"_s << OptionalReal(0);
    QTest::newRow("quota 3") << u"quota"_s << u" 3 "_s << OptionalReal(3);
    QTest::newRow("quota -1 is none") << u"quota"_s << u"-1"_s << OptionalReal();
    QTest::newRow("quota 1.5 is none") << u"quota"_s << u"1.5"_s << OptionalReal();
    // The input is the formatter's own output, so this row fails if showing and reading a rate
    // stop agreeing.
    QTest::newRow("rate 0.5 shown and read back") << u"rate"_s << fmtDed(0.5) << OptionalReal(0.5);
    QTest::newRow("rate 0 is none") << u"rate"_s << u"0"_s << OptionalReal();
    QTest::newRow("hours with a decimal comma") << u"hours"_s << u"7,5"_s << OptionalReal(7.5);
    QTest::newRow("empty hours are none") << u"hours"_s << u""_s << OptionalReal();
    // An empty duration falls back to 5, whereas empty hours mean no value. The rows below put the
    // upper limit at 120, inclusive, and refuse fractions.
    QTest::newRow("empty duration is 5") << u"duration"_s << u""_s << OptionalReal(5);
    QTest::newRow("duration 120") << u"duration"_s << u"120"_s << OptionalReal(120);
    QTest::newRow("duration 121 is none") << u"duration"_s << u"121"_s << OptionalReal();
    QTest::newRow("duration 1.5 is none") << u"duration"_s << u"1.5"_s << OptionalReal();
    QTest::newRow("deduction 5,000") << u"deduction"_s << u"5,000"_s << OptionalReal(5000);
    // For this field 0 is a real amount and must stay distinct from no value, unlike the rate per
    // minute above.
    QTest::newRow("deduction 0 stays 0") << u"deduction"_s << u"0"_s << OptionalReal(0);
    QTest::newRow("deduction -1 is none") << u"deduction"_s << u"-1"_s << OptionalReal();
}

void TestEmployeeFormValues::parsers()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QFETCH(OptionalReal, expected);
    OptionalReal actual;
    // Quota and duration are parsed as whole numbers. This widens them to the column's type and
    // keeps an empty result empty, so that one comparison serves all the rules.
    const auto real = [](const OptionalWhole &whole) { return whole ? OptionalReal(double(*whole)) : OptionalReal(); };
    // A rule name that matches none of the branches ends up in the deduction parser, so a new rule
    // needs its own branch before the last else.
    if (rule == u"salary"_s)
        actual = parseSalary(text);
    else if (rule == u"quota"_s)
        actual = real(parseOptionalLeaveQuota(text));
    else if (rule == u"rate"_s)
        actual = parseOptionalDeductionPerMinute(text);
    else if (rule == u"hours"_s)
        actual = parseFlexibleRequiredHours(text);
    else if (rule == u"duration"_s)
        actual = real(parseAutoIfpDuration(text));
    else
        actual = parseAutoIfpDeduction(text);
    QCOMPARE(actual, expected);
}

void TestEmployeeFormValues::datesOnTheOrganisationCalendar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utc"); // "" for not a date

    // Baghdad is three hours ahead of UTC, so midnight there on the 10th is 21:00 UTC on the 9th.
    QTest::newRow("midnight in Baghdad") << u"2025/03/10"_s << u"2025-03-09T21:00:00Z"_s;
    QTest::newRow("blanks typed around the date are dropped") << u"  2025/03/10\t "_s << u"2025-03-09T21:00:00Z"_s;
    QTest::newRow("blanks inside the date are not") << u"2025/ 03/10"_s << u""_s;
    // February 2024 has 29 days, so the 30th rolls on to 1 March, whose midnight in Baghdad is
    // 21:00 UTC on 29 February. A month of 13 is refused instead of rolled.
    QTest::newRow("day past the month's end rolls on") << u"2024/02/30"_s << u"2024-02-29T21:00:00Z"_s;
    QTest::newRow("one-digit month and day") << u"2024/2/3"_s << u""_s;
    QTest::newRow("dashes") << u"2024-02-03"_s << u""_s;
    QTest::newRow("month 13") << u"2024/13/01"_s << u""_s;
}

void TestEmployeeFormValues::datesOnTheOrganisationCalendar()
{
    QFETCH(QString, text);
    QFETCH(QString, utc);
    const std::optional<QDateTime> instant = firstPaymentTextToApiUtc(text);
    if (utc.isEmpty()) {
        // Refused text ends the test here, because the checks below dereference the parsed
        // results.
        QVERIFY(!instant);
        return;
    }
    QVERIFY(instant);
    QCOMPARE(instant->toUTC().toString(Qt::ISODate), utc);
    // Shown back on the organisation's calendar, whatever the machine's zone.
    const QDate day = *firstPaymentWallFromText(text);
    QCOMPARE(formatFirstPaymentField(instant), formDateText(day));
    // One second before the organisation's midnight must already show the day before. This catches
    // a conversion that uses another zone or only the UTC date.
    QCOMPARE(formatFirstPaymentField(instant->addSecs(-1)), formDateText(day.addDays(-1)));
}

void TestEmployeeFormValues::omissionRules_data()
{
    QTest::addColumn<EmployeeScheduleTerms>("terms");
    QTest::addColumn<bool>("timesLeftOut");
    QTest::addColumn<OptionalDays>("days");

    // The baseline equals the organisation's times and days. The weekdays are listed in a
    // different order on the two sides and still count as unchanged, so order must not matter to
    // the comparison.
    EmployeeScheduleTerms org;
    org.orgWorkTimesLoaded = true;
    org.orgDefaultWorkStart = u"09:00"_s;
    org.orgDefaultWorkEnd = u"17:00"_s;
    org.orgWorkingWeekdays = QList<int> {7, 1, 2, 3, 4};
    org.workStart = QTime(9, 0);
    org.workEnd = QTime(17, 0);
    org.enabledWeekdays = {1, 2, 3, 4, 7};

    // Only the weekdays are set here, and the organisation's fields keep their initial values.
    // With nothing to compare against, both the times and all seven days are sent.
    EmployeeScheduleTerms failed;
    failed.enabledWeekdays = {1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("organisation times failed: times sent, seven days differ")
        << failed << false << OptionalDays(QList<int> {1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("organisation times and days: nothing sent") << org << true << OptionalDays();
    EmployeeScheduleTerms changedDays = org;
    changedDays.enabledWeekdays = {1, 2, 3, 4, 5, 7};
    QTest::newRow("changed days on organisation times are still sent")
        << changedDays << true << OptionalDays(QList<int> {1, 2, 3, 4, 5, 7});
    // The 08:00 start differs from the organisation's 09:00, yet the flexible flag alone leaves
    // the times out. The extra Friday is still sent, since days are decided separately.
    EmployeeScheduleTerms flexible = changedDays;
    flexible.flexibleWorkHours = true;
    flexible.workStart = QTime(8, 0);
    QTest::newRow("flexible: no times, changed days")
        << flexible << true << OptionalDays(QList<int> {1, 2, 3, 4, 5, 7});
    EmployeeScheduleTerms delegate = org;
    delegate.isDelegate = true;
    delegate.workStart = QTime(8, 0);
    QTest::newRow("delegate without own times: no times") << delegate << true << OptionalDays();
    // The same 08:00 start without the flexible or delegate flag is a real difference, so the
    // times are sent while the unchanged days are not.
    EmployeeScheduleTerms own = org;
    own.workStart = QTime(8, 0);
    QTest::newRow("own times sent") << own << false << OptionalDays();
}

void TestEmployeeFormValues::omissionRules()
{
    QFETCH(EmployeeScheduleTerms, terms);
    QFETCH(bool, timesLeftOut);
    QFETCH(OptionalDays, days);
    QCOMPARE(terms.shouldOmitWorkTimes(), timesLeftOut);
    QCOMPARE(terms.workingWeekdaysForApi(), days);
}

CORVANTILE_TEST_IN_MACHINE_ZONES(TestEmployeeFormValues)
#include "tst_employee_form_values.moc"
