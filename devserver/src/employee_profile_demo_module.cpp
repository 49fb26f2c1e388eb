#include "crypto.h"
#include "jpeg_check.h"
#include "module.h"
#include "wire.h"

#include <fstream>
#include <string>
#include <string_view>

namespace devserver {

namespace {

// A 16 by 16 grey photo standing for a face enrolment picture, in base64.
constexpr std::string_view kDemoFaceJpegBase64
    = "/9j/4AAQSkZJRgABAQEAYABgAAD/2wBDABQODxIPDRQSEBIXFRQYHjIhHhwcHj0sLiQySUBMS0dARkVQWnNiUFVtVkVGZIhlbXd7"
      "gYKBTmCNl4x9lnN+gXz/2wBDARUXFx4aHjshITt8U0ZTfHx8fHx8fHx8fHx8fHx8fHx8fHx8fHx8fHx8fHx8fHx8fHx8fHx8fHx8"
      "fHx8fHx8fHz/wAARCAAQABADASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUF"
      "BAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVW"
      "V1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi"
      "4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAEC"
      "AxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVm"
      "Z2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq"
      "8vP09fb3+Pn6/9oADAMBAAIRAxEAPwCzRRRWhmf/2Q==";

std::string writeDemoFace(const DemoSeed &seed)
{
    if (seed.uploadsDir.empty())
        return {};
    std::string bytes;
    if (!base64Decode(kDemoFaceJpegBase64, bytes))
        return {};
    const std::string name = "face-" + crypto::newId() + ".jpg";
    std::ofstream out(seed.uploadsDir / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? "/uploads/" + name : std::string();
}

// The first demo employee's profile: a face enrolment picture (the face stays unregistered, as the employee home
// expects), and with the earlier seeds this month's tasks in every state, one in progress past due, and one of last
// month. His pay stays untouched: the salary tests need demo employees without movements this month.
void seedProfile(DemoSeed &seed)
{
    if (seed.employees.empty())
        return;
    Database &db = seed.db;
    const Json &employee = seed.employees[0];
    const std::string id = employee["id"].get<std::string>();
    const std::string branch = employee["branch_id"].get<std::string>();
    const std::string face = writeDemoFace(seed);
    if (!face.empty())
        db.execute("UPDATE employees SET face_enrollment_image_url = ? WHERE id = ?", {face, id});
    const auto task = [&](const char *title, int dueDay, const char *status) {
        const std::string due = wire::isoFromOrgWall(seed.clock.orgDate(dueDay), "12:00");
        db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, status, created_by, "
                   "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, branch, id, title, due, status, seed.managerUserId,
                wire::isoFromOrgWall(seed.clock.orgDate(dueDay - 3), "09:00")});
    };
    task("مطابقة كشف الصندوق", -2, "in_progress");
    task("إقفال حسابات الشهر السابق", -40, "completed");
}

} // namespace

Module employeeProfileDemoModule()
{
    Module module;
    module.name = "employee-profile-demo";
    module.seedDemo = seedProfile;
    return module;
}

} // namespace devserver
