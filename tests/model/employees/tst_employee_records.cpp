/*
 * Checks how employee and branch admin records, account permissions, list pages and bulk answers
 * are read from the server's JSON. The records follow different rules for blanks, defaults and
 * wrong types, and the tables often feed one value to several readers to hold those differences in
 * place. Rows carry JSON as text, parse() turns it into a document, and shown() flattens optional
 * results into strings that a table can hold. The clock is pinned around each test because two of
 * the row types fall back to the current time.
 */
#include "core/api_exception.h"
#include "model/branches/branch_admin_action_log_row.h"
#include "model/branches/branch_admin_attendance_profile.h"
#include "model/branches/branch_admin_user.h"
#include "model/employees/employee_account_permissions.h"
#include "model/employees/employee_account_permissions_patch_result.h"
#include "model/employees/employee_bulk_apply_result.h"
#include "model/employees/employee_detail.h"
#include "model/employees/employee_list_row.h"
#include "model/employees/employees_list_result.h"
#include "model/leaves/employee_leave_period_row.h"
#include "platform/clock.h"

#include <QTest>
#include <QTimeZone>

#include <functional>

using namespace corvantile;
using namespace Qt::StringLiterals;
using Json = json::Json;

namespace {

// The conversion yields UTF-8, so a table row may hold any text.
Json parse(const QString &text)
{
    return Json::parse(text.toStdString());
}

// "none" for a missing value, else the value's text; keeps table columns plain strings.
template <typename T> QString shown(const std::optional<T> &value)
{
    // A present but empty text comes back as an empty string, so it stays distinct from a missing
    // one.
    if (!value)
        return u"none"_s;
    // The choice is made at compile time because the branches do not compile for each other's
    // types: a double has no toUTC(), for example. Types not named here are printed as numbers, so
    // 250.0 shows as "250" and 2.5 as "2.5".
    if constexpr (std::is_same_v<T, QString>)
        return *value;
    else if constexpr (std::is_same_v<T, QDateTime>)
        return value->toUTC().toString(Qt::ISODateWithMs);
    else if constexpr (std::is_same_v<T, QList<int>>) {
        // Keeps the order and the repeats of the list, so a row can check sorting as well: 1, 3, 3
        // and 7 show as "1,3,3,7".
        QStringList days;
        for (const int day : *value)
            days.append(QString::number(day));
        return days.join(u',');
    } else
        return QString::number(*value);
}

// Given in UTC so that the expected text does not depend on the time zone of the machine.
const QDateTime kFixedNow(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);

} // namespace

