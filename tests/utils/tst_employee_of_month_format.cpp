/*
 * Checks how an employee's monthly ranking row is written as chips and table cells, which row
 * stands on which podium place, and which months the picker lets through. The chip tests start
 * from plainRow(), change a few counts and compare the chip texts, gathered by texts(), as one
 * ordered list, so a missing, extra or misplaced chip fails. The picker test walks small state
 * objects through year and month steps, with May 2026 as the current month.
 */
#include "model/branch/employee_month_ranking_row.h"
#include "rules/employee_of_month_picker_state.h"
#include "support/text_language.h"
#include "utils/employee_of_month_format.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// A row with nothing to warn about. The first five expected chips repeat these numbers, so a
// change here has to be carried into both the Arabic and the Kurdish lists. The late, overdue,
// absence and ifp fields keep the row type's defaults until a test sets them.
EmployeeMonthRankingRow plainRow()
{
    EmployeeMonthRankingRow row;
    row.rank = 1;
    row.fullName = u"سارة"_s;
    row.score = 87;
    row.pointsTotal = 12;
    row.attendanceRatePercent = 95;
    row.onTimeRatePercent = 90;
    row.workHours = 160;
    row.tasksCompleted = 3;
    row.tasksTotal = 4;
    row.taskCompletionPercent = 75;
    return row;
}

// Reduces the chips to their texts in order, so that one list comparison covers wording, number
// and sequence.
QStringList texts(const QList<EomFigureChip> &chips)
{
    QStringList shown;
    for (const EomFigureChip &chip : chips)
        shown.append(chip.text());
    return shown;
}

} // namespace

