/*
 * Checks the status a task effectively has at a given moment, the status labels in two languages,
 * and the first and last day of the board periods. The overdue rule compares the due instant with
 * the platform clock, so those tests set the clock themselves before asking. The period windows
 * depend on the anchor passed in and need no clock.
 */
#include "rules/task_board_period.h"
#include "rules/task_status_rules.h"
#include "support/text_language.h"

#include "platform/clock.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestTaskStatusRules final : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, including those that left the clock alone, so a time set by one can't
    // reach the next.
    void cleanup() { platform::Clock::setSource({}); }

    void effectiveStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("dueOffsetUs");
        QTest::addColumn<QString>("expected");
        // The comparison is strict: a task turns overdue once now is past the due instant, not at
        // it.
        QTest::newRow("a due equal to now is not overdue") << u"pending"_s << qint64(0) << u"pending"_s;
        QTest::newRow("one microsecond earlier is overdue") << u"pending"_s << qint64(-1) << u"overdue"_s;
        QTest::newRow("in progress past due turns overdue") << u"in_progress"_s << qint64(-60'000'000) << u"overdue"_s;
        QTest::newRow("completed long ago stays completed")
            << u"completed"_s << qint64(-1'000'000'000) << u"completed"_s;
        QTest::newRow("an unknown status ahead stays itself") << u"paused"_s << qint64(5) << u"paused"_s;
        // Completed is exempt from the time rule, but an unknown status is not: it keeps its text
        // while the due lies ahead and becomes overdue afterwards.
        QTest::newRow("an unknown status past due is overdue") << u"paused"_s << qint64(-5) << u"overdue"_s;
    }
    void effectiveStatus()
    {
        QFETCH(QString, status);
        QFETCH(qint64, dueOffsetUs);
        QFETCH(QString, expected);
        // The instant has a part below a millisecond. One microsecond earlier still falls in the
        // same millisecond, so a comparison cut to milliseconds would miss it.
        const platform::Clock::TimePoint now {std::chrono::microseconds(1'780'000'000'123'456)};
        platform::Clock::setSource([now] { return now; });
        QCOMPARE(taskEffectiveApiStatus(status, now + std::chrono::microseconds(dueOffsetUs)), expected);
    }

    void localAndUtcInstantsAgree()
    {
        platform::Clock::setFixed(QDateTime(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC));
        const QDateTime utc(QDate(2026, 3, 7), QTime(11, 59), Qt::UTC);
        // 11:59 UTC is 14:59 in Baghdad. Comparing wall times with 12:00 would call it still
        // ahead; comparing instants makes it one minute late.
        QCOMPARE(taskEffectiveApiStatus(u"pending"_s, utc.toTimeZone(QTimeZone("Asia/Baghdad"))), u"overdue"_s);
        QCOMPARE(taskEffectiveApiStatus(u"pending"_s, utc.addSecs(120).toLocalTime()), u"pending"_s);
    }

    void labels_data()
    {
        QTest::addColumn<bool>("ckb");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pending ar") << false << u"pending"_s << u"في الانتظار"_s;
        QTest::newRow("completed ar") << false << u"completed"_s << u"مكتمل"_s;
        QTest::newRow("overdue ckb") << true << u"overdue"_s << u"دواکەوتوو"_s;
        QTest::newRow("in progress ckb") << true << u"in_progress"_s << u"لە جێبەجێکردندایە"_s;
        QTest::newRow("unknown is its own label") << true << u"paused"_s << u"paused"_s;
    }
    void labels()
    {
        QFETCH(bool, ckb);
        QFETCH(QString, status);
        QFETCH(QString, expected);
        // The scope needs a name: an unnamed temporary would end on this line, before the label is
        // read.
        const testsupport::TextLanguageScope language(ckb);
        QCOMPARE(taskStatusLabel(status), expected);
    }

    void periodWindows_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // Period codes are ints: 0 day, 1 three days, 2 week, 3 month.
        QTest::newRow("day") << 0 << QDate(2026, 3, 4) << QDate(2026, 3, 4) << QDate(2026, 3, 4);
        // The anchor is the last of the three days: 27 February, 28 February and 1 March.
        QTest::newRow("three days on the 1st reach back into the previous month")
            << 1 << QDate(2026, 3, 1) << QDate(2026, 2, 27) << QDate(2026, 3, 1);
        QTest::newRow("a Sunday anchor runs to Saturday")
            << 2 << QDate(2026, 3, 1) << QDate(2026, 3, 1) << QDate(2026, 3, 7);
        QTest::newRow("a Saturday anchor starts six days before")
            << 2 << QDate(2026, 3, 7) << QDate(2026, 3, 1) << QDate(2026, 3, 7);
        QTest::newRow("month") << 3 << QDate(2024, 2, 10) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    }
    void periodWindows()
    {
        QFETCH(int, period);
        QFETCH(QDate, anchor);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const std::optional<TaskPeriodWindow> window = taskPeriodWindow(period, CivilDate::fromQDate(anchor));
        // A failed check returns here, so the empty optional is not dereferenced below.
        QVERIFY(window);
        QCOMPARE(window->first.toQDate(), first);
        QCOMPARE(window->last.toQDate(), last);
        QVERIFY(window->contains(CivilDate::fromQDate(first)));
        // The day before the first and the day after the last must both fall outside, which
        // catches a window that is one day too wide.
        QVERIFY(!window->contains(CivilDate::fromQDate(first.addDays(-1))));
        QVERIFY(!window->contains(CivilDate::fromQDate(last.addDays(1))));
    }

    // An unknown code gives no window, so callers have to test the optional before using it.
    void otherPeriodHasNoWindow() { QVERIFY(!taskPeriodWindow(7, {2026, 3, 1})); }
};

QTEST_GUILESS_MAIN(TestTaskStatusRules)
#include "tst_task_status_rules.moc"
