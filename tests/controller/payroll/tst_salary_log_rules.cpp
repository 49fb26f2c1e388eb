/*
 * Checks the rules behind the salary log with Qt Test: which dates and instants a chip or a
 * calendar pick selects, the Arabic texts for them, when another page is fetched, how amounts are
 * shown and parsed, and how payouts and movements are filtered and ordered. Most tests are a pair,
 * a _data slot that fills a table and a slot of the same name that runs once per row. Small
 * helpers turn plain row numbers into periods and movements, and ranges into text, so a failing
 * row prints readable values. The platform clock is fixed for the whole run.
 */
#include "controller/payroll/salary_summary_log_controller.h"
#include "core/organization_timezone.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/salary_log_period.h"
#include "support/text_language.h"
#include "utils/salary_log_period_labels.h"
#include "utils/salary_month_label.h"

#include "platform/clock.h"

#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH pass values through the meta-type system, so a column type that Qt
// does not know by itself has to be declared here first.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(CivilDate)

namespace {

// Both ends are printed as they stand, so one day reads as the same date twice. A range that lacks
// either bound gives "none", which means a half-open range would look the same as an unbounded
// one.
QString rangeText(const SalaryLogDateRange &range)
{
    if (!range.from || !range.to)
        return u"none"_s;
    return range.from->toIsoDate() + u".."_s + range.to->toIsoDate();
}

// A period after a chip (-1: none) or a pick (year 0: none) from the organisation's today.
SalaryLogPeriod periodOf(const CivilDate &today, int chip, int year, int month, int day)
{
    // The chip goes in before the pick, so when a row gives both, the pick is the later change.
    // With chip -1 and year 0 the period stays as constructed. A month or day of 0 becomes
    // nullopt, which is how a row asks for a whole year or a whole month.
    SalaryLogPeriod period(today);
    if (chip >= 0)
        period.chooseChip(chip);
    if (year > 0)
        period.applyPick(
            year, month > 0 ? std::optional(month) : std::nullopt, day > 0 ? std::optional(day) : std::nullopt);
    return period;
}

// Movements named by their ids, each created the given hours before 13 May 2026 07:00 UTC.
QList<FinanceMovement> movementsHoursBefore(FinanceMovementKind kind, const QList<std::pair<QString, int>> &entries)
{
    // More hours means older: 0 is 13 May 07:00 UTC and 9 is 12 May 22:00 UTC. The list keeps the
    // order of the entries, so a row can hand over input that is out of order on purpose.
    QList<FinanceMovement> movements;
    for (const auto &[id, hours] : entries) {
        FinanceMovement movement;
        movement.id = id;
        movement.kind = kind;
        movement.setCreatedAt(QDateTime(QDate(2026, 5, 13), QTime(7, 0), QTimeZone::utc()).addSecs(-hours * 3600));
        movements.append(movement);
    }
    return movements;
}

using HoursBefore = QList<std::pair<QString, int>>;

} // namespace

// The macro has to stand outside any namespace, hence its place after the unnamed one. The alias
// also hides the comma in std::pair, which the preprocessor would otherwise take as a second macro
// argument.
Q_DECLARE_METATYPE(HoursBefore)

// The salary log's period filter, its texts and paging rule, the picker's clamps and the edit dialog's values.
class TestSalaryLogRules final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. 09:00 UTC is noon in Baghdad, so the date is
    // 5 March in both zones, the same day that most rows use as today.
    void initTestCase() { platform::Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(9, 0), QTimeZone::utc())); }
    void cleanupTestCase() { platform::Clock::setSource({}); }

    // Qt Test pairs the two slots by name alone: the one ending in _data must match its test
    // exactly, or the test runs without rows.
    void rangesOfChipsAndPicks_data();
    void rangesOfChipsAndPicks();
    void picksMoveTheReferenceDayAndMonth_data();
    void picksMoveTheReferenceDayAndMonth();
    void labelsAndEmptyHints_data();
    void labelsAndEmptyHints();
    void furtherPageRule_data();
    void furtherPageRule();
    void monthLabels();
    void editAmountText_data();
    void editAmountText();
    void editAmountParsing_data();
    void editAmountParsing();
    void periodBoundsOfDecember();
    void payoutsOfTheFilterAndPrimary();
    void instantRangeFollowsEveryChange_data();
    void instantRangeFollowsEveryChange();
    void movementsMergeNewestFirst_data();
    void movementsMergeNewestFirst();
};

