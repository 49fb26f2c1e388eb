/*
 * Fixes how strictly the workspace, organisation and rule records read JSON: which odd values are
 * converted, which fall back to a default and which make fromApi throw ApiParseError. Most tests
 * are tables whose rows are parsed, read by fromApi and flattened into one text that is compared
 * with the expected one. The outcome helper lets refused answers share a table with accepted ones.
 * Strictness differs between records and even between fields of one record, so a rule seen in one
 * test does not carry over to another.
 */
#include "core/api_exception.h"
#include "model/attendance/daily_attendance_board_employee.h"
#include "model/branch/branch_dashboard_summary.h"
#include "model/branch/branch_employee_month_rankings.h"
#include "model/branch/branch_employee_roster_item.h"
#include "model/branch/branch_leave_dates_map.h"
#include "model/branch/branch_tasks_dashboard_summary.h"
#include "model/settings/organization_work_times.h"
#include "model/settings/procedure_rule_row.h"

#include <QTest>

using namespace corvantile;
using json::Json;
using namespace Qt::StringLiterals;

namespace {

Json doc(const char *text)
{
    return Json::parse(text);
}

// Shows an absent value as a visible mark, because a present but empty text would print as nothing
// and the two must stay distinct.
QString optionalText(const std::optional<QString> &value)
{
    return value ? *value : u"<none>"_s;
}

// Keeps an absent number apart from 0, a difference the compliance rows rely on.
QString optionalNumber(const std::optional<int> &value)
{
    return value ? QString::number(*value) : u"<none>"_s;
}

// A QSet has no fixed order, so the texts are sorted before joining. ISO dates sort as text in
// calendar order.
QString datesText(const QSet<QDate> &dates)
{
    QStringList texts;
    for (const QDate &date : dates)
        texts.append(date.toString(Qt::ISODate));
    texts.sort();
    return texts.join(u',');
}

// What a record read gives, as one comparable text; "throws" when the answer is refused.
template <typename Read> QString outcome(Read &&read)
{
    // An exception of an unrelated type is not caught, so a refusal counts as expected only when
    // it is reported as ApiParseError.
    try {
        return read();
    } catch (const ApiParseError &) {
        return u"throws"_s;
    }
}

} // namespace

