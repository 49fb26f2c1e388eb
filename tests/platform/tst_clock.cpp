/*
 * Pins the shared clock to one instant, checks that both readings return it, then restores the
 * system time.
 */
#include "platform/clock.h"

#include <QTest>

class ClockTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixedInstantIsReadEverywhereUntilRestored()
    {
        const QDateTime fixed(QDate(2026, 12, 31), QTime(22, 30), QTimeZone::utc());
        platform::Clock::setFixed(fixed);
        QCOMPARE(platform::Clock::nowUtc(), fixed);
        QCOMPARE(platform::Clock::nowMsSinceEpoch(), fixed.toMSecsSinceEpoch());

        // An empty source brings back real time; five seconds leaves room for the two separate
        // reads.
        platform::Clock::setSource({});
        QVERIFY(qAbs(platform::Clock::nowMsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()) < 5000);
    }
};

QTEST_GUILESS_MAIN(ClockTest)
#include "tst_clock.moc"