void TestSalaryLogRules::rangesOfChipsAndPicks_data()
{
    // The values streamed into a row fill these columns from left to right, so a new column needs
    // a value at the same position in each row below.
    QTest::addColumn<CivilDate>("today");
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("range");
    const CivilDate march5 {2026, 3, 5};
    QTest::newRow("today: the reference day twice") << march5 << 0 << 0 << 0 << 0 << u"2026-03-05..2026-03-05"_s;
    // The reference day counts as one of the three: 3, 4 and 5 March.
    QTest::newRow("last 3 days") << march5 << 1 << 0 << 0 << 0 << u"2026-03-03..2026-03-05"_s;
    // Not a calendar week: seven days including today, so 27 and 28 February plus 1 to 5 March.
    QTest::newRow("this week: the seven days ending today")
        << march5 << 2 << 0 << 0 << 0 << u"2026-02-27..2026-03-05"_s;
    // The range runs to the end of the month, past today, unlike the two chips before it that stop
    // at the reference day.
    QTest::newRow("this month") << march5 << 3 << 0 << 0 << 0 << u"2026-03-01..2026-03-31"_s;
    QTest::newRow("all: no bounds") << march5 << 4 << 0 << 0 << 0 << u"none"_s;
    QTest::newRow("this month of February 2028 has 29 days")
        << CivilDate {2028, 2, 10} << 3 << 0 << 0 << 0 << u"2028-02-01..2028-02-29"_s;
    QTest::newRow("a picked year") << march5 << -1 << 2025 << 0 << 0 << u"2025-01-01..2025-12-31"_s;
    QTest::newRow("a picked month") << march5 << -1 << 2024 << 2 << 0 << u"2024-02-01..2024-02-29"_s;
    QTest::newRow("a picked day") << march5 << -1 << 2025 << 6 << 10 << u"2025-06-10..2025-06-10"_s;
}

void TestSalaryLogRules::rangesOfChipsAndPicks()
{
    QFETCH(CivilDate, today);
    QFETCH(int, chip);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, range);
    QCOMPARE(rangeText(periodOf(today, chip, year, month, day).apiRange()), range);
}

void TestSalaryLogRules::picksMoveTheReferenceDayAndMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("chipAfter");
    QTest::addColumn<QString>("refDay");
    QTest::addColumn<QString>("summaryMonth");
    QTest::addColumn<QString>("rangeAfter");
    // The filter spans the whole year, but the reference day falls to 1 January, so the summary
    // covers January only. This is the row where the summary month and the filter differ after a
    // pick alone.
    QTest::newRow("a year alone: 1 January")
        << 2025 << 0 << 0 << -1 << u"2025-01-01"_s << u"2025-01-01..2025-01-31"_s << u"2025-01-01..2025-12-31"_s;
    QTest::newRow("a month: its first day")
        << 2025 << 6 << 0 << -1 << u"2025-06-01"_s << u"2025-06-01..2025-06-30"_s << u"2025-06-01..2025-06-30"_s;
    // The chip chosen afterwards replaces the pick as the filter but keeps its day as the
    // reference: the result is 10 June 2025, not 5 March 2026.
    QTest::newRow("a day, then the chip today filters on it")
        << 2025 << 6 << 10 << 0 << u"2025-06-10"_s << u"2025-06-01..2025-06-30"_s << u"2025-06-10..2025-06-10"_s;
    QTest::newRow("a day, then this week counts back from it")
        << 2025 << 6 << 10 << 2 << u"2025-06-10"_s << u"2025-06-01..2025-06-30"_s << u"2025-06-04..2025-06-10"_s;
}