// How the records of the workspace, organisation and rule answers read the server's values.
class WorkspaceRecordsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dashboardSummary_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        // The expected text holds headcount, absences, percent and late count, then a space and
        // the names joined by a bar. The space stays when there are no names, as in the next row.
        QTest::newRow("figures in order") << QByteArray(R"({"active_headcount": 10, "absent_count": 2,
            "attendance_percent": 80, "late_count": 1, "late_names": ["سارة"], "accounted_active": 10})")
                                          << u"10/2/80/1 سارة"_s;
        QTest::newRow("without late names") << QByteArray("{}") << u"0/0/0/0 "_s;
        QTest::newRow("null among late names is skipped")
            << QByteArray(R"({"late_count": 2, "late_names": ["علي", null, "زينب"]})") << u"0/0/0/2 علي|زينب"_s;
        // The fraction is cut, not rounded: 87.9 gives 87, not 88.
        QTest::newRow("percent truncated") << QByteArray(R"({"attendance_percent": 87.9})") << u"0/0/87/0 "_s;
        QTest::newRow("count as text fails") << QByteArray(R"({"late_count": "3"})") << u"throws"_s;
        // accounted_active is not part of the compared text, yet a wrong type in it still makes
        // the whole read fail.
        QTest::newRow("accounted_active as text fails") << QByteArray(R"({"accounted_active": "9"})") << u"throws"_s;
        QTest::newRow("late names not a list fails") << QByteArray(R"({"late_names": "علي"})") << u"throws"_s;
    }

    void dashboardSummary()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        QCOMPARE(outcome([&] {
            const auto s = BranchDashboardSummary::fromApi(Json::parse(answer.toStdString()));
            return u"%1/%2/%3/%4 "_s.arg(s.activeHeadcount).arg(s.absentCount).arg(s.attendancePercent).arg(s.lateCount)
                + s.lateNames.join(u'|');
        }),
            expected);
    }

    void tasksSummaryRefusesTexts()
    {
        const auto s = BranchTasksDashboardSummary::fromApi(doc(
            R"({"work_date": "2026-01-01", "open_all": 7, "open_today": 3, "overdue_today": 1.9, "completed_today": 2})"));
        // overdue_today arrives as 1.9 and is cut to 1.
        QCOMPARE(QList<int>({s.openAll, s.openToday, s.overdueToday, s.completedToday}), QList<int>({7, 3, 1, 2}));
        // Digits in a text are refused here, whereas a ranking row accepts "12" as its rank.
        QVERIFY_THROWS_EXCEPTION(
            ApiParseError, (void)BranchTasksDashboardSummary::fromApi(doc(R"({"open_all": "7"})")));
    }

    void rankingRowReadsNumbersLeniently_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("expected");
        // rank | name | job | score | late days | ifp compliance
        QTest::newRow("plain numbers") << QByteArray(R"({"rank": 1, "full_name": "علي", "job_title": "محاسب",
            "score": 91.5, "late_days": 2, "ifp_compliance_percent": 75})")
                                       << u"1|علي|محاسب|91.5|2|75"_s;
        // The rest of this row shows what missing keys give: a dash for the name, 0 for score and
        // late days, and no job title or compliance.
        QTest::newRow("rank as a text of digits") << QByteArray(R"({"rank": "12"})") << u"12|—|<none>|0|0|<none>"_s;
        // The whole text must be numeric: "1st" gives 0, not its leading 1.
        QTest::newRow("rank as a text with letters") << QByteArray(R"({"rank": "1st"})") << u"0|—|<none>|0|0|<none>"_s;
        QTest::newRow("score as a decimal text")
            << QByteArray(R"({"score": "4.25", "late_days": 3.9})") << u"0|—|<none>|4.25|3|<none>"_s;
        // The name keeps its outer spaces, while a job title made of spaces counts as absent.
        QTest::newRow("name kept untrimmed, blank job is none")
            << QByteArray(R"({"full_name": " ليلى ", "job_title": "   "})") << u"0| ليلى |<none>|0|0|<none>"_s;
        // Compliance has three outcomes: a missing key or null is absent, a number is kept, and an
        // unreadable value such as "n/a" or a list becomes 0. A real 0 and an unreadable value
        // therefore look alike afterwards, but neither may turn into absent.
        QTest::newRow("compliance 0 is 0") << QByteArray(R"({"ifp_compliance_percent": 0})") << u"0|—|<none>|0|0|0"_s;
        QTest::newRow("compliance null is none")
            << QByteArray(R"({"ifp_compliance_percent": null})") << u"0|—|<none>|0|0|<none>"_s;
        QTest::newRow("compliance as letters is 0")
            << QByteArray(R"({"ifp_compliance_percent": "n/a"})") << u"0|—|<none>|0|0|0"_s;
        QTest::newRow("compliance as a list is 0")
            << QByteArray(R"({"ifp_compliance_percent": [50]})") << u"0|—|<none>|0|0|0"_s;
    }

    void rankingRowReadsNumbersLeniently()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, expected);
        const auto r = EmployeeMonthRankingRow::fromApi(Json::parse(row.toStdString()));
        // The three-text arg call fills its markers in one pass, so none of these values is
        // searched for the markers of the other two. QString::number prints doubles without
        // trailing zeros, which is why the rows expect 91.5 and 0.
        QCOMPARE(u"%1|%2|%3|%4|%5|%6"_s.arg(r.rank)
                     .arg(r.fullName, optionalText(r.jobTitle), QString::number(r.score))
                     .arg(r.lateDays)
                     .arg(optionalNumber(r.ifpCompliancePercent)),
            expected);
    }

    void rankingsSkipNonObjectRows()
    {
        // The text "x" is dropped and the order of the others is kept, so three items leave two
        // rows and index 1 holds rank 2.
        const auto rankings = BranchEmployeeMonthRankings::fromApi(
            doc(R"({"year": 2026, "month": 3, "items": ["x", {"rank": 1}, {"rank": 2}]})"));
        QCOMPARE(rankings.rows.size(), 2);
        QCOMPARE(rankings.rows.at(1).rank, 2);
        QVERIFY(BranchEmployeeMonthRankings::fromApi(doc("{}")).rows.isEmpty());
        // The leniency inside a row does not reach the enclosing object: a year sent as text, or
        // items sent as an object, is refused.
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)BranchEmployeeMonthRankings::fromApi(doc(R"({"year": "2026"})")));
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)BranchEmployeeMonthRankings::fromApi(doc(R"({"items": {}})")));
    }

    void rosterFlagsMustBeBooleans_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("expected");
        // active | face | start-end | image
        QTest::newRow("missing flags and times take the defaults") << QByteArray("{}") << u"1|0|09:00-17:00|<none>"_s;
        // null is treated like a missing key, so the active flag falls back to true and the face
        // flag to false.
        QTest::newRow("null active is active")
            << QByteArray(R"({"is_active": null, "face_encoding_saved": null})") << u"1|0|09:00-17:00|<none>"_s;
        QTest::newRow("given values") << QByteArray(R"({"is_active": false, "face_encoding_saved": true,
            "effective_work_start_time": "08:30", "effective_work_end_time": "16:00", "profile_image_url": "/u/a.jpg"})")
                                      << u"0|1|08:30-16:00|/u/a.jpg"_s;
        // A text in place of the flag is refused, while the delegate flag of a board row quietly
        // reads a text as false.
        QTest::newRow("active as a text fails") << QByteArray(R"({"is_active": "false"})") << u"throws"_s;
        QTest::newRow("face flag as a number fails") << QByteArray(R"({"face_encoding_saved": 1})") << u"throws"_s;
    }

    void rosterFlagsMustBeBooleans()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, expected);
        QCOMPARE(outcome([&] {
            const auto r = BranchEmployeeRosterItem::fromApi(Json::parse(row.toStdString()));
            return u"%1|%2|%3-%4|%5"_s.arg(int(r.isActive))
                .arg(int(r.faceEncodingSaved))
                .arg(r.effectiveWorkStartTime, r.effectiveWorkEndTime, optionalText(r.profileImageUrl));
        }),
            expected);
    }

    void rosterPageFailsOnATextBooleanInAnyRow()
    {
        const auto page = BranchEmployeesRosterResult::fromApi(
            doc(R"({"page": 2, "limit": 25, "total": 30, "pages": 2, "items": [{"employee_id": 5}]})"));
        QCOMPARE(page.pages, 2);
        // The id arrives as the number 5 and is held as text.
        QCOMPARE(page.items.at(0).employeeId, u"5"_s);
        // One bad row spoils the page: the first item, an empty object, is acceptable, but the
        // second makes the whole call throw, so the caller gets no partial list.
        QVERIFY_THROWS_EXCEPTION(ApiParseError,
            (void)BranchEmployeesRosterResult::fromApi(doc(R"({"items": [{}, {"is_active": "true"}]})")));
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)BranchEmployeesRosterResult::fromApi(doc(R"({"total": "30"})")));
        // An item that is no object is an error here, unlike in the rankings, where it is skipped.
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)BranchEmployeesRosterResult::fromApi(doc(R"({"items": [3]})")));
    }

    void boardRowLateMinutes_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fraction truncated")
            << QByteArray(R"({"arrival_late_minutes": 12.7, "is_delegate": true})") << u"12|<none>|1"_s;
        QTest::newRow("missing is none") << QByteArray("{}") << u"<none>|<none>|0"_s;
        // The two kinds of field differ in strictness: the text "true" reads as not a delegate
        // without failing, while a text in a minutes field is refused, as the next row shows.
        QTest::newRow("delegate only for true")
            << QByteArray(R"({"departure_late_minutes": 4, "is_delegate": "true"})") << u"<none>|4|0"_s;
        QTest::newRow("minutes as text fails") << QByteArray(R"({"arrival_late_minutes": "5"})") << u"throws"_s;
    }

    void boardRowLateMinutes()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, expected);
        QCOMPARE(outcome([&] {
            const auto r = DailyAttendanceBoardEmployee::fromApi(Json::parse(row.toStdString()));
            return u"%1|%2|%3"_s.arg(optionalNumber(r.arrivalLateMinutes), optionalNumber(r.departureLateMinutes))
                .arg(int(r.isDelegate));
        }),
            expected);
    }

    void leaveDatesMap()
    {
        // The seven items of e1 give three days. "not a date" and 7 are skipped. Midnight UTC on
        // the 2nd is 03:00 in Baghdad, the same day as the bare date, and the set merges them.
        // 20:59:59 UTC on the 5th is 23:59:59 in Baghdad, still the 5th, so it merges with the
        // item at -05:00.
        const auto map = BranchLeaveDatesMap::fromApi(doc(R"({"by_employee": {
            "e1": ["2025-03-02", "not a date", "2025-03-02T00:00:00Z", "2025-03-04T23:30:00-05:00", 7,
                   "2025-03-05T20:59:59Z", "2025-03-06T21:00:00Z"],
            "e2": null,
            "e3": []}})"));
        // Employees whose value is null or an empty list keep their entries. datesOf gives an
        // empty set for e2 and for an unknown id alike, so only entries can tell them apart.
        QCOMPARE(map.entries.size(), 3);
        QCOMPARE(map.entries.at(0).employeeId, u"e1"_s);
        // A zoned time is a day of Baghdad: late on the 4th at -05:00 is the 5th, 21:00 UTC of the 6th the 7th.
        QCOMPARE(datesText(map.datesOf(u"e1"_s)), u"2025-03-02,2025-03-05,2025-03-07"_s);
        QVERIFY(map.datesOf(u"e2"_s).isEmpty());
        QVERIFY(map.datesOf(u"unknown"_s).isEmpty());
        // A null map reads as no entries, but a list in its place, or a lone text in place of an
        // employee's list, is refused.
        QVERIFY(BranchLeaveDatesMap::fromApi(doc(R"({"by_employee": null})")).entries.isEmpty());
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)BranchLeaveDatesMap::fromApi(doc(R"({"by_employee": []})")));
        QVERIFY_THROWS_EXCEPTION(
            ApiParseError, (void)BranchLeaveDatesMap::fromApi(doc(R"({"by_employee": {"e1": "2025-03-02"}})")));
    }

    void workTimes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no keys gives the defaults") << QByteArray("{}") << u"09:00-17:00 [7,1,2,3,4] "_s;
        // An empty list does not mean a week without working days; it gives the same week as a
        // missing key, in the order 7,1,2,3,4.
        QTest::newRow("empty weekdays give the default week")
            << QByteArray(R"({"working_weekdays": []})") << u"09:00-17:00 [7,1,2,3,4] "_s;
        QTest::newRow("weekdays not a list give the default week")
            << QByteArray(R"({"working_weekdays": "1,2"})") << u"09:00-17:00 [7,1,2,3,4] "_s;
        // The slots come out as 1, 3, 7 although the answer starts with 7. Weekday 1 starts at
        // 09:00 and not at the 08:00 given above it, so a slot's missing times come from the fixed
        // defaults, not from the organisation's own. The number 7.0 is accepted as weekday 7.
        QTest::newRow("slots sorted by weekday") << QByteArray(R"({"default_work_start_time": "08:00",
            "working_weekdays": [6, 7.0], "daily_work_times": [{"weekday": 7, "work_start_time": "10:00"},
            {"weekday": 1}, {"weekday": 3, "work_end_time": "13:00"}]})")
                                                 << u"08:00-17:00 [6,7] 1:09:00-17:00 3:09:00-13:00 7:10:00-17:00"_s;
        // A value that is no list falls back to the default week, but a wrong element inside a
        // real list is refused.
        QTest::newRow("a weekday as text fails") << QByteArray(R"({"working_weekdays": ["1"]})") << u"throws"_s;
        QTest::newRow("a slot without weekday fails") << QByteArray(R"({"daily_work_times": [{}]})") << u"throws"_s;
        QTest::newRow("a slot that is no object fails") << QByteArray(R"({"daily_work_times": [1]})") << u"throws"_s;
    }

    void workTimes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        QCOMPARE(outcome([&] {
            const auto t = OrganizationWorkTimes::fromApi(Json::parse(answer.toStdString()));
            QStringList days;
            for (const int day : t.workingWeekdays)
                days.append(QString::number(day));
            QString text = u"%1-%2 [%3]"_s.arg(t.defaultWorkStartTime, t.defaultWorkEndTime, days.join(u','));
            for (const auto &slot : t.dailyWorkTimes)
                text += u" %1:%2-%3"_s.arg(slot.weekday).arg(slot.workStartTime, slot.workEndTime);
            // Each slot brings its own leading space. Without slots one is added here, which is
            // why those expected texts end with a space after the bracket.
            return t.dailyWorkTimes.isEmpty() ? text + u' ' : text;
        }),
            expected);
    }

    void slotWritesItsKeysInOrder()
    {
        const DailyWorkTimeSlot slot {3, u"08:15"_s, u"15:45"_s};
        // Comparing the dumped text makes the key order count, and also requires the weekday to be
        // written as a number.
        QCOMPARE(QString::fromStdString(slot.toJson().dump()),
            uR"({"weekday":3,"work_start_time":"08:15","work_end_time":"15:45"})"_s);
    }

    // A wrong type gives no value here instead of an exception. The text "250" and a missing key
    // both end as nullopt, so a caller cannot tell them apart.
    void rewardPointsNeverFail()
    {
        QCOMPARE(OrganizationRewardPoints::fromApi(doc(R"({"reward_point_iqd_value": 250})")).rewardPointIqdValue,
            std::optional<double>(250));
        QCOMPARE(OrganizationRewardPoints::fromApi(doc(R"({"reward_point_iqd_value": "250"})")).rewardPointIqdValue,
            std::nullopt);
        QCOMPARE(OrganizationRewardPoints::fromApi(doc("{}")).rewardPointIqdValue, std::nullopt);
    }

    void procedureRule_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        // A missing kind reads as departure, and the numeric id 4 becomes text. The later rows
        // show that a missing id or title is simply empty.
        QTest::newRow("without kind and switch")
            << QByteArray(R"({"id": 4, "title": "تأخير"})") << u"4|departure|تأخير|0|0|0"_s;
        // Three treatments in one row: the text "true" leaves the rule off, 15.5 minutes are cut
        // to 15, and the amount keeps its fraction.
        QTest::newRow("switch as text is off") << QByteArray(R"({"kind": "arrival", "is_enabled": "true",
            "delay_minutes": 15.5, "deduction_amount": 2500.5})")
                                               << u"|arrival||15|2500.5|0"_s;
        QTest::newRow("switched on") << QByteArray(R"({"is_enabled": true})") << u"|departure||0|0|1"_s;
        // The minutes are read strictly, so a text of digits fails the whole rule, while a text in
        // the switch only turns it off.
        QTest::newRow("minutes as text fails") << QByteArray(R"({"delay_minutes": "15"})") << u"throws"_s;
    }

    void procedureRule()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        QCOMPARE(outcome([&] {
            const auto r = ProcedureRuleRow::fromApi(Json::parse(answer.toStdString()));
            return u"%1|%2|%3|%4|%5|%6"_s.arg(r.id, r.kind, r.title)
                .arg(r.delayMinutes)
                .arg(r.deductionAmount)
                .arg(int(r.isEnabled));
        }),
            expected);
    }
};

QTEST_GUILESS_MAIN(WorkspaceRecordsTest)
#include "tst_workspace_records.moc"
