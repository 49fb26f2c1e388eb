/*
 * Checks which check-outs still belong to a shift that ends on the following day, and which work
 * date a check-out with no check-in beside it falls on. Each rule is asked in two forms, one
 * taking civil dates with optional HH:mm texts and one taking ShiftTimes with day and minute
 * numbers, and both must agree with the same expected value. The rows come from the _data
 * functions, and the test of the same name fetches them by column name.
 */
#include "core/civil_day_math.h"
#include "rules/overnight_checkout_window.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

using Text = std::optional<QString>;

// The year is fixed to that of the work dates in the tests, so a row names only month, day and
// clock time.
CivilDateTime at(int month, int day, int hour, int minute)
{
    return {2025, month, day, hour, minute};
}

const Text kNight = u"22:00"_s;
const Text kMorning = u"06:00"_s;

} // namespace

// QTest passes row values through the metatype system. The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(CivilDate)
Q_DECLARE_METATYPE(CivilDateTime)

// The one window the month statistics pair check-outs in and the employee home takes its day from.
class TestOvernightCheckoutWindow final : public QObject
{
    Q_OBJECT

private slots:
    void windowOfTheNightOfTheTenth_data();
    void windowOfTheNightOfTheTenth();
    void loneCheckOutDate_data();
    void loneCheckOutDate();
};

void TestOvernightCheckoutWindow::windowOfTheNightOfTheTenth_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<CivilDateTime>("checkOut");
    QTest::addColumn<bool>("belongs");

    // With 22:00 to 06:00 on the 10th, the window runs from 10 March 22:00 to 11 March 09:00,
    // which is the end plus three hours. Both limits are included.
    QTest::newRow("a minute before the shift starts: outside") << kNight << kMorning << at(3, 10, 21, 59) << false;
    QTest::newRow("the shift's start opens it") << kNight << kMorning << at(3, 10, 22, 0) << true;
    QTest::newRow("after midnight, within the shift") << kNight << kMorning << at(3, 11, 2, 30) << true;
    QTest::newRow("the shift's end") << kNight << kMorning << at(3, 11, 6, 0) << true;
    QTest::newRow("three hours after the end still belongs") << kNight << kMorning << at(3, 11, 9, 0) << true;
    QTest::newRow("a minute past the three hours does not") << kNight << kMorning << at(3, 11, 9, 1) << false;
    QTest::newRow("the next night is another shift's") << kNight << kMorning << at(3, 11, 22, 30) << false;
    // Equal start and end mean a full day, not an empty shift: from 08:00 on the 10th to 08:00 on
    // the 11th, plus three hours gives 11:00.
    QTest::newRow("a 24-hour shift: its end plus three hours")
        << Text(u"08:00"_s) << Text(u"08:00"_s) << at(3, 11, 11, 0) << true;
    QTest::newRow("a 24-hour shift: a minute later")
        << Text(u"08:00"_s) << Text(u"08:00"_s) << at(3, 11, 11, 1) << false;
}

void TestOvernightCheckoutWindow::windowOfTheNightOfTheTenth()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(CivilDateTime, checkOut);
    QFETCH(bool, belongs);

    QCOMPARE(checkoutBelongsToOvernightShift(checkOut, {2025, 3, 10}, start, end), belongs);
    const OvernightCheckoutWindow window
        = OvernightCheckoutWindow::of(ShiftTimes::fromHhmm(start, end), civil::dayNumber(CivilDate {2025, 3, 10}));
    QCOMPARE(window.holds(civil::minuteNumber(checkOut)), belongs);
}

void TestOvernightCheckoutWindow::loneCheckOutDate_data()
{
    QTest::addColumn<Text>("start");
    QTest::addColumn<Text>("end");
    QTest::addColumn<CivilDateTime>("checkOut");
    QTest::addColumn<CivilDate>("workDate");

    QTest::newRow("early hours belong to the evening before")
        << kNight << kMorning << at(3, 11, 5, 0) << CivilDate {2025, 3, 10};
    QTest::newRow("three hours after the end: still the evening before")
        << kNight << kMorning << at(3, 11, 9, 0) << CivilDate {2025, 3, 10};
    QTest::newRow("a minute later: its own date") << kNight << kMorning << at(3, 11, 9, 1) << CivilDate {2025, 3, 11};
    QTest::newRow("late in the evening: its own date")
        << kNight << kMorning << at(3, 11, 23, 0) << CivilDate {2025, 3, 11};
    // 07:30 on 1 April lies before the 09:00 limit, so stepping back one day must also cross the
    // month's end.
    QTest::newRow("the 1st's early hours belong to the month before")
        << kNight << kMorning << at(4, 1, 7, 30) << CivilDate {2025, 3, 31};
    // A shift from 09:00 to 17:00 does not pass midnight, so even 03:00 is not moved back.
    QTest::newRow("a day shift keeps every check-out on its date")
        << Text(u"09:00"_s) << Text(u"17:00"_s) << at(3, 11, 3, 0) << CivilDate {2025, 3, 11};
}

void TestOvernightCheckoutWindow::loneCheckOutDate()
{
    QFETCH(Text, start);
    QFETCH(Text, end);
    QFETCH(CivilDateTime, checkOut);
    QFETCH(CivilDate, workDate);

    QCOMPARE(checkoutWorkDate(checkOut, start, end), workDate);
    QCOMPARE(
        checkoutWorkDay(ShiftTimes::fromHhmm(start, end), civil::minuteNumber(checkOut)), civil::dayNumber(workDate));
}

QTEST_GUILESS_MAIN(TestOvernightCheckoutWindow)
#include "tst_overnight_checkout_window.moc"