void TestSalaryLogRules::picksMoveTheReferenceDayAndMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, chipAfter);
    QFETCH(QString, refDay);
    QFETCH(QString, summaryMonth);
    QFETCH(QString, rangeAfter);
    SalaryLogPeriod period = periodOf(CivilDate {2026, 3, 5}, -1, year, month, day);
    // The chip must come after the pick here, the reverse of what periodOf does, because the rows
    // check that a chip counts from the picked day.
    if (chipAfter >= 0)
        QVERIFY(period.chooseChip(chipAfter));
    QCOMPARE(period.refDay().toIsoDate(), refDay);
    QCOMPARE(rangeText(period.refMonthRange()), summaryMonth);
    QCOMPARE(rangeText(period.apiRange()), rangeAfter);
}

void TestSalaryLogRules::labelsAndEmptyHints_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("chipLabel");
    QTest::addColumn<QString>("emptyHint");
    // For a chip, the empty hint joins the subtitle and the chip label in quotes. The chip for all
    // leaves the subtitle out, and a picked date leaves the filter part out, since its label
    // already repeats the date.
    QTest::newRow("today") << 0 << 0 << 0 << 0 << u"5 مارس 2026"_s << u"اليوم"_s
                           << u"لا توجد مكافآت أو خصومات ضمن 5 مارس 2026 وفلتر «اليوم»."_s;
    // The subtitle names only the month, although the filter itself covers just 3 to 5 March.
    QTest::newRow("last 3 days: the month") << 1 << 0 << 0 << 0 << u"مارس 2026"_s << u"اخر 3 ايام"_s
                                            << u"لا توجد مكافآت أو خصومات ضمن مارس 2026 وفلتر «اخر 3 ايام»."_s;
    QTest::newRow("all") << 4 << 0 << 0 << 0 << u"كل الفترات"_s << u"الكل"_s
                         << u"لا توجد مكافآت أو خصومات في فلتر «الكل»."_s;
    QTest::newRow("a picked year") << -1 << 2025 << 0 << 0 << u"سنة 2025"_s << u"نتائج: سنة 2025"_s
                                   << u"لا توجد مكافآت أو خصومات ضمن سنة 2025."_s;
    QTest::newRow("a picked month") << -1 << 2025 << 11 << 0 << u"نوفمبر 2025"_s << u"نتائج: نوفمبر 2025"_s
                                    << u"لا توجد مكافآت أو خصومات ضمن نوفمبر 2025."_s;
    QTest::newRow("a picked day, unpadded") << -1 << 2025 << 6 << 7 << u"7 يونيو 2025"_s << u"نتائج: 7 يونيو 2025"_s
                                            << u"لا توجد مكافآت أو خصومات ضمن 7 يونيو 2025."_s;
}

void TestSalaryLogRules::labelsAndEmptyHints()
{
    QFETCH(int, chip);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const SalaryLogPeriod period = periodOf(CivilDate {2026, 3, 5}, chip, year, month, day);
    // QTEST fetches the expected value from the named column itself, which is why these three
    // columns have no QFETCH above.
    QTEST(salary_log_labels::periodSubtitle(period), "subtitle");
    QTEST(salary_log_labels::activeChip(period), "chipLabel");
    QTEST(salary_log_labels::emptyHint(period), "emptyHint");
}

void TestSalaryLogRules::furtherPageRule_data()
{
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("pages");
    QTest::addColumn<qsizetype>("items");
    QTest::addColumn<bool>("more");
    // A page count of 0 means it is unknown, so a page of 25 items is taken as a sign of more and
    // 24 as the end. The casts are needed because QTest insists that a streamed value has exactly
    // the column's type.
    QTest::newRow("no page count, 25 items: go on") << qint64(1) << qint64(0) << qsizetype(25) << true;
    QTest::newRow("no page count, 24 items: stop") << qint64(1) << qint64(0) << qsizetype(24) << false;
    // Once a page count is known it decides alone: 3 items on page 1 of 2 still go on, and 25
    // items on page 2 of 2 stop.
    QTest::newRow("below the page count") << qint64(1) << qint64(2) << qsizetype(3) << true;
    QTest::newRow("the last page, even when full") << qint64(2) << qint64(2) << qsizetype(25) << false;
}

