/*
 * Tests how an attendance summary row turns its presence kind, direction, delegate flag and late
 * minutes into an Arabic status label and two permissions. The table lists combinations of these
 * inputs, and the test sets them on a fresh record and checks the label and both permissions. In
 * the table, cancelling goes with the kinds onTime and late, adding goes with absent, and no row
 * allows both.
 */
#include "model/attendance/attendance_summary_employee.h"

#include <QTest>

using namespace Qt::StringLiterals;

using corvantile::AttendancePresenceKind;
using corvantile::AttendanceSummaryEmployee;

// Both types must be known to Qt's meta-type system to serve as test data columns.
Q_DECLARE_METATYPE(AttendancePresenceKind)
Q_DECLARE_METATYPE(std::optional<int>)

class AttendanceSummaryEmployeeTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowShowsItsStatusAndAllowedActions_data()
    {
        QTest::addColumn<AttendancePresenceKind>("kind");
        QTest::addColumn<bool>("isDeparture");
        QTest::addColumn<bool>("isDelegate");
        QTest::addColumn<std::optional<int>>("lateMinutes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("canCancel");
        QTest::addColumn<bool>("canAdd");

        // Qt checks each streamed value against its column's type, so an absent value has to be a
        // real std::optional<int>, not a bare nullopt.
        const std::optional<int> none;
        using K = AttendancePresenceKind;
        QTest::newRow("arrival on time") << K::onTime << false << false << none << u"على الوقت"_s << true << false;
        QTest::newRow("departure recorded")
            << K::onTime << true << false << none << u"تم تسجيل الانصراف"_s << true << false;
        // The label carries the minutes when they are known. The next row expects the bare word
        // when they are not, so an absent value must not show as 0.
        QTest::newRow("late arrival with minutes")
            << K::late << false << false << std::optional<int>(12) << u"متأخر 12 دقائق"_s << true << false;
        QTest::newRow("late arrival without minutes")
            << K::late << false << false << none << u"متأخر"_s << true << false;
        // Departure shortens the word for minutes that the arrival label writes out.
        QTest::newRow("late departure with minutes")
            << K::late << true << false << std::optional<int>(5) << u"انصراف متأخر 5 د"_s << true << false;
        QTest::newRow("late departure without minutes")
            << K::late << true << false << none << u"انصراف متأخر"_s << true << false;
        QTest::newRow("absent arrival") << K::absent << false << false << none << u"غائب"_s << false << true;
        QTest::newRow("absent departure") << K::absent << true << false << none << u"لم يُسجَّل انصراف"_s << false << true;
        QTest::newRow("delegate absent arrival may be added")
            << K::absent << false << true << none << u"غائب"_s << false << true;
        // Here the delegate flag matters: an ordinary absent departure may be added, a delegate's
        // may not, although the label is the same. A delegate's absent arrival can still be added.
        QTest::newRow("delegate absent departure may not be added")
            << K::absent << true << true << none << u"لم يُسجَّل انصراف"_s << false << false;
        QTest::newRow("on leave arrival") << K::onLeave << false << false << none << u"مجاز"_s << false << false;
        QTest::newRow("on leave departure") << K::onLeave << true << false << none << u"مجاز"_s << false << false;
        // Unlike an onTime arrival, a delegate's presence cannot be cancelled.
        QTest::newRow("delegate arrived")
            << K::delegatePresent << false << true << none << u"مندوب — حضر"_s << false << false;
        QTest::newRow("delegate not asked to leave")
            << K::delegatePresent << true << true << none << u"مندوب — لا يُطلب انصراف"_s << false << false;
        QTest::newRow("suspended arrival") << K::suspended << false << false << none << u"معلق"_s << false << false;
        QTest::newRow("suspended departure") << K::suspended << true << false << none << u"معلق"_s << false << false;
    }

    void rowShowsItsStatusAndAllowedActions()
    {
        QFETCH(AttendancePresenceKind, kind);
        QFETCH(bool, isDeparture);
        QFETCH(bool, isDelegate);
        QFETCH(std::optional<int>, lateMinutes);
        QFETCH(QString, label);
        QFETCH(bool, canCancel);
        QFETCH(bool, canAdd);

        // The record is filled directly, without JSON, so a failure here points to the label and
        // permission rules and not to parsing.
        AttendanceSummaryEmployee row;
        row.kind = kind;
        row.isDeparture = isDeparture;
        row.isDelegate = isDelegate;
        row.lateMinutes = lateMinutes;
        QCOMPARE(row.statusLabelAr(), label);
        QCOMPARE(row.canCancelRecord(), canCancel);
        QCOMPARE(row.canAddRecord(), canAdd);
    }
};

QTEST_GUILESS_MAIN(AttendanceSummaryEmployeeTest)
#include "tst_attendance_summary_employee.moc"
