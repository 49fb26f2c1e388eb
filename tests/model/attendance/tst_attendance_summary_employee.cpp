#include "model/attendance/attendance_summary_employee.h"

#include <QTest>

using corvantile::AttendancePresenceKind;
using corvantile::AttendanceSummaryEmployee;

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

        const std::optional<int> none;
        using K = AttendancePresenceKind;
        QTest::newRow("arrival on time") << K::onTime << false << false << none << QStringLiteral("على الوقت") << true
                                         << false;
        QTest::newRow("departure recorded")
            << K::onTime << true << false << none << QStringLiteral("تم تسجيل الانصراف") << true << false;
        QTest::newRow("late arrival with minutes")
            << K::late << false << false << std::optional<int>(12) << QStringLiteral("متأخر 12 دقائق") << true << false;
        QTest::newRow("late arrival without minutes")
            << K::late << false << false << none << QStringLiteral("متأخر") << true << false;
        QTest::newRow("late departure with minutes")
            << K::late << true << false << std::optional<int>(5) << QStringLiteral("انصراف متأخر 5 د") << true << false;
        QTest::newRow("late departure without minutes")
            << K::late << true << false << none << QStringLiteral("انصراف متأخر") << true << false;
        QTest::newRow("absent arrival") << K::absent << false << false << none << QStringLiteral("غائب") << false
                                        << true;
        QTest::newRow("absent departure")
            << K::absent << true << false << none << QStringLiteral("لم يُسجَّل انصراف") << false << true;
        QTest::newRow("delegate absent arrival may be added")
            << K::absent << false << true << none << QStringLiteral("غائب") << false << true;
        QTest::newRow("delegate absent departure may not be added")
            << K::absent << true << true << none << QStringLiteral("لم يُسجَّل انصراف") << false << false;
        QTest::newRow("on leave arrival")
            << K::onLeave << false << false << none << QStringLiteral("مجاز") << false << false;
        QTest::newRow("on leave departure")
            << K::onLeave << true << false << none << QStringLiteral("مجاز") << false << false;
        QTest::newRow("delegate arrived")
            << K::delegatePresent << false << true << none << QStringLiteral("مندوب — حضر") << false << false;
        QTest::newRow("delegate not asked to leave")
            << K::delegatePresent << true << true << none << QStringLiteral("مندوب — لا يُطلب انصراف") << false << false;
        QTest::newRow("suspended arrival")
            << K::suspended << false << false << none << QStringLiteral("معلق") << false << false;
        QTest::newRow("suspended departure")
            << K::suspended << true << false << none << QStringLiteral("معلق") << false << false;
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
