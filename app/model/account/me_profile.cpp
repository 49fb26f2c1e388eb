/*
 * Turns the profile JSON into a MeProfile and picks the name to show for it. The object check runs
 * first, then the fields are read one by one into a fresh profile, so an exception on the way
 * leaves no half-filled result with the caller.
 */
#include "model/account/me_profile.h"

namespace corvantile {

MeProfile MeProfile::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    MeProfile profile;
    profile.userId = json::text(obj, "user_id");
    // Stays empty for an account without an employee record, so test it before use.
    profile.employeeId = json::optText(obj, "employee_id");
    profile.email = json::text(obj, "email");
    profile.role = json::text(obj, "role");
    profile.organizationName = json::text(obj, "organization_name");
    profile.businessActivity = json::optText(obj, "business_activity");
    profile.branchName = json::optText(obj, "branch_name");
    profile.branchAddress = json::optText(obj, "branch_address");
    profile.fullName = json::optTrimmedText(obj, "full_name");
    profile.jobTitle = json::optTrimmedText(obj, "job_title");
    profile.employeeNumber = json::optTrimmedText(obj, "employee_number");
    // Lenient on purpose: a salary sent as text reads as none instead of failing the profile.
    if (const json::Json *salary = json::find(obj, "salary"); salary && salary->is_number())
        profile.salary = salary->get<double>();
    profile.salaryType = json::optText(obj, "salary_type");
    profile.phone = json::optTrimmedText(obj, "phone");
    profile.notes = json::optText(obj, "notes");
    profile.profileImageUrl = json::optText(obj, "profile_image_url");
    profile.workStartTime = json::optText(obj, "work_start_time");
    profile.workEndTime = json::optText(obj, "work_end_time");
    profile.pushManagerNotificationsEnabled = json::trueUnlessFalse(obj, "push_manager_notifications_enabled");
    profile.pushEmployeeNotificationsEnabled = json::trueUnlessFalse(obj, "push_employee_notifications_enabled");
    return profile;
}

QString MeProfile::displayName() const
{
    // Trimmed again although fromApi already trims, because fullName is a public field that other
    // code can set. A name of two spaces becomes empty and gives the e-mail.
    const QString name = fullName.value_or(QString()).trimmed();
    return name.isEmpty() ? email : name;
}

} // namespace corvantile
