/*
 * Checks the rule that turns an employee record, an optional check-in and a leave flag into a
 * presence, a reason and a time to show. It also covers the helper that finds the first check-in
 * of a day for each employee and the reading of presence codes. Instants are built from the
 * organisation's wall clock but handed over in UTC, so the expected times hold only if the rule
 * converts back to the organisation's zone.
 */
#include "core/organization_timezone.h"
#include "model/branch/branch_employee_item.h"
#include "rules/roster_presence_fallback.h"

#include "support/machine_zones.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// An instant given on the organisation's clock.
QDateTime orgWall(int day, int hour, int minute, int second = 0)
{
    // The result is in UTC and no longer carries the organisation's zone, so its own time() can
    // differ from the hour and minute passed in.
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), OrganizationTimezone::zone()).toUTC();
}

AttendanceListRow checkIn(const QString &employeeId, const QDateTime &at, int workDay)
{
    AttendanceListRow row;
    row.employeeId = employeeId;
    row.attendanceType = u"check_in"_s;
    row.timestamp = at;
    // The work day is midnight UTC of a date given apart from the timestamp, so a row's day does
    // not have to be derived from its instant.
    row.workDate = QDateTime(QDate(2026, 3, workDay), QTime(0, 0), QTimeZone::utc());
    return row;
}

} // namespace

class TestRosterPresenceFallback final : public QObject
{
    Q_OBJECT

private slots:
    void decides_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("face");
        QTest::addColumn<bool>("onLeave");
        QTest::addColumn<QString>("workEnd");
        // An invalid QDateTime in this column means no check-in; decides() turns it into an empty
        // optional.
        QTest::addColumn<QDateTime>("checkIn");
        // Presence and reason travel as int, so the enums need no metatype registration to serve
        // as test data.
        QTest::addColumn<int>("presence");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QTime>("shown");
        using P = BranchEmployeePresence;
        using R = RosterFallbackPresence::Reason;
        const QDateTime none;
        const QDateTime nine = orgWall(7, 9, 0);
        // Face and check-in would be enough for present here, so only the inactive flag can lead
        // to suspended.
        QTest::newRow("inactive whatever his check-ins")
            << false << true << false << u"17:00"_s << nine << int(P::suspended) << int(R::suspended) << QTime();
        // The same 09:00 check-in gives present once a face is enrolled; without one it is ignored
        // and no time is shown.
        QTest::newRow("no face with a check-in")
            << true << false << false << u"17:00"_s << nine << int(P::absent) << int(R::noFace) << QTime();
        // Without the leave flag this row equals the next one, which ends as absent with
        // noCheckIn.
        QTest::newRow("on leave") << true << true << true << u"17:00"_s << none << int(P::vacation) << int(R::onLeave)
                                  << QTime();
        QTest::newRow("no check-in") << true << true << false << u"17:00"_s << none << int(P::absent)
                                     << int(R::noCheckIn) << QTime();
        // The start itself still counts as on time: 09:00:00 gives present. decides() sets only
        // the end of the shift, so this start is not part of the row.
        QTest::newRow("check-in at the shift start")
            << true << true << false << u"17:00"_s << nine << int(P::present) << int(R::checkedIn) << QTime(9, 0);
        // There is no grace period: 09:00:01 is late. The time shown drops the seconds, so it
        // reads 09:00 all the same.
        QTest::newRow("one second after the start") << true << true << false << u"17:00"_s << orgWall(7, 9, 0, 1)
                                                    << int(P::late) << int(R::checkedIn) << QTime(9, 0);
        // Shift 09:00–03:00: 01:30 on the 8th belongs to the 7th's shift, which started at 09:00 the day before.
        QTest::newRow("early morning of an overnight shift") << true << true << false << u"03:00"_s << orgWall(8, 1, 30)
                                                             << int(P::late) << int(R::checkedIn) << QTime(1, 30);
    }

    void decides()
    {
        QFETCH(bool, active);
        QFETCH(bool, face);
        QFETCH(bool, onLeave);
        QFETCH(QString, workEnd);
        QFETCH(QDateTime, checkIn);
        QFETCH(int, presence);
        QFETCH(int, reason);
        QFETCH(QTime, shown);
        BranchEmployeeItem employee;
        employee.id = u"e1"_s;
        employee.isActive = active;
        employee.faceEnrolled = face;
        employee.workEnd = workEnd;
        const RosterFallbackPresence decided = rosterFallbackPresence(
            employee, checkIn.isValid() ? std::optional<QDateTime>(checkIn) : std::nullopt, onLeave);
        QCOMPARE(int(decided.presence), presence);
        QCOMPARE(int(decided.reason), reason);
        // A missing time becomes an invalid QTime, which equals the QTime() of the rows that show
        // none.
        QCOMPARE(decided.checkInTime.value_or(QTime()), shown);
    }

    void earliestCheckInOfTheDayDecides()
    {
        // On time, then again after a break: the first one counts, so he is present.
        const QList<AttendanceListRow> rows {checkIn(u"e1"_s, orgWall(7, 13, 5), 7),
            checkIn(u"e1"_s, orgWall(7, 8, 55), 7), checkIn(u"e1"_s, orgWall(6, 8, 0), 6),
            checkIn(u"e2"_s, orgWall(6, 8, 0), 6)};
        // The 13:05 row stands before the 08:55 one, so list order cannot pick the right answer.
        // The 08:00 row of the 6th is earlier still and would win if the day were not filtered.
        // The employee e2 has rows on the 6th only and must not appear at all.
        const QHash<QString, QDateTime> earliest = earliestCheckInsOn(rows, CivilDate {2026, 3, 7});
        QCOMPARE(earliest.size(), 1);
        QCOMPARE(earliest.value(u"e1"_s), orgWall(7, 8, 55));
        BranchEmployeeItem employee;
        employee.faceEnrolled = true;
        // 08:55 is before the 09:00 start, so the result is present; the 13:05 check-in would have
        // given late.
        QCOMPARE(
            rosterFallbackPresence(employee, earliest.value(u"e1"_s), false).presence, BranchEmployeePresence::present);
    }

    void presenceCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("presence");
        // Surrounding spaces are removed before the code is matched, but the next row shows that
        // letter case still counts.
        QTest::newRow("late with spaces") << u" late "_s << int(BranchEmployeePresence::late);
        QTest::newRow("Late capitalised") << u"Late"_s << int(BranchEmployeePresence::absent);
        QTest::newRow("no_face") << u"no_face"_s << int(BranchEmployeePresence::absent);
        // An empty code falls to absent, as the wrongly cased one does, and raises no error.
        QTest::newRow("empty") << QString() << int(BranchEmployeePresence::absent);
        QTest::newRow("vacation") << u"vacation"_s << int(BranchEmployeePresence::vacation);
        QTest::newRow("suspended") << u"suspended"_s << int(BranchEmployeePresence::suspended);
    }

    void presenceCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, presence);
        QCOMPARE(int(presenceFromRosterApi(code)), presence);
    }
};

CORVANTILE_TEST_IN_MACHINE_ZONES(TestRosterPresenceFallback)
#include "tst_roster_presence_fallback.moc"
