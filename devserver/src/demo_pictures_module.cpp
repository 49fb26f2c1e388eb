// Generated profile pictures for most demo employees and administrators, so that every list with photos shows
// some; employee numbers ending in 4 or 9 and the administrator without a name keep the placeholder. A branch
// administrator's proxy employee shows the administrator's picture. Runs after every seed that adds people.
#include "crypto.h"
#include "demo_avatar.h"
#include "module.h"

#include <fstream>

namespace devserver {

namespace {

std::string writePicture(const DemoSeed &seed, int variant)
{
    const std::string bytes = demoAvatarPng(variant);
    const std::string name = "avatar-" + crypto::newId() + ".png";
    std::ofstream out(seed.uploadsDir / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? "/uploads/" + name : std::string();
}

bool keepsPlaceholder(const Json &employeeNumber)
{
    if (!employeeNumber.is_string() || employeeNumber.get<std::string>().empty())
        return false;
    const char last = employeeNumber.get<std::string>().back();
    return last == '4' || last == '9';
}

void seedPictures(DemoSeed &seed)
{
    if (seed.uploadsDir.empty())
        return;
    int variant = 0;
    for (const Json &user : seed.db.query("SELECT id FROM users WHERE org_id = ? AND role IN ('org_admin', "
                                          "'branch_admin') AND length(trim(full_name)) > 0 ORDER BY email",
             {seed.orgId})) {
        const std::string url = writePicture(seed, variant++);
        if (url.empty())
            return;
        seed.db.execute("UPDATE users SET profile_image_url = ? WHERE id = ?", {url, user["id"]});
        seed.db.execute("UPDATE employees SET profile_image_url = ? WHERE user_id = ? AND is_branch_admin_proxy = 1",
            {url, user["id"]});
    }
    for (const Json &employee : seed.db.query("SELECT id, employee_number FROM employees WHERE org_id = ? AND "
                                              "is_branch_admin_proxy = 0 ORDER BY employee_number",
             {seed.orgId})) {
        if (keepsPlaceholder(employee["employee_number"]))
            continue;
        const std::string url = writePicture(seed, variant++);
        if (url.empty())
            return;
        seed.db.execute("UPDATE employees SET profile_image_url = ? WHERE id = ?", {url, employee["id"]});
    }
}

} // namespace

Module demoPicturesModule()
{
    Module module;
    module.name = "demo_pictures";
    module.seedDemo = seedPictures;
    return module;
}

} // namespace devserver
