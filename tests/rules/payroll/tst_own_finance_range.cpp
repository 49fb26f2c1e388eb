/*
 * Checks which first and last day an employee's finance list covers in week, month and day mode.
 * Each row gives a mode, today's date and perhaps a picked day, and the test converts them to
 * civil dates, asks for the range and compares both ends, which are part of the range.
 */
#include "rules/own_finance_range.h"

#include <QTest>

using namespace corvantile;

// Lets Qt Test carry the enum in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(corvantile::OwnFinanceRangeMode)

// The ranges of the employee's own bonuses and deductions on the organisation's calendar.
class TestOwnFinanceRange final : public QObject
{
    Q_OBJECT

private slots:
    void ranges_data();
    void ranges();
};

void TestOwnFinanceRange::ranges_data()
{
    QTest::addColumn<OwnFinanceRangeMode>("mode");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // A default QDate is invalid, which the test below turns into "no day picked".
    const QDate none;
    QTest::newRow("a Wednesday: the Sunday before to the Saturday after")
        << OwnFinanceRangeMode::week << QDate(2026, 5, 13) << none << QDate(2026, 5, 10) << QDate(2026, 5, 16);
    QTest::newRow("a Sunday starts its own week")
        << OwnFinanceRangeMode::week << QDate(2026, 5, 10) << none << QDate(2026, 5, 10) << QDate(2026, 5, 16);
    QTest::newRow("a Saturday ends its own week")
        << OwnFinanceRangeMode::week << QDate(2026, 5, 16) << none << QDate(2026, 5, 10) << QDate(2026, 5, 16);
    // 31 December 2026 is a Thursday, so its week runs from Sunday the 27th into the new year.
    QTest::newRow("a week across the year's end")
        << OwnFinanceRangeMode::week << QDate(2026, 12, 31) << none << QDate(2026, 12, 27) << QDate(2027, 1, 2);
    QTest::newRow("February 2028 ends on the 29th")
        << OwnFinanceRangeMode::month << QDate(2028, 2, 10) << none << QDate(2028, 2, 1) << QDate(2028, 2, 29);
    QTest::newRow("the picked day at both ends") << OwnFinanceRangeMode::day << QDate(2026, 5, 13) << QDate(2025, 11, 3)
                                                 << QDate(2025, 11, 3) << QDate(2025, 11, 3);
    QTest::newRow("day mode without a pick is today")
        << OwnFinanceRangeMode::day << QDate(2026, 5, 13) << none << QDate(2026, 5, 13) << QDate(2026, 5, 13);
    // The pick in November 2025 must not move the range: month mode follows today, 13 May 2026.
    QTest::newRow("a picked day is ignored outside day mode")
        << OwnFinanceRangeMode::month << QDate(2026, 5, 13) << QDate(2025, 11, 3) << QDate(2026, 5, 1)
        << QDate(2026, 5, 31);
}

void TestOwnFinanceRange::ranges()
{
    QFETCH(OwnFinanceRangeMode, mode);
    QFETCH(QDate, today);
    QFETCH(QDate, picked);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    const std::optional<CivilDate> pick = picked.isValid() ? std::optional(CivilDate::fromQDate(picked)) : std::nullopt;
    const CivilDateRange range = ownFinanceRange(mode, CivilDate::fromQDate(today), pick);
    QCOMPARE(range.first.toQDate(), first);
    QCOMPARE(range.last.toQDate(), last);
    // For a week the separate Saturday helper must agree with the end of the range, so the two
    // cannot drift apart unnoticed.
    if (mode == OwnFinanceRangeMode::week)
        QCOMPARE(weekEndSaturday(CivilDate::fromQDate(today)).toQDate(), last);
}

QTEST_GUILESS_MAIN(TestOwnFinanceRange)
#include "tst_own_finance_range.moc"