// The tables sit directly above the tests that use them and are tied to them by name: the table
// for x() has to be called x_data().
class TestEmployeeRecords final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each row of a table.
    // cleanup() follows even after a failed row, so the pinned time does not carry over from one
    // row to the next.
    void init() { platform::Clock::setFixed(kFixedNow); }
    void cleanup() { platform::Clock::setSource({}); }

    // An object without any keys is a valid row, not an error; this fixes what each missing key
    // turns into.
    void emptyListRowTakesTheDefaults()
    {
        const EmployeeListRow row = EmployeeListRow::fromApi(Json::object());
        // A null QString compares equal to an empty one, so this does not tell the two apart.
        QCOMPARE(row.id, QString());
        QCOMPARE(row.fullName, QString());
        QCOMPARE(row.salary, 0.0);
        QCOMPARE(row.salaryType, u"monthly"_s);
        QCOMPARE(row.effectiveWorkStartTime, u"09:00"_s);
        QCOMPARE(row.effectiveWorkEndTime, u"17:00"_s);
        QVERIFY(!row.isActive && !row.faceEncodingSaved && !row.isDelegate);
        // Missing instants stay empty in this record, while the leave and action log rows put the
        // current time in their place.
        QVERIFY(!row.createdAt && !row.firstSalaryPayoutAt && !row.profileImageUrl);
    }

    void emptyDetailTakesTheDefaults()
    {
        const EmployeeDetail detail = EmployeeDetail::fromApi(Json::object());
        QCOMPARE(detail.salaryType, u"monthly"_s);
        QCOMPARE(detail.effectiveWorkStartTime, u"09:00"_s);
        QCOMPARE(detail.effectiveWorkEndTime, u"17:00"_s);
        // The default keeps this order, with 7 first, while lists read from the server are sorted.
        // Code using the field cannot count on ascending days.
        QCOMPARE(detail.effectiveWorkingWeekdays, QList<int>({7, 1, 2, 3, 4}));
        // The employee's own weekdays stay empty even though the effective ones have a default, so
        // a caller can tell a personal setting from a fallback.
        QVERIFY(!detail.workingWeekdays);
        // These two flags are on unless the server turns them off, so a missing key gives true, in
        // contrast to the list row's flags.
        QVERIFY(detail.fullDayAbsenceDeductionEnabled);
        QVERIFY(detail.showMobileAttendanceCard);
        QVERIFY(!detail.checkInDeductionPerMinute && !detail.checkOutDeductionPerMinute);
    }

    // A number or a boolean in a text field is printed, not refused, so the reader copes with an
    // id sent as 12 instead of "12".
    void textFieldsTakeTheTextFormOfAnyValue_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("employeeNumber");
        QTest::newRow("numbers print") << uR"({"id": 12, "employee_number": 1001.5})"_s << u"12"_s << u"1001.5"_s;
        QTest::newRow("booleans print") << uR"({"id": true, "employee_number": false})"_s << u"true"_s << u"false"_s;
        // The blanks around an id are kept because the id is an opaque key, and null becomes an
        // empty text.
        QTest::newRow("ids are not trimmed") << uR"({"id": " 7 ", "employee_number": null})"_s << u" 7 "_s << QString();
    }
    void textFieldsTakeTheTextFormOfAnyValue()
    {
        QFETCH(QString, json);
        QFETCH(QString, id);
        QFETCH(QString, employeeNumber);
        const Json obj = parse(json);
        QCOMPARE(EmployeeListRow::fromApi(obj).id, id);
        QCOMPARE(EmployeeListRow::fromApi(obj).employeeNumber, employeeNumber);
        QCOMPARE(EmployeeDetail::fromApi(obj).id, id);
    }

    // The list row trims the time and takes the default when nothing is left. The detail record
    // takes the default only for a missing value and otherwise keeps the text exactly as sent, so
    // its users may meet an empty or padded time.
    void workTimesDifferBetweenRowAndDetail_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("rowStart");
        QTest::addColumn<QString>("detailStart");
        QTest::newRow("missing") << u"{}"_s << u"09:00"_s << u"09:00"_s;
        QTest::newRow("empty text") << uR"({"effective_work_start_time": ""})"_s << u"09:00"_s << QString();
        QTest::newRow("blanks") << uR"({"effective_work_start_time": "  "})"_s << u"09:00"_s << u"  "_s;
        // " 08:30 " becomes "08:30" in the row and keeps both blanks in the detail.
        QTest::newRow("given, padded") << uR"({"effective_work_start_time": " 08:30 "})"_s << u"08:30"_s
                                       << u" 08:30 "_s;
    }
    void workTimesDifferBetweenRowAndDetail()
    {
        QFETCH(QString, json);
        QFETCH(QString, rowStart);
        QFETCH(QString, detailStart);
        QCOMPARE(EmployeeListRow::fromApi(parse(json)).effectiveWorkStartTime, rowStart);
        QCOMPARE(EmployeeDetail::fromApi(parse(json)).effectiveWorkStartTime, detailStart);
    }

    // Elements are cut to whole numbers, kept if they lie from 1 to 7, and sorted. If nothing
    // remains, the result counts as missing: the personal lists become empty optionals and the
    // effective list takes its default.
    void weekdayLists_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("effective");
        // 9 is out of range and goes; 7, 1, 3, 3 is then sorted to 1, 3, 3, 7 with the repeated
        // day kept.
        QTest::newRow("sorted, out of range dropped, repeats kept")
            << u"[7, 1, 9, 3, 3]"_s << u"1,3,3,7"_s << u"1,3,3,7"_s;
        // 5.9 becomes 5 and null is skipped. 0.5 becomes 0 and is dropped, which shows that the
        // range check comes after the cut.
        QTest::newRow("fractions truncate, nulls skipped") << u"[5.9, null, 0.5]"_s << u"5"_s << u"5"_s;
        QTest::newRow("empty list") << u"[]"_s << u"none"_s << u"7,1,2,3,4"_s;
        QTest::newRow("nothing in range") << u"[0, 8]"_s << u"none"_s << u"7,1,2,3,4"_s;
        // A value that is no list at all counts as missing, but a text element inside a list fails
        // the whole parse, as a later table shows.
        QTest::newRow("a text instead of a list") << uR"("1,2")"_s << u"none"_s << u"7,1,2,3,4"_s;
        QTest::newRow("missing") << u"null"_s << u"none"_s << u"7,1,2,3,4"_s;
    }
    void weekdayLists()
    {
        QFETCH(QString, value);
        QFETCH(QString, working);
        QFETCH(QString, effective);
        // arg() replaces each occurrence of %1, so the one value goes under all three keys.
        const Json obj = parse(uR"({"working_weekdays": %1, "effective_working_weekdays": %1,
                                    "auto_instant_fingerprint_weekdays": %1})"_s.arg(value));
        const EmployeeDetail detail = EmployeeDetail::fromApi(obj);
        QCOMPARE(shown(detail.workingWeekdays), working);
        QCOMPARE(shown(detail.autoInstantFingerprintWeekdays), working);
        // The effective list is not optional in the record, so it is wrapped to fit shown().
        QCOMPARE(shown(std::optional(detail.effectiveWorkingWeekdays)), effective);
    }

    // The employee's own rate counts only when it is above zero. Otherwise the general rate is
    // taken as it stands, separately for check-in and check-out.
    void deductionRatesFallBackToTheGeneralRate_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<QString>("checkOut");
        QTest::newRow("zero own rate takes the general one")
            << uR"({"check_in_deduction_per_minute": 0, "deduction_per_minute": 250})"_s << u"250"_s << u"250"_s;
        // Only check-in has a rate of its own, so check-out still takes the general 250.
        QTest::newRow("a positive own rate wins")
            << uR"({"check_in_deduction_per_minute": 100, "deduction_per_minute": 250})"_s << u"100"_s << u"250"_s;
        // -4 is not above zero, so the general rate is used, and its -2 passes through unchanged.
        // Check-in has no own rate and ends at the same -2.
        QTest::newRow("negative own rate, general rate not sign-checked")
            << uR"({"check_out_deduction_per_minute": -4, "deduction_per_minute": -2})"_s << u"-2"_s << u"-2"_s;
        // With no rate anywhere the result stays empty and does not become 0.
        QTest::newRow("both missing") << u"{}"_s << u"none"_s << u"none"_s;
    }
    void deductionRatesFallBackToTheGeneralRate()
    {
        QFETCH(QString, json);
        QFETCH(QString, checkIn);
        QFETCH(QString, checkOut);
        const EmployeeDetail detail = EmployeeDetail::fromApi(parse(json));
        QCOMPARE(shown(detail.checkInDeductionPerMinute), checkIn);
        QCOMPARE(shown(detail.checkOutDeductionPerMinute), checkOut);
    }

    // Two rules are in play. Under the first only the JSON value true gives true; under the second
    // only the JSON value false gives false. Any other value falls to the default side of its rule
    // and raises no error.
    void booleanRulesPerField_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("trueOnlyForTrue");
        QTest::addColumn<bool>("trueUnlessFalse");
        QTest::newRow("true") << u"true"_s << true << true;
        QTest::newRow("false") << u"false"_s << false << false;
        QTest::newRow("missing") << u"null"_s << false << true;
        QTest::newRow("text false") << uR"("false")"_s << false << true;
        QTest::newRow("text true") << uR"("true")"_s << false << true;
        // Numbers are not read as booleans, so 1 and 0 give the same pair of results.
        QTest::newRow("number 1") << u"1"_s << false << true;
        QTest::newRow("number 0") << u"0"_s << false << true;
    }
    void booleanRulesPerField()
    {
        QFETCH(QString, value);
        QFETCH(bool, trueOnlyForTrue);
        QFETCH(bool, trueUnlessFalse);
        // One object holds the keys of three record types. That works because each reader ignores
        // the keys it does not know.
        const Json obj = parse(uR"({"is_active": %1, "is_delegate": %1, "flexible_work_hours_enabled": %1,
            "full_day_absence_deduction_enabled": %1, "show_mobile_attendance_card": %1, "attendance_enabled": %1})"_s
                                   .arg(value));
        const EmployeeDetail detail = EmployeeDetail::fromApi(obj);
        QCOMPARE(detail.isActive, trueOnlyForTrue);
        QCOMPARE(detail.isDelegate, trueOnlyForTrue);
        QCOMPARE(detail.flexibleWorkHoursEnabled, trueOnlyForTrue);
        QCOMPARE(EmployeeListRow::fromApi(obj).isActive, trueOnlyForTrue);
        QCOMPARE(detail.fullDayAbsenceDeductionEnabled, trueUnlessFalse);
        QCOMPARE(detail.showMobileAttendanceCard, trueUnlessFalse);
        // The permissions record has to agree with the detail on both rules, since the absence
        // deduction key occurs in both.
        const EmployeeAccountPermissions permissions = EmployeeAccountPermissions::fromApi(obj);
        QCOMPARE(permissions.attendanceEnabled, trueOnlyForTrue);
        QCOMPARE(permissions.fullDayAbsenceDeductionEnabled, trueUnlessFalse);
    }

    // Texts are trimmed, a time without a zone is taken as UTC, and a given offset is converted. A
    // text that is no date yields nothing instead of failing the parse.
    void serverInstantsReadByTheOneUtcRule_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("instant");
        QTest::newRow("with Z") << uR"("2025-06-02T21:15:45Z")"_s << u"2025-06-02T21:15:45.000Z"_s;
        QTest::newRow("without a zone is UTC") << uR"("2025-06-02T10:00:00")"_s << u"2025-06-02T10:00:00.000Z"_s;
        // 10:00 at three hours ahead of UTC is 07:00 in UTC.
        QTest::newRow("offset") << uR"("2025-06-02T10:00:00+03:00")"_s << u"2025-06-02T07:00:00.000Z"_s;
        QTest::newRow("bare date is UTC midnight") << uR"("2025-06-02")"_s << u"2025-06-02T00:00:00.000Z"_s;
        // Trimming comes first, and the fraction of 250 ms survives.
        QTest::newRow("padded") << uR"("  2025-06-02T10:00:00.250Z ")"_s << u"2025-06-02T10:00:00.250Z"_s;
        QTest::newRow("empty text") << uR"("")"_s << u"none"_s;
        QTest::newRow("not a date") << uR"("yesterday")"_s << u"none"_s;
        QTest::newRow("missing") << u"null"_s << u"none"_s;
    }
    void serverInstantsReadByTheOneUtcRule()
    {
        QFETCH(QString, value);
        QFETCH(QString, instant);
        const Json obj
            = parse(uR"({"created_at": %1, "first_salary_payout_at": %1, "first_work_day": %1})"_s.arg(value));
        QCOMPARE(shown(EmployeeListRow::fromApi(obj).createdAt), instant);
        QCOMPARE(shown(EmployeeListRow::fromApi(obj).firstSalaryPayoutAt), instant);
        QCOMPARE(shown(EmployeeDetail::fromApi(obj).firstWorkDay), instant);
        QCOMPARE(shown(BranchAdminUser::fromApi(obj).createdAt), instant);
        // The leave and action log rows fall back to the clock when the instant is missing or
        // unreadable. With the time pinned in init(), that fallback is a known value; otherwise it
        // would change from run to run.
        const QString orNow = instant == u"none" ? shown(std::optional(kFixedNow)) : instant;
        QCOMPARE(shown(std::optional(EmployeeLeavePeriodRow::fromApi(obj).createdAt)), orNow);
        QCOMPARE(shown(std::optional(BranchAdminActionLogRow::fromApi(obj).createdAt)), orNow);
    }

    void documentPathsAreTrimmedAndEmptyOnesDropped()
    {
        // The padded path is trimmed, null and the empty text are dropped, and the number 5 is
        // printed as "5".
        const EmployeeDetail detail
            = EmployeeDetail::fromApi(parse(uR"({"id_document_urls": ["  /uploads/a.jpg ", null, "", 5]})"_s));
        QCOMPARE(detail.idDocumentUrls, QStringList({u"/uploads/a.jpg"_s, u"5"_s}));
        // A text in place of the list gives an empty list here, whereas a wrongly typed branch_ids
        // fails the parse.
        QVERIFY(EmployeeDetail::fromApi(parse(uR"({"id_document_urls": "x"})"_s)).idDocumentUrls.isEmpty());
    }

    // Lists the type errors that must not be smoothed over. The first column picks the reader from
    // the map in the test.
    void wrongTypesFailTheWholeParse_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("json");
        QTest::newRow("row salary as text") << u"row"_s << uR"({"salary": "1200000"})"_s;
        QTest::newRow("detail salary as text") << u"detail"_s << uR"({"salary": "1200000"})"_s;
        QTest::newRow("detail quota as text") << u"detail"_s << uR"({"allowed_late_minutes": "5"})"_s;
        QTest::newRow("detail own rate as text") << u"detail"_s << uR"({"check_in_deduction_per_minute": "5"})"_s;
        // The valid 1 does not rescue the list; a single text element fails the whole record.
        QTest::newRow("weekday element a text") << u"detail"_s << uR"({"working_weekdays": [1, "2"]})"_s;
        // This flag is strict, unlike the booleans tested above, where a text simply counts as
        // "not true" or "not false".
        QTest::newRow("leave is_paid as text") << u"leave"_s << uR"({"is_paid": "true"})"_s;
        QTest::newRow("permissions late minutes as text") << u"permissions"_s << uR"({"allowed_late_minutes": "5"})"_s;
        QTest::newRow("permissions branch_ids not a list") << u"permissions"_s << uR"({"branch_ids": "b1"})"_s;
        // Once the wrapper key is present it has to hold an object. A list there is an error, not
        // a reason to read the outer object as the permissions.
        QTest::newRow("patch answer permissions a list") << u"patch"_s << uR"({"permissions": []})"_s;
        QTest::newRow("admin branch_ids not a list") << u"admin"_s << uR"({"branch_ids": {}})"_s;
        QTest::newRow("list items not a list") << u"list"_s << uR"({"items": {}})"_s;
        // The first item is valid, since an empty object reads as defaults, so the failure comes
        // from the second.
        QTest::newRow("list item not an object") << u"list"_s << uR"({"items": [{}, 3]})"_s;
        QTest::newRow("list total as text") << u"list"_s << uR"({"items": [], "total": "3"})"_s;
        QTest::newRow("bulk employee_ids not a list") << u"bulk"_s << uR"({"employee_ids": 3})"_s;
    }
    void wrongTypesFailTheWholeParse()
    {
        QFETCH(QString, record);
        QFETCH(QString, json);
        // Each entry discards its result, which gives readers with different return types one
        // common signature. A record name missing from the map makes at() throw std::out_of_range,
        // which is not the exception expected below, so a mistyped row fails instead of passing
        // unnoticed.
        const std::map<QString, std::function<void(const Json &)>> parsers {
            {u"row"_s, [](const Json &o) { (void)EmployeeListRow::fromApi(o); }},
            {u"detail"_s, [](const Json &o) { (void)EmployeeDetail::fromApi(o); }},
            {u"leave"_s, [](const Json &o) { (void)EmployeeLeavePeriodRow::fromApi(o); }},
            {u"permissions"_s, [](const Json &o) { (void)EmployeeAccountPermissions::fromApi(o); }},
            {u"patch"_s, [](const Json &o) { (void)EmployeeAccountPermissionsPatchResult::fromApi(o); }},
            {u"admin"_s, [](const Json &o) { (void)BranchAdminUser::fromApi(o); }},
            {u"list"_s, [](const Json &o) { (void)EmployeesListResult::fromApi(o); }},
            {u"bulk"_s, [](const Json &o) { (void)EmployeeBulkApplyResult::fromApi(o); }},
        };
        QVERIFY_THROWS_EXCEPTION(ApiParseError, parsers.at(record)(parse(json)));
    }

    void listPageCounts_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("items");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("pages");
        // The total counts records across pages, so 40 stands although this page holds 2 items.
        // The numbers are wrapped in qint64 because a table cell must have exactly the type of its
        // column.
        QTest::newRow("as sent") << uR"({"items": [{}, {}], "total": 40, "pages": 2})"_s << 2 << qint64(40)
                                 << qint64(2);
        // Without a total the 3 items on the page are counted; the page count is not worked out
        // and stays 0.
        QTest::newRow("total missing counts the page")
            << uR"({"items": [{}, {}, {}]})"_s << 3 << qint64(3) << qint64(0);
        QTest::newRow("items missing") << uR"({"pages": 1})"_s << 0 << qint64(0) << qint64(1);
    }
    void listPageCounts()
    {
        QFETCH(QString, json);
        QFETCH(int, items);
        QFETCH(qint64, total);
        QFETCH(qint64, pages);
        const EmployeesListResult result = EmployeesListResult::fromApi(parse(json));
        QCOMPARE(result.items.size(), items);
        QCOMPARE(result.total, total);
        QCOMPARE(result.pages, pages);
    }

    void bulkApplyCount_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("count");
        // The count sent by the server wins over the length of the id list: 5, not 1.
        QTest::newRow("as sent") << uR"({"updated_count": 5, "employee_ids": ["a"]})"_s << qint64(5);
        // Without a count the three ids are counted.
        QTest::newRow("length of the ids") << uR"({"employee_ids": ["a", "b", "c"]})"_s << qint64(3);
        QTest::newRow("neither") << u"{}"_s << qint64(0);
    }
    void bulkApplyCount()
    {
        QFETCH(QString, json);
        QFETCH(qint64, count);
        QCOMPARE(EmployeeBulkApplyResult::fromApi(parse(json)).updatedCount, count);
    }

    // Both id lists come from one document so that their different treatment of empty entries is
    // visible side by side.
    void permissionsLists()
    {
        const EmployeeAccountPermissions p = EmployeeAccountPermissions::fromApi(
            parse(uR"({"branch_ids": ["b1", 7, ""], "leave_manage_employee_ids": ["", "e1", " e2"],
                       "check_in_deduction_per_minute": "5", "check_out_deduction_per_minute": 2.5})"_s));
        // The account type was not sent, and the default must not grant branch admin standing.
        QCOMPARE(p.accountType, u"employee"_s);
        QVERIFY(!p.isBranchAdmin());
        // The number is printed as "7" and the empty entry stays, so positions match the list as
        // sent.
        QCOMPARE(p.branchIds, QStringList({u"b1"_s, u"7"_s, QString()}));
        // Here the empty entry is dropped, but the blank before e2 is kept.
        QCOMPARE(p.leaveManageEmployeeIds, QStringList({u"e1"_s, u" e2"_s}));
        // A text rate reads as missing in this record, while the same key sent as text fails the
        // detail record. The numeric rate next to it is still read.
        QVERIFY(!p.checkInDeductionPerMinute);
        QCOMPARE(shown(p.checkOutDeductionPerMinute), u"2.5"_s);
        QVERIFY(EmployeeAccountPermissions::fromApi(parse(uR"({"account_type": "branch_admin"})"_s)).isBranchAdmin());
    }

    // The server's answer may hold the permissions under their own key or be the permissions
    // itself, and both shapes have to give the same kind of result.
    void permissionsAnswerWithAndWithoutWrapper_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("employeeNumber");
        QTest::addColumn<bool>("roleChanged");
        QTest::newRow("wrapped") << uR"({"permissions": {"employee_number": "1001"}, "role_changed": true,
                                         "credentials_revision": 3})"_s
                                 << u"1001"_s << true;
        // Without the wrapper the outer object is read as the permissions, and the missing role
        // flag counts as false.
        QTest::newRow("bare") << uR"({"employee_number": "2002", "account_type": "employee"})"_s << u"2002"_s << false;
    }
    void permissionsAnswerWithAndWithoutWrapper()
    {
        QFETCH(QString, json);
        QFETCH(QString, employeeNumber);
        QFETCH(bool, roleChanged);
        const auto result = EmployeeAccountPermissionsPatchResult::fromApi(parse(json));
        QCOMPARE(result.permissions.employeeNumber, employeeNumber);
        QCOMPARE(result.roleChanged, roleChanged);
        // Does not depend on the row. The document has no wrapper and no permission keys, which is
        // allowed, so the text in place of the revision number is what makes it fail.
        QVERIFY_THROWS_EXCEPTION(ApiParseError,
            (void)EmployeeAccountPermissionsPatchResult::fromApi(parse(uR"({"credentials_revision": "3"})"_s)));
    }

    // This reader is more lenient than the employee ones: it accepts a salary sent as text, which
    // fails the list row and the detail.
    void branchAdminFields_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<double>("salary");
        QTest::addColumn<QString>("salaryType");
        QTest::addColumn<QStringList>("branchIds");
        // The salary type is trimmed and lowered to "daily". For branch ids, trimming only decides
        // whether an entry is blank: " " is dropped, but "b1 " keeps its trailing blank.
        QTest::newRow("numeric text salary, daily in capitals")
            << uR"({"salary": "1500000", "salary_type": " DAILY ", "branch_ids": ["b1 ", " ", "b2"]})"_s << 1500000.0
            << u"daily"_s << QStringList({u"b1 "_s, u"b2"_s});
        // A text that is no number gives 0, and a salary type that is not recognised gives
        // "monthly"; neither is reported as an error.
        QTest::newRow("salary text that is no number")
            << uR"({"salary": "kilo", "salary_type": "weekly"})"_s << 0.0 << u"monthly"_s << QStringList();
        QTest::newRow("missing") << u"{}"_s << 0.0 << u"monthly"_s << QStringList();
        QTest::newRow("number salary") << uR"({"salary": 990.5})"_s << 990.5 << u"monthly"_s << QStringList();
    }
    void branchAdminFields()
    {
        QFETCH(QString, json);
        QFETCH(double, salary);
        QFETCH(QString, salaryType);
        QFETCH(QStringList, branchIds);
        const BranchAdminUser admin = BranchAdminUser::fromApi(parse(json));
        QCOMPARE(admin.salary, salary);
        QCOMPARE(admin.salaryType, salaryType);
        QCOMPARE(admin.branchIds, branchIds);
        // No row sends these keys. The start time stays empty here, while the list row fills in
        // 09:00.
        QVERIFY(!admin.fullName && !admin.effectiveWorkStartTime);
    }

    // A number is not taken for a timestamp, even where it could be read as seconds. Blank texts
    // count as missing, for the name as well as for the instant.
    void branchAdminInstantsOnlyFromTexts()
    {
        const BranchAdminUser admin = BranchAdminUser::fromApi(
            parse(uR"({"created_at": 1717000000, "first_salary_payout_at": "  ", "full_name": "  "})"_s));
        QVERIFY(!admin.createdAt);
        QVERIFY(!admin.firstSalaryPayoutAt);
        QVERIFY(!admin.fullName);
    }

    // The default times replace only a missing key. An empty text is kept, as in the employee
    // detail and unlike the employee list row.
    void attendanceProfileEffectiveTimes_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("missing") << u"{}"_s << u"09:00"_s << u"17:00"_s;
        QTest::newRow("empty kept") << uR"({"effective_work_start_time": "", "effective_work_end_time": ""})"_s
                                    << QString() << QString();
    }
    void attendanceProfileEffectiveTimes()
    {
        QFETCH(QString, json);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const auto profile = BranchAdminAttendanceProfile::fromApi(parse(json));
        QCOMPARE(profile.effectiveWorkStartTime, start);
        QCOMPARE(profile.effectiveWorkEndTime, end);
    }

    // Only a JSON object counts as a snapshot. Other kinds of value leave the field empty, without
    // an error, so one odd entry does not make the log row unreadable.
    void auditRowBeforeAndAfter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("object") << uR"({"salary": 5, "name": "x"})"_s << true;
        QTest::newRow("list") << u"[1]"_s << false;
        QTest::newRow("text") << uR"("x")"_s << false;
        QTest::newRow("null") << u"null"_s << false;
    }
    void auditRowBeforeAndAfter()
    {
        QFETCH(QString, value);
        QFETCH(bool, kept);
        // The value is pasted in as raw JSON, which is why the text row carries its own quotes.
        const BranchAdminActionLogRow row = BranchAdminActionLogRow::fromApi(
            parse(uR"({"before": %1, "after": %1, "actor_name": "  "})"_s.arg(value)));
        QCOMPARE(row.before.has_value(), kept);
        QCOMPARE(row.after.has_value(), kept);
        // Checked only for kept rows, since the optional is empty otherwise. The comparison shows
        // that the object is stored whole, with its numbers and texts unconverted.
        if (kept)
            QVERIFY(*row.before == parse(value));
        // A blank name becomes an empty optional, while the address that was not sent becomes an
        // empty text. Callers have to test the two in different ways.
        QVERIFY(!row.actorName);
        QCOMPARE(row.actorEmail, QString());
    }
};

// Qt Test supplies the main function here with a core application only, which is enough because
// the tests just read JSON and compare values.
QTEST_GUILESS_MAIN(TestEmployeeRecords)
#include "tst_employee_records.moc"