void TestSalaryLogRules::furtherPageRule()
{
    QFETCH(qint64, page);
    QFETCH(qint64, pages);
    QFETCH(qsizetype, items);
    QTEST(salaryLogPageHasMore(page, pages, items), "more");
}

void TestSalaryLogRules::monthLabels()
{
    QCOMPARE(salaryMonthLabel(3), u"مارس"_s);
    // A number that is no month, 0 here and 13 below, comes back as its own digits instead of a
    // name.
    QCOMPARE(salaryMonthLabel(0), u"0"_s);
    // The labels are read in Kurdish from here on, so the Arabic checks have to stay above this
    // line.
    const testsupport::TextLanguageScope kurdish(true);
    QCOMPARE(salaryMonthLabel(3), u"ئازار"_s);
    QCOMPARE(salaryMonthLabel(13), u"13"_s);
}

void TestSalaryLogRules::editAmountText_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // The text has no digit grouping, and a fraction is padded to two places, so 250000.5 ends in
    // .50.
    QTest::newRow("whole: no decimals") << 250000.0 << u"250000"_s;
    QTest::newRow("a fraction: two decimals") << 250000.5 << u"250000.50"_s;
}

void TestSalaryLogRules::editAmountText()
{
    QFETCH(double, amount);
    FinancePayoutRecord payout;
    payout.amountPaid = amount;
    payout.createdAt = QDateTime(QDate(2026, 1, 20), QTime(9, 0), QTimeZone::utc());
    const PayoutEditInput input = SalarySummaryLogController::editInputFor(payout);
    QTEST(input.amountText, "text");
    // Without a period start the dues month is the month of the creation.
    QCOMPARE(input.year, 2026);
    QCOMPARE(input.month, 1);
    QCOMPARE(input.note, QString());
}

void TestSalaryLogRules::editAmountParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("amount");
    // Outer spaces and the grouping commas are dropped before the number is read.
    QTest::newRow("grouped digits") << u" 1,500,000 "_s << std::optional(1500000.0);
    // Zero is a value of its own and must stay distinct from the empty optional that marks a
    // refusal.
    QTest::newRow("zero is accepted") << u"0"_s << std::optional(0.0);
    QTest::newRow("decimals") << u"12.5"_s << std::optional(12.5);
    QTest::newRow("negative refused") << u"-5"_s << std::optional<double>();
    QTest::newRow("empty refused") << u"  "_s << std::optional<double>();
    QTest::newRow("letters refused") << u"abc"_s << std::optional<double>();
    QTest::newRow("infinity refused") << u"inf"_s << std::optional<double>();
}

void TestSalaryLogRules::editAmountParsing()
{
    QFETCH(QString, text);
    QTEST(SalarySummaryLogController::parseEditAmount(text), "amount");
}

void TestSalaryLogRules::periodBoundsOfDecember()
{
    // December in Baghdad starts at 00:00 on the 1st, 21:00 UTC on 30 November. The end is the
    // month's last minute, 23:59 local or 20:59 UTC, not the start of the next month as in the
    // period's instant range.
    const auto [start, end] = SalarySummaryLogController::periodBoundsUtc(2025, 12);
    QCOMPARE(start, QDateTime(QDate(2025, 11, 30), QTime(21, 0), QTimeZone::utc()));
    QCOMPARE(end, QDateTime(QDate(2025, 12, 31), QTime(20, 59), QTimeZone::utc()));
}

