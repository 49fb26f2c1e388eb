/*
 * Builds a branch administrator's account from the server's JSON and supplies the salary type and
 * payout day texts used when one is written back. The salary and the instants go through local
 * helpers that give 0 or none for a value of another kind, so one odd field there does not cost
 * the whole account. The two branch lists share a helper that skips blank entries.
 */
#include "model/branches/branch_admin_user.h"

#include "model/record_instants.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Blankness is tested on a trimmed copy but the text is stored untrimmed: " a " stays " a " and "
// " is dropped. BranchAdminPatchRequest::cleanBranchIds is what trims ids on the way out.
QStringList nonBlankTexts(const json::Json &obj, std::string_view key)
{
    QStringList texts;
    if (const json::Json *list = json::optArray(obj, key)) {
        for (const json::Json &element : *list) {
            QString text = json::textForm(element);
            if (!text.trimmed().isEmpty())
                texts.append(std::move(text));
        }
    }
    return texts;
}

double lenientSalary(const json::Json &obj)
{
    const json::Json *value = json::find(obj, "salary");
    if (value && value->is_number())
        return value->get<double>();
    bool ok = false;
    const double parsed = (value ? json::textForm(*value) : QString()).trimmed().toDouble(&ok);
    return ok ? parsed : 0;
}

// Only a text that is not blank is read as an instant.
std::optional<QDateTime> textInstant(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return records::optInstant(obj, key);
}

} // namespace

// Shared by fromApi and BranchAdminPatchRequest::toJson, so the value read and the value sent are
// held to the same two words: " Daily " becomes "daily", and "weekly" or an empty text becomes
// "monthly".
QString BranchAdminUser::normalizedSalaryType(const QString &type)
{
    return type.trimmed().toLower() == u"daily" ? u"daily"_s : u"monthly"_s;
}

QString BranchAdminUser::payoutTextOfDay(QDate day)
{
    // The time is appended as fixed text rather than taken from a QDateTime, so no zone conversion
    // can move the day. The day must be valid: QDate::toString gives an empty text for an invalid
    // one, which would leave only the time part.
    return day.toString(u"yyyy-MM-dd") + u"T00:00:00.000"_s;
}

BranchAdminUser BranchAdminUser::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchAdminUser admin;
    admin.id = json::text(obj, "id");
    admin.branchIds = nonBlankTexts(obj, "branch_ids");
    admin.branchNames = nonBlankTexts(obj, "branch_names");
    admin.email = json::text(obj, "email");
    admin.fullName = json::optTrimmedText(obj, "full_name");
    admin.phone = json::optTrimmedText(obj, "phone");
    admin.profileImageUrl = json::optTrimmedText(obj, "profile_image_url");
    admin.attendanceEnabled = json::boolean(obj, "attendance_enabled");
    admin.attendanceFaceRegistered = json::boolean(obj, "attendance_face_registered");
    admin.tasksEnabled = json::boolean(obj, "tasks_enabled");
    admin.salaryType = normalizedSalaryType(json::text(obj, "salary_type"));
    admin.salary = lenientSalary(obj);
    admin.firstSalaryPayoutAt = textInstant(obj, "first_salary_payout_at");
    // The text is kept only beside an instant that could be read, so firstSalaryPayoutAtText is
    // not set while firstSalaryPayoutAt is none.
    if (admin.firstSalaryPayoutAt)
        admin.firstSalaryPayoutAtText = json::optTrimmedText(obj, "first_salary_payout_at");
    admin.proxyEmployeeId = json::optTrimmedText(obj, "proxy_employee_id");
    admin.workStartTime = json::optTrimmedText(obj, "work_start_time");
    admin.workEndTime = json::optTrimmedText(obj, "work_end_time");
    admin.effectiveWorkStartTime = json::optTrimmedText(obj, "effective_work_start_time");
    admin.effectiveWorkEndTime = json::optTrimmedText(obj, "effective_work_end_time");
    admin.isActive = json::boolean(obj, "is_active");
    admin.createdAt = textInstant(obj, "created_at");
    return admin;
}

} // namespace corvantile
