/*
 * Checks the short total shown for a pair of punches, and the parser that turns a 12-hour label
 * into minutes after midnight. The total is the check-out less the check-in, taken over midnight
 * when it would be negative, and a label that cannot be read gives the text for no total.
 */
#include "rules/attendance_compact_total.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestAttendanceCompactTotal final : public QObject
{
    Q_OBJECT

private slots:
    void total_data()
    {
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<QString>("checkOut");
        QTest::addColumn<QString>("label");
        QTest::newRow("a day shift") << u"AM 09:05"_s << u"PM 05:35"_s << u"اجمالي: 8 س، 30 د"_s;
        // 06:00 is 360 and 22:00 is 1320; 360 - 1320 = -960, and a day of 1440 more gives 480
        // minutes, or 8 hours.
        QTest::newRow("a night wraps to the next day") << u"PM 10:00"_s << u"AM 06:00"_s << u"اجمالي: 8 س، 0 د"_s;
        QTest::newRow("PM 12:15 is noon, AM 12:15 midnight")
            << u"AM 12:15"_s << u"PM 12:15"_s << u"اجمالي: 12 س، 0 د"_s;
        QTest::newRow("a next-day check-out with its weekday")
            << u"PM 10:00"_s << u"AM 06:00 (الأحد)"_s << u"اجمالي: 8 س، 0 د"_s;
        // A difference of zero stays zero and is not taken for a full day.
        QTest::newRow("equal punches") << u"AM 08:00"_s << u"AM 08:00"_s << u"اجمالي: 0 س، 0 د"_s;
        QTest::newRow("spaces around") << u"  AM 09:00 "_s << u"PM05:00"_s << u"اجمالي: 8 س، 0 د"_s;
        QTest::newRow("missing punch") << u"AM 09:00"_s << u"لا يوجد"_s << u"اجمالي: لا يوجد"_s;
        QTest::newRow("leave day") << u"—"_s << u"—"_s << u"اجمالي: لا يوجد"_s;
        QTest::newRow("lower-case mark") << u"am 09:00"_s << u"PM 05:00"_s << u"اجمالي: لا يوجد"_s;
        QTest::newRow("one-digit minutes") << u"AM 9:5"_s << u"PM 05:00"_s << u"اجمالي: لا يوجد"_s;
    }
    void total()
    {
        QFETCH(QString, checkIn);
        QFETCH(QString, checkOut);
        QFETCH(QString, label);
        QCOMPARE(attendanceCompactTotalLabel(checkIn, checkOut), label);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::newRow("PM 12:15") << u"PM 12:15"_s << 12 * 60 + 15;
        QTest::newRow("AM 12:15") << u"AM 12:15"_s << 15;
        // The minutes are added without a range check: 60 + 75 = 135.
        QTest::newRow("minute as written") << u"AM 01:75"_s << 60 + 75;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        // The expected value is wrapped, so a label that fails to parse shows as a mismatch and is
        // never dereferenced.
        QCOMPARE(parse12hToMinutes(text), std::optional<int>(minutes));
    }
};

QTEST_GUILESS_MAIN(TestAttendanceCompactTotal)
#include "tst_attendance_compact_total.moc"