class TestEmployeeOfMonthFormat final : public QObject
{
    Q_OBJECT

private slots:
    void figuresAreWritten_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("cell");
        // The same value differs by place: a chip shows -2 as 0, while the table cell keeps the
        // sign.
        QTest::newRow("negative: floored in chips, signed in the table") << -2.0 << u"0"_s << u"-2"_s;
        QTest::newRow("fraction") << 12.5 << u"12.5"_s << u"12.5"_s;
        QTest::newRow("whole") << 12.0 << u"12"_s << u"12"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s << u"0"_s;
    }

    void figuresAreWritten()
    {
        QFETCH(double, points);
        QFETCH(QString, chip);
        QFETCH(QString, cell);
        QCOMPARE(eomPointsText(points), chip);
        QCOMPARE(eomPointsCellText(points), cell);
        // Hours keep at least one decimal but are not cut to one: 160 gives 160.0h and 7.25 stays
        // 7.25h. Scores are rounded to exactly one, so 91.26 becomes 91.3. These four checks do
        // not use the row's data and simply repeat with it.
        QCOMPARE(eomWorkHoursText(160), u"160.0h"_s);
        QCOMPARE(eomWorkHoursText(7.25), u"7.25h"_s);
        QCOMPARE(eomScoreText(87), u"87.0"_s);
        QCOMPARE(eomScoreText(91.26), u"91.3"_s);
    }

    void chipsFollowTheCounts_data()
    {
        QTest::addColumn<int>("late");
        QTest::addColumn<int>("overdue");
        QTest::addColumn<int>("ifpTotal");
        QTest::addColumn<std::optional<int>>("compliance");
        QTest::addColumn<int>("missed");
        QTest::addColumn<bool>("tableShowsChips");
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("nothing to warn") << 0 << 0 << 0 << std::optional<int>() << 0 << false << QStringList();
        QTest::newRow("late days warn") << 2 << 0 << 0 << std::optional<int>() << 0 << true
                                        << QStringList {u"أيام تأخير: 2"_s};
        QTest::newRow("overdue tasks warn")
            << 0 << 1 << 0 << std::optional<int>() << 0 << true << QStringList {u"مهام متأخرة: 1"_s};
        // Three requests with one missed leave two completed, hence 2/3 and 67%. Both extra chips
        // appear on the card, yet missed requests do not make the table row show chips as late
        // days or overdue tasks do.
        QTest::newRow("missed requests alone: card only")
            << 0 << 0 << 3 << std::optional<int>(67) << 1 << false
            << QStringList {u"البصمة الفورية: 2/3 (67%)"_s, u"تجاهل 1 بصمة"_s};
        // An empty percentage is not zero: it removes the compliance chip altogether, although
        // ifpTotal is 3. The chip for missed requests depends on its own count and remains.
        QTest::newRow("no compliance percent: no compliance chip, missed still shown")
            << 0 << 0 << 3 << std::optional<int>() << 3 << false << QStringList {u"تجاهل 3 بصمة"_s};
    }

    void chipsFollowTheCounts()
    {
        QFETCH(int, late);
        QFETCH(int, overdue);
        QFETCH(int, ifpTotal);
        QFETCH(std::optional<int>, compliance);
        QFETCH(int, missed);
        QFETCH(bool, tableShowsChips);
        QFETCH(QStringList, extra);
        EmployeeMonthRankingRow row = plainRow();
        row.lateDays = late;
        row.tasksOverdue = overdue;
        row.ifpTotal = ifpTotal;
        // Completed is derived from the other two counts so that a row cannot contradict itself: 3
        // requests less 1 missed is 2.
        row.ifpCompleted = ifpTotal - missed;
        row.ifpMissed = missed;
        row.ifpCompliancePercent = compliance;
        const QStringList five {u"النقاط: 12"_s, u"الحضور: 95%"_s, u"الالتزام بالموعد: 90%"_s, u"ساعات العمل: 160.0h"_s,
            u"المهام: 3 من 4 (75%)"_s};
        // The five standing chips come first and the warnings follow them, so the order matters
        // here as much as the texts.
        QCOMPARE(texts(eomFigureChips(row)), five + extra);
        QCOMPARE(eomTableRowShowsChips(row), tableShowsChips);
    }

    void kurdishChipsKeepTheFingerprintChipsArabic()
    {
        EmployeeMonthRankingRow row = plainRow();
        row.absentDays = 1;
        row.ifpTotal = 2;
        row.ifpCompleted = 1;
        row.ifpMissed = 1;
        row.ifpCompliancePercent = 50;
        // The scope needs a name to live until the end of the slot. An unnamed object would be
        // destroyed at the end of this statement, before the chips below are made.
        const testsupport::TextLanguageScope kurdish(true);
        // The inner parentheses keep the commas of the braced list from being taken for further
        // arguments of the macro.
        QCOMPARE(texts(eomFigureChips(row)),
            (QStringList {u"خاڵەکان: 12"_s, u"ئامادەبوون: 95%"_s, u"لە کاتدا: 90%"_s, u"کاتژمێری کار: 160.0h"_s,
                u"ئەرکەکان: 3 لە 4 (75%)"_s, u"ڕۆژی غیاب: 1"_s, u"البصمة الفورية: 1/2 (50%)"_s, u"تجاهل 1 بصمة"_s}));
    }

    void podiumPlacesFollowTheServersOrder_data()
    {
        QTest::addColumn<int>("topCount");
        QTest::addColumn<QList<int>>("positions"); // per place 1..3, -1 for an empty place
        // Ranks 1, 1, 2: each place shows the row at its position, nobody twice, nobody left out.
        QTest::newRow("tied ranks") << 3 << QList<int> {0, 1, 2};
        QTest::newRow("two rows: third place empty") << 2 << QList<int> {0, 1, -1};
        QTest::newRow("one row: first place only") << 1 << QList<int> {0, -1, -1};
    }

    void podiumPlacesFollowTheServersOrder()
    {
        QFETCH(int, topCount);
        QFETCH(QList<int>, positions);
        for (int place = 1; place <= 3; ++place) {
            // Places count from 1 and row positions from 0. An empty optional is turned into -1 to
            // match the expected list, so with two rows place 3 compares as -1.
            const std::optional<qsizetype> at = eomPodiumRowIndex(topCount, place);
            QCOMPARE(at ? static_cast<int>(*at) : -1, positions.at(place - 1));
        }
    }

    void pickerStaysWithinTheAllowedMonths()
    {
        const CivilDate may {2026, 5, 1};
        // Opened on the current month: later months and the next year are closed.
        EmployeeOfMonthPickerState current(2026, 5, may);
        QVERIFY(!current.canStepYearForward());
        QCOMPARE(current.maxMonthForYear(2026), 5);
        // June lies after the current month and is refused. The month read after confirm is still
        // 5, so a refused choice leaves the state untouched.
        QVERIFY(!current.selectMonth(6));
        QVERIFY(current.confirm());
        QCOMPARE(current.month(), 5);

        // Last year's November stepped forward lands on May; stepping back keeps May.
        EmployeeOfMonthPickerState november(2025, 11, may);
        // November 2026 would be in the future, so the step pulls the month back to 5. The earlier
        // 11 is not remembered, which is why returning to 2025 still reads 5.
        QVERIFY(november.shiftYear(+1));
        QCOMPARE(november.year(), 2026);
        QCOMPARE(november.month(), 5);
        QVERIFY(november.shiftYear(-1));
        QCOMPARE(november.month(), 5);

        // 2020 is the first year.
        EmployeeOfMonthPickerState first(2020, 3, may);
        QVERIFY(!first.canStepYearBack());
        QVERIFY(!first.shiftYear(-1));

        // Opened on 2018 (the page's arrows reach it): every month open, confirm gives 2018, forward is refused
        // below 2020.
        EmployeeOfMonthPickerState early(2018, 7, may);
        QVERIFY(!early.canStepYearBack());
        QVERIFY(early.canStepYearForward());
        QVERIFY(early.selectMonth(12));
        // The target year decides: from 2018 a step leads to 2019, still under 2020, and is
        // refused without changing the year. From 2019 the same step reaches 2020 and is allowed.
        QVERIFY(!early.shiftYear(+1));
        QCOMPARE(early.year(), 2018);
        QVERIFY(early.confirm());
        QCOMPARE(early.month(), 12);
        EmployeeOfMonthPickerState late2019(2019, 7, may);
        QVERIFY(late2019.shiftYear(+1));
        QCOMPARE(late2019.year(), 2020);
    }
};

QTEST_GUILESS_MAIN(TestEmployeeOfMonthFormat)
#include "tst_employee_of_month_format.moc"
