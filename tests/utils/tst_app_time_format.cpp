/*
 * Checks the texts AppTimeFormat makes from instants and bare times of day: 12-hour times with an
 * Arabic morning or evening mark, slashed dates, and the two joined. The test slots are fed by
 * slots of the same name ending in _data, which Qt Test runs first to fill the rows. Rows build
 * their instants with local() or utc(), so equal digits can mean different moments. The expected
 * texts of converted rows hold only in a zone three hours behind UTC, which initTestCase checks
 * before the rows run.
 */
#include "utils/app_time_format.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

using corvantile::AppTimeFormat;

namespace {

// U+202F, the narrow no-break space. An ordinary space before the mark would look much the same on
// screen but fail the comparisons. kAm and kPm are built from this constant during static
// initialisation, which follows the order of definition, so it must stay above them.
const QString kNnbsp(QChar(0x202F));
const QString kAm = kNnbsp + u"ص"_s;
const QString kPm = kNnbsp + u"م"_s;

QDateTime local(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// With equal arguments this is a moment three hours earlier than local() gives in the test zone:
// utc(2026, 3, 7, 12, 0) is 9:00 on the device, while local() with the same digits is 15:00 UTC.
QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

} // namespace

class AppTimeFormatTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the test slots and skips them if it fails, so a machine in another
    // zone gives one clear failure instead of many puzzling ones.
    void initTestCase()
    {
        // The rows below that convert to the device's clock assume the test zone (UTC-3 all year).
        QCOMPARE(QTimeZone::systemTimeZone().offsetFromUtc(utc(2026, 3, 7, 12, 0)), -3 * 3600);
    }

