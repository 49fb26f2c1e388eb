// Random bytes through everything that reads server or stored text: the JSON field readers, every record of the
// sign-in, profile, support, privacy and branch answers, the branch cache, token claims, date-times and body
// decoding, also nested thousands of levels deep. Any crash, leak or undefined behaviour is a finding; ApiException is
// the expected way to refuse.

#include "core/api_date_time.h"
#include "core/api_exception.h"
#include "core/api_response.h"
#include "core/corvantile_api_client.h"
#include "core/json_reader.h"
#include "core/record_readers.h"
#include "core/token_storage.h"
#include "model/account/app_support_contact.h"
#include "model/account/me_profile.h"
#include "model/account/privacy_policy.h"
#include "model/attendance/daily_attendance_board_employee.h"
#include "model/auth/auth_login_result.h"
#include "model/branch/branch_dashboard_summary.h"
#include "model/branch/branch_employee_month_rankings.h"
#include "model/branch/branch_employee_presence_item.h"
#include "model/branch/branch_employee_roster_item.h"
#include "model/branch/branch_leave_dates_map.h"
#include "model/branch/branch_tasks_dashboard_summary.h"
#include "model/branches/branch_item.h"
#include "model/branches/branches_list_result.h"
#include "model/fingerprint/fingerprint_terminal_info.h"
#include "model/fingerprint/instant_fingerprint_assignment_row.h"
#include "model/fingerprint/instant_fingerprint_log_item.h"
#include "model/leaves/leave_log_entry.h"
#include "model/leaves/leave_request_row.h"
#include "model/settings/organization_work_times.h"
#include "model/settings/procedure_rule_row.h"

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

// Absorbs ApiException and nothing else, so another exception type travels on and ends the run.
// Each reader gets a call of its own, because a refusal ends the lambda and would skip whatever
// followed in it.
template <typename Read> void refusesOrReads(Read &&read)
{
    try {
        read();
    } catch (const ApiException &) { }
}

// Tries each key with each reader, whatever type the value has, and drops the results. The four
// readers called without refusesOrReads() are the ones not expected to refuse: an ApiException
// from one would leave this function and skip the remaining keys.
void readEveryField(const json::Json &value)
{
    // The paths for a present field are reached only when the input is an object with one of these
    // names, so a reader of another field needs its key added here.
    static constexpr std::string_view keys[] = {"id", "items", "total", "pages", "salary", "title", "detail", "a"};
    for (const std::string_view key : keys) {
        (void)json::text(value, key);
        (void)json::optTrimmedText(value, key);
        (void)json::boolean(value, key);
        (void)json::trueUnlessFalse(value, key);
        refusesOrReads([&] { (void)json::number(value, key); });
        refusesOrReads([&] { (void)json::integer(value, key); });
        refusesOrReads([&] { (void)json::textList(value, key); });
        refusesOrReads([&] { (void)json::optObject(value, key); });
        // The callback converts the elements it is handed to text, so the walk over the list and
        // the conversion of its entries run together.
        refusesOrReads([&] {
            (void)json::objectList<QString>(
                value, key, [](const json::Json &e) { return json::textForm(e); }, json::SkipNonObjects::Yes);
        });
    }
}

// The workspace, leave, organisation, rule, instant-fingerprint and terminal answers.
void readWorkspaceRecords(const json::Json &value)
{
    // As above, the lenient readers run bare and the strict one is wrapped. A refusal by a lenient
    // reader would skip all the records below.
    for (const std::string_view key : {"rank", "score", "cloud_ws_port", "is_active"}) {
        (void)lenientWholeNumber(value, key);
        (void)lenientReal(value, key);
        refusesOrReads([&] { (void)strictBoolean(value, key, true); });
    }
    refusesOrReads([&] { (void)BranchDashboardSummary::fromApi(value); });
    refusesOrReads([&] { (void)BranchTasksDashboardSummary::fromApi(value); });
    refusesOrReads([&] { (void)BranchEmployeeMonthRankings::fromApi(value); });
    refusesOrReads([&] { (void)EmployeeMonthRankingRow::fromApi(value); });
    refusesOrReads([&] { (void)BranchEmployeesPresenceResult::fromApi(value); });
    refusesOrReads([&] { (void)BranchEmployeesRosterResult::fromApi(value); });
    refusesOrReads([&] { (void)BranchDailyAttendanceBoardResult::fromApi(value); });
    // Some records are also used after reading, by a lookup, a query or writing back to JSON,
    // which reaches code that only an accepted value gets to.
    refusesOrReads([&] { (void)BranchLeaveDatesMap::fromApi(value).datesOf(u"a"_s); });
    refusesOrReads([&] { (void)OrganizationWorkTimes::fromApi(value).toJson().dump(); });
    refusesOrReads([&] { (void)OrganizationRewardPoints::fromApi(value).toJson().dump(); });
    refusesOrReads([&] { (void)ProcedureRuleRow::fromApi(value).toJson().dump(); });
    refusesOrReads([&] { (void)InstantFingerprintAssignmentRow::fromApi(value); });
    refusesOrReads([&] { (void)InstantFingerprintCreateResult::fromApi(value); });
    refusesOrReads([&] { (void)InstantFingerprintLogPageData::fromApi(value); });
    refusesOrReads([&] { (void)FingerprintTerminalInfo::fromApi(value); });
    refusesOrReads([&] { (void)AifaceSyncConfig::fromApi(value).hasLanHttpApi(); });
    refusesOrReads([&] {
        // The date helpers need a finished entry, so they share its lambda and are skipped when
        // the row is refused. The dates are constants, not today, so an input that fails once
        // fails the same way when it is replayed.
        const LeaveLogEntry entry = LeaveLogEntry::fromLeaveRequest(LeaveRequestRow::fromApi(value));
        (void)leaveLogEntryInDateWindow(entry, QDate(2025, 1, 1), QDate(2025, 12, 31));
        (void)leaveLogEntryOverlapsDay(entry, QDate(2025, 6, 1));
        (void)entry.toLeavePeriodRow();
    });
}

} // namespace