void TestSalaryLogRules::payoutsOfTheFilterAndPrimary()
{
    const auto payout = [](const QString &id, QDate created, std::optional<QDate> start, bool cancelled) {
        FinancePayoutRecord record;
        record.id = id;
        const QDateTime createdAt(created, QTime(9, 0), QTimeZone::utc());
        // Midnight of 1 March in Baghdad is 21:00 UTC on 28 February, so a payout for March has a
        // period start that lies in February by its UTC date. Placing it in March depends on the
        // organisation's zone.
        const std::optional<QDateTime> periodStart = start
            ? std::optional(OrganizationTimezone::wallToUtc(CivilDate::fromQDate(*start), QTime(0, 0)))
            : std::nullopt;
        record.createdAt = createdAt;
        record.periodStart = periodStart;
        // Receives the same two instants as the fields above; a change to one should be made to
        // both.
        record.setMonthInstants(createdAt, periodStart);
        if (cancelled)
            record.cancelledAt = createdAt;
        return record;
    };
    // Only the last payout falls outside March: it was created on 1 April and has no period start.
    // The first was created even later, on 2 April, but its period start puts it in March.
    const QList<FinancePayoutRecord> payouts {payout(u"april-for-march"_s, QDate(2026, 4, 2), QDate(2026, 3, 1), false),
        payout(u"march-cancelled"_s, QDate(2026, 3, 20), std::nullopt, true),
        payout(u"march"_s, QDate(2026, 3, 10), std::nullopt, false),
        payout(u"april"_s, QDate(2026, 4, 1), std::nullopt, false)};
    SalaryLogPeriod march(CivilDate {2026, 3, 5});
    march.chooseChip(SalaryLogPeriod::thisMonthChip);
    const QList<FinancePayoutRecord> rows = filteredPayoutsForList(payouts, march);
    QStringList ids;
    for (const FinancePayoutRecord &row : rows)
        ids.append(row.id);
    // Placed by its period start, listed by its creation, newest first; a cancelled one is listed, never primary.
    QCOMPARE(ids, (QStringList {u"april-for-march"_s, u"march-cancelled"_s, u"march"_s}));
    QCOMPARE(primaryActivePayout(rows)->id, u"april-for-march"_s);
    // The slice holds just the cancelled payout, so there is no primary one to return.
    QVERIFY(!primaryActivePayout(rows.mid(1, 1)));

    // The same payouts in another order come out in the same order.
    QList<FinancePayoutRecord> reversed(payouts.rbegin(), payouts.rend());
    // In the first list the three March payouts already stand newest first, so keeping the input
    // order would pass. Only the reversed list shows that the rows are really sorted.
    QStringList reversedIds;
    for (const FinancePayoutRecord &row : filteredPayoutsForList(reversed, march))
        reversedIds.append(row.id);
    QCOMPARE(reversedIds, ids);
}

void TestSalaryLogRules::instantRangeFollowsEveryChange_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("clearPick");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Baghdad is 3 hours ahead of UTC: its days begin at 21:00 UTC the day before.
    QTest::newRow("made: today") << -1 << 0 << 0 << 0 << false << u"2026-03-04T21:00:00Z"_s
                                 << u"2026-03-05T21:00:00Z"_s;
    // The end is exclusive: 31 March 21:00 UTC is already 1 April in Baghdad.
    QTest::newRow("a chip: this month") << 3 << 0 << 0 << 0 << false << u"2026-02-28T21:00:00Z"_s
                                        << u"2026-03-31T21:00:00Z"_s;
    QTest::newRow("a chip: all, every instant") << 4 << 0 << 0 << 0 << false << u"min"_s << u"max"_s;
    QTest::newRow("a picked day") << 3 << 2025 << 6 << 10 << false << u"2025-06-09T21:00:00Z"_s
                                  << u"2025-06-10T21:00:00Z"_s;
    // Clearing drops the pick but not the reference day it set, so the month chip now covers June
    // 2025 rather than March 2026.
    QTest::newRow("a pick cleared: the chip again, on the picked month")
        << 3 << 2025 << 6 << 10 << true << u"2025-05-31T21:00:00Z"_s << u"2025-06-30T21:00:00Z"_s;
}