    void time12h_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<bool>("useLocal");
        QTest::addColumn<QString>("expected");
        // Hour 0 has to become 12, not 0, while the minutes keep their leading zero.
        QTest::newRow("just after midnight is 12 am") << local(2026, 3, 7, 0, 7) << true << u"12:07"_s + kAm;
        QTest::newRow("noon is 12 pm") << local(2026, 3, 7, 12, 0) << true << u"12:00"_s + kPm;
        QTest::newRow("last minute of the day") << local(2026, 3, 7, 23, 59) << true << u"11:59"_s + kPm;
        QTest::newRow("morning hour is not padded") << local(2026, 3, 7, 9, 5) << true << u"9:05"_s + kAm;
        QTest::newRow("11 am is still am") << local(2026, 3, 7, 11, 59) << true << u"11:59"_s + kAm;
        // 2:30 UTC less three hours is 23:30 on the evening before, so the conversion changes the
        // mark as well as the hour.
        QTest::newRow("utc instant shown on the device clock") << utc(2026, 3, 7, 2, 30) << true << u"11:30"_s + kPm;
        // The same instant as the row above. With useLocal false its own UTC digits are written,
        // so 2:30 stays in the morning.
        QTest::newRow("utc wall time kept as it is") << utc(2026, 3, 7, 2, 30) << false << u"2:30"_s + kAm;
        QTest::newRow("invalid instant gives nothing") << QDateTime() << true << QString();
    }
    void time12h()
    {
        QFETCH(QDateTime, instant);
        QFETCH(bool, useLocal);
        QFETCH(QString, expected);
        QCOMPARE(AppTimeFormat::time12h(instant, useLocal), expected);
    }

    void timeOfDay_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("withMark");
        QTest::addColumn<QString>("withoutMark");
        QTest::newRow("midnight hour shows 12") << QTime(0, 5) << u"12:05"_s + kAm << u"12:05"_s;
        QTest::newRow("afternoon") << QTime(13, 30) << u"1:30"_s + kPm << u"1:30"_s;
        QTest::newRow("noon") << QTime(12, 0) << u"12:00"_s + kPm << u"12:00"_s;
        // 21:00 at 1970-01-01 would be the previous evening in UTC+x or the next morning in UTC-x if converted.
        QTest::newRow("no zone conversion") << QTime(21, 0) << u"9:00"_s + kPm << u"9:00"_s;
        QTest::newRow("invalid time gives nothing") << QTime() << QString() << QString();
    }
    void timeOfDay()
    {
        QFETCH(QTime, time);
        QFETCH(QString, withMark);
        QFETCH(QString, withoutMark);
        QCOMPARE(AppTimeFormat::time12hFromTimeOfDay(time), withMark);
        QCOMPARE(AppTimeFormat::hourMinuteOnly12h(time), withoutMark);
    }

    void dates_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("dayMonth");
        QTest::addColumn<QString>("ymdLocal");
        QTest::addColumn<QString>("ymdAsIs");
        QTest::newRow("local date padded")
            << local(2026, 3, 7, 10, 0) << u"07/03"_s << u"2026/03/07"_s << u"2026/03/07"_s;
        // 01:00 UTC is the previous evening on the device; dayMonthSlash never converts.
        QTest::newRow("utc early morning crosses the day on the device")
            << utc(2026, 1, 1, 1, 0) << u"01/01"_s << u"2025/12/31"_s << u"2026/01/01"_s;
        // The year is written with as many digits as it has: 987, not 0987.
        QTest::newRow("year is not padded")
            << local(987, 11, 23, 12, 0) << u"23/11"_s << u"987/11/23"_s << u"987/11/23"_s;
        QTest::newRow("invalid date gives nothing") << QDateTime() << QString() << QString() << QString();
    }
    void dates()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, dayMonth);
        QFETCH(QString, ymdLocal);
        QFETCH(QString, ymdAsIs);
        QCOMPARE(AppTimeFormat::dayMonthSlash(dateTime), dayMonth);
        // The default second argument converts to the device's clock, and false in the next call
        // keeps the date's own zone. 01:00 UTC on 1 January therefore gives 2025/12/31 here and
        // 2026/01/01 there.
        QCOMPARE(AppTimeFormat::ymdSlash(dateTime), ymdLocal);
        QCOMPARE(AppTimeFormat::ymdSlash(dateTime, false), ymdAsIs);
    }

    void ymdDotTime12h_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("expected");
        QTest::newRow("local morning") << local(2026, 3, 7, 9, 5) << u"2026/03/07 · 9:05"_s + kAm;
        // 1:30 UTC on the 8th is 22:30 on the 7th here. Converting just one of the two parts would
        // pair the wrong day with the time.
        QTest::newRow("utc instant: date and time both on the device clock")
            << utc(2026, 3, 8, 1, 30) << u"2026/03/07 · 10:30"_s + kPm;
    }
    void ymdDotTime12h()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QString, expected);
        QCOMPARE(AppTimeFormat::ymdDotTime12h(instant), expected);
    }

    void dayMonthAndTime12hOrg_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("expected");
        // The organisation's clock is three hours ahead of UTC; the device's is three hours behind.
        QTest::newRow("late utc evening is the next morning there") << utc(2026, 3, 7, 22, 30) << u"08/03 1:30"_s + kAm;
        // 19:30 on the device is 22:30 UTC, and three hours more make 1:30 on the 8th. The result
        // depends on the moment, not on the zone the QDateTime carries.
        QTest::newRow("the same instant given in device time") << local(2026, 3, 7, 19, 30) << u"08/03 1:30"_s + kAm;
        // 20:59 UTC is 23:59 there; one minute later the date would move on to 08/03.
        QTest::newRow("last minute of the organisation's day") << utc(2026, 3, 7, 20, 59) << u"07/03 11:59"_s + kPm;
        QTest::newRow("organisation noon") << utc(2026, 12, 31, 9, 0) << u"31/12 12:00"_s + kPm;
        QTest::newRow("invalid instant gives nothing") << QDateTime() << QString();
    }
    void dayMonthAndTime12hOrg()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QString, expected);
        QCOMPARE(AppTimeFormat::dayMonthAndTime12hOrg(instant), expected);
    }
};

QTEST_GUILESS_MAIN(AppTimeFormatTest)
#include "tst_app_time_format.moc"
