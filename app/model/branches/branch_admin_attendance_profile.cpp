/*
 * Reads a branch administrator's attendance settings. The proxy employee's own work times stay
 * optional, while the effective times fall back to the struct's defaults.
 */
#include "model/branches/branch_admin_attendance_profile.h"

namespace corvantile {

BranchAdminAttendanceProfile BranchAdminAttendanceProfile::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchAdminAttendanceProfile profile;
    profile.enabled = json::boolean(obj, "enabled");
    profile.faceRegistered = json::boolean(obj, "face_registered");
    profile.proxyEmployeeId = json::optText(obj, "proxy_employee_id");
    profile.workStartTime = json::optText(obj, "work_start_time");
    profile.workEndTime = json::optText(obj, "work_end_time");
    // The fallback is the field's present value, which keeps "09:00" and "17:00" defined only in
    // the struct.
    profile.effectiveWorkStartTime = json::text(obj, "effective_work_start_time", profile.effectiveWorkStartTime);
    profile.effectiveWorkEndTime = json::text(obj, "effective_work_end_time", profile.effectiveWorkEndTime);
    return profile;
}

} // namespace corvantile