void TestSalaryLogRules::instantRangeFollowsEveryChange()
{
    QFETCH(bool, clearPick);
    QFETCH(int, chip);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    SalaryLogPeriod period = periodOf(CivilDate {2026, 3, 5}, chip, year, month, day);
    if (clearPick)
        period.clearCalendar();
    const auto instantText = [](qint64 ms) {
        // The two extremes of qint64 stand for no bound and are caught first, since they do not
        // convert to a usable date.
        if (ms == std::numeric_limits<qint64>::min())
            return u"min"_s;
        if (ms == std::numeric_limits<qint64>::max())
            return u"max"_s;
        return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
    };
    QTEST(instantText(period.instantRange().fromMs), "from");
    QTEST(instantText(period.instantRange().toMs), "to");
}

void TestSalaryLogRules::movementsMergeNewestFirst_data()
{
    QTest::addColumn<HoursBefore>("bonuses");
    QTest::addColumn<HoursBefore>("deductions");
    QTest::addColumn<QStringList>("merged");
    QTest::newRow("both newest first, interleaved")
        << HoursBefore {{u"b1"_s, 0}, {u"b2"_s, 3}, {u"b3"_s, 9}} << HoursBefore {{u"d1"_s, 1}, {u"d2"_s, 4}}
        << QStringList {u"b1"_s, u"d1"_s, u"b2"_s, u"d2"_s, u"b3"_s};
    // With no time difference to decide, the bonus goes ahead of the deduction.
    QTest::newRow("equal instants: the bonus first")
        << HoursBefore {{u"b1"_s, 2}} << HoursBefore {{u"d1"_s, 2}} << QStringList {u"b1"_s, u"d1"_s};
    QTest::newRow("no bonuses") << HoursBefore {} << HoursBefore {{u"d1"_s, 1}, {u"d2"_s, 5}}
                                << QStringList {u"d1"_s, u"d2"_s};
    QTest::newRow("bonuses oldest first are put in order") << HoursBefore {{u"b3"_s, 9}, {u"b2"_s, 3},
        {u"b1"_s, 0}} << HoursBefore {{u"d1"_s, 1}} << QStringList {u"b1"_s, u"d1"_s, u"b2"_s, u"b3"_s};
    // The disorder sits in what is left after the only bonus is taken, the part a plain merge
    // would copy over without comparing: d3 at 8 hours must still move behind d2 at 4.
    QTest::newRow("a deduction out of order after the bonuses ran out")
        << HoursBefore {{u"b1"_s, 0}} << HoursBefore {{u"d1"_s, 1}, {u"d3"_s, 8}, {u"d2"_s, 4}}
        << QStringList {u"b1"_s, u"d1"_s, u"d2"_s, u"d3"_s};
    // b1a, b1b and d1 share one instant. Sorting has to be stable to keep b1a before b1b, and the
    // bonuses still precede the deduction; b2, the oldest, moves from first to last.
    QTest::newRow("out of order with equal instants keeps their order") << HoursBefore {{u"b2"_s, 6}, {u"b1a"_s, 2},
        {u"b1b"_s, 2}} << HoursBefore {{u"d1"_s, 2}} << QStringList {u"b1a"_s, u"b1b"_s, u"d1"_s, u"b2"_s};
}

void TestSalaryLogRules::movementsMergeNewestFirst()
{
    QFETCH(HoursBefore, bonuses);
    QFETCH(HoursBefore, deductions);
    // The merge yields pointers to movements, so both lists are named locals that outlive the loop
    // reading through them.
    const QList<FinanceMovement> bonusList = movementsHoursBefore(FinanceMovementKind::bonus, bonuses);
    const QList<FinanceMovement> deductionList = movementsHoursBefore(FinanceMovementKind::deduction, deductions);
    QStringList merged;
    for (const FinanceMovement *movement : mergeMovementsNewestFirst(bonusList, deductionList))
        merged.append(movement->id);
    QTEST(merged, "merged");
}

// Supplies main(), which runs the test slots. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file; without it the meta-object code is missing at link
// time.
QTEST_MAIN(TestSalaryLogRules)
#include "tst_salary_log_rules.moc"