// libFuzzer calls this once for each input. It keeps nothing between calls, and the same bytes go
// in turn through the response, the JSON records, the deeply nested forms and the plain text
// readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Points into the byte array above, which must outlive it. The length is given explicitly
    // because the input may contain zero bytes.
    const std::string_view view(bytes.constData(), size);

    // The first line, when there is one, serves as the content type of a response whose body is the rest.
    const qsizetype newline = bytes.indexOf('\n');
    ApiResponse response;
    response.statusCode = 200;
    // "text/html\nabc" becomes the content type "text/html" with the body "abc". A leading newline
    // gives an empty content type, and without a newline no header is set at all.
    if (newline >= 0) {
        response.headers.insert("content-type", bytes.left(newline));
        response.body = bytes.mid(newline + 1);
    } else {
        response.body = bytes;
    }
    // Each way of reading the response is tried separately, so a body refused by one still reaches
    // the others.
    refusesOrReads([&] { (void)parseFastApiDetail(response.text()); });
    refusesOrReads([&] { (void)response.failureMessage(u"فشل"_s); });
    refusesOrReads([&] { (void)response.jsonObject(); });

    refusesOrReads([&] {
        // This parses the whole input, including the line taken as content type above. When it is
        // refused, the outer wrapper ends the block; once it has parsed, the inner wrappers let
        // each record refuse without stopping the next.
        const json::Json value = json::parse(view);
        readEveryField(value);
        refusesOrReads([&] { (void)BranchItem::fromApi(value); });
        refusesOrReads([&] { (void)BranchItem::fromJson(value); });
        refusesOrReads([&] { (void)BranchesListResult::fromApi(value); });
        refusesOrReads([&] { (void)MeProfile::fromApi(value).displayName(); });
        refusesOrReads([&] { (void)AppSupportContact::fromApi(value); });
        refusesOrReads([&] { (void)PrivacyPolicy::fromApi(value); });
        refusesOrReads([&] { (void)AuthLoginResult::fromApi(value); });
        readWorkspaceRecords(value);
    });

    // The same bytes nested as deep as the first byte says (up to about 16,000 levels) under a list and a detail:
    // past the limit every reader refuses, and nothing copies, prints or compares such a value on the way.
    if (size > 0) {
        // The first byte sets the depth and also stays part of the text: an input starting with
        // "{" (123) is nested 7,872 levels deep, a zero byte adds none and 255 gives 16,320.
        const std::size_t depth = std::size_t(data[0]) * 64;
        // The brackets balance, so valid JSON stays valid and only its depth changes.
        const std::string nested = std::string(depth, '[') + std::string(view) + std::string(depth, ']');
        refusesOrReads([&] { readEveryField(json::parse("{\"items\": " + nested + "}")); });
        ApiResponse deep;
        // An error status, unlike the 200 above, so the nested detail arrives the way a failed
        // request would carry it.
        deep.statusCode = 400;
        deep.headers.insert("content-type", "application/json");
        deep.body = QByteArray::fromStdString("{\"detail\": " + nested + "}");
        refusesOrReads([&] { (void)deep.failureMessage(u"فشل"_s); });
        refusesOrReads([&] { (void)deep.jsonObject(); });
    }

    // Invalid UTF-8 turns into replacement characters, so any input yields a string. From here on
    // nothing is wrapped: these readers must answer bad text by their return value, and even an
    // ApiException would end the run.
    const QString text = QString::fromUtf8(bytes);
    const auto cached = BranchItem::listFromStorage(text);
    // Encodes what was accepted and reads it again, so the cache's own output passes through its
    // reader too. The two lists are not compared, so a lost field would not show here.
    if (!cached.isEmpty())
        (void)BranchItem::listFromStorage(BranchItem::encodeList(cached));
    (void)TokenStorage::decodeJwtPayload(text);
    (void)tryParseApiDateTime(text);
    (void)hasExplicitZone(text);
    return 0;
}
