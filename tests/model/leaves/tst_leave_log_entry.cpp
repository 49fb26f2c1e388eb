/*
 * Checks where a leave log entry falls in time and how entries are made from leave periods and
 * leave requests. The table pairs leave dates, given as text, with a window, and a single test
 * body runs two checks on each row: the window check, and the day check on the window's first day.
 * The other test converts one period and one request and compares the fields that come out.
 */
#include "model/leaves/leave_log_entry.h"

#include "support/machine_zones.h"

#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Sets just the two dates and leaves the other fields at their defaults, so rows differ in nothing
// but their date texts.
LeaveLogEntry entry(const QString &start, const QString &end)
{
    LeaveLogEntry e;
    e.startDate = start;
    e.endDate = end;
    return e;
}

} // namespace

class LeaveLogEntryTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowAndDay_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<bool>("overlapsFrom");
        // Four rows share this leave of 2 to 5 March. Both ends count as leave days: a window from
        // the 5th matches, and so does one that ends on the 2nd.
        const QString s = u"2025-03-02"_s;
        const QString e = u"2025-03-05"_s;
        QTest::newRow("window starting on the last day")
            << s << e << QDate(2025, 3, 5) << QDate(2025, 3, 10) << true << true;
        // The window touches the leave on the 2nd, but the day check looks at the window's first
        // day, 1 March, when the leave has not begun. That is why the two results differ.
        QTest::newRow("window ending on the first day")
            << s << e << QDate(2025, 3, 1) << QDate(2025, 3, 2) << true << false;
        QTest::newRow("window after the leave") << s << e << QDate(2025, 3, 6) << QDate(2025, 3, 10) << false << false;
        QTest::newRow("window before the leave") << s << e << QDate(2025, 2, 1) << QDate(2025, 3, 1) << false << false;
        // The start alone would fall inside this window, yet without an end date the entry matches
        // neither check.
        QTest::newRow("empty end date is in no window")
            << s << QString() << QDate(2025, 3, 1) << QDate(2025, 3, 31) << false << false;
        QTest::newRow("unreadable start")
            << u"2 March"_s << e << QDate(2025, 3, 1) << QDate(2025, 3, 31) << false << false;
        // The end, 23:00 UTC, is already 02:00 on the 3rd in Baghdad, but the start still puts the
        // leave on the 2nd.
        QTest::newRow("date-times count by their day") << u"2025-03-02T09:00:00"_s << u"2025-03-02T23:00:00Z"_s
                                                       << QDate(2025, 3, 2) << QDate(2025, 3, 2) << true << true;
        // Baghdad's midnight of the 2nd is 2025-03-01T21:00:00Z.
        QTest::newRow("a leave from Baghdad's midnight is not on the day before")
            << u"2025-03-01T21:00:00Z"_s << u"2025-03-01T21:00:00Z"_s << QDate(2025, 3, 1) << QDate(2025, 3, 1) << false
            << false;
        QTest::newRow("a leave from Baghdad's midnight is on its day")
            << u"2025-03-01T21:00:00Z"_s << u"2025-03-01T21:00:00Z"_s << QDate(2025, 3, 2) << QDate(2025, 3, 2) << true
            << true;
        // One second earlier than the rows above: 20:59:59 UTC is 23:59:59 in Baghdad, so the
        // leave still belongs to the 1st.
        QTest::newRow("a second before midnight is the day before")
            << u"2025-03-01T20:59:59Z"_s << u"2025-03-01T20:59:59Z"_s << QDate(2025, 3, 1) << QDate(2025, 3, 1) << true
            << true;
    }

    void windowAndDay()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, inWindow);
        QFETCH(bool, overlapsFrom);
        QCOMPARE(leaveLogEntryInDateWindow(entry(start, end), from, to), inWindow);
        QCOMPARE(leaveLogEntryOverlapsDay(entry(start, end), from), overlapsFrom);
    }

    void periodAndRequestBecomeEntries()
    {
        EmployeeLeavePeriodRow period;
        period.id = u"p1"_s;
        period.employeeId = u"e1"_s;
        period.employeeName = u"مريم"_s;
        period.leaveKind = u"timed"_s;
        period.startDate = u"2025-04-01"_s;
        period.endDate = u"2025-04-01"_s;
        period.startTime = u"10:00"_s;
        period.isPaid = false;
        period.leaveRequestId = u"r9"_s;
        period.createdAt = QDateTime(QDate(2025, 3, 30), QTime(8, 0), QTimeZone::utc());
        // The period row is given no status, yet its entry has to count as approved and carry no
        // rejection reason.
        const LeaveLogEntry fromPeriod = LeaveLogEntry::fromLeavePeriod(period);
        QVERIFY(fromPeriod.isApproved());
        QCOMPARE(fromPeriod.rejectionReason, std::nullopt);
        // A stored false means known to be unpaid. It differs from the empty optional that the
        // request below yields, so the two must not be merged.
        QCOMPARE(fromPeriod.isPaid, std::optional<bool>(false));
        const EmployeeLeavePeriodRow back = fromPeriod.toLeavePeriodRow();
        QCOMPARE(back.id, period.id);
        QCOMPARE(back.startTime, period.startTime);
        QCOMPARE(back.leaveRequestId, period.leaveRequestId);
        QCOMPARE(back.createdAt, period.createdAt);

        LeaveRequestRow request;
        request.id = u"r2"_s;
        request.employeeName = u"حسن"_s;
        request.leaveKind = u"daily"_s;
        request.status = u"rejected"_s;
        request.rejectionReason = u"ضغط العمل"_s;
        const LeaveLogEntry fromRequest = LeaveLogEntry::fromLeaveRequest(request);
        QVERIFY(fromRequest.isRejected());
        QVERIFY(!fromRequest.isCancelled());
        // A request's own id becomes the entry's link to the request, while a period brings that
        // link in a separate field, r9 above.
        QCOMPARE(fromRequest.leaveRequestId, std::optional<QString>(u"r2"_s));
        QCOMPARE(fromRequest.leaveKind, std::optional<QString>(u"daily"_s));
        QCOMPARE(fromRequest.isPaid, std::nullopt);
        QCOMPARE(fromRequest.rejectionReason, request.rejectionReason);
    }
};

CORVANTILE_TEST_IN_MACHINE_ZONES(LeaveLogEntryTest)
#include "tst_leave_log_entry.moc"
