// The Zayouna branch takes attendance only at its own fingerprint terminal: a few employees who punch there, with
// three weeks of history and today's morning, so that the terminal's status and the roster's terminal presence show.
#include "crypto.h"
#include "demo_staff.h"
#include "employee_day.h"
#include "module.h"
#include "wire.h"

#include <array>
#include <chrono>

namespace devserver {

namespace {

struct TerminalStaff
{
    const char *name;
    const char *jobTitle;
    const char *number;
    bool inToday;
};
constexpr std::array kStaff {
    TerminalStaff {"أنور فاضل الجبوري", "مشرف صالة", "3101", true},
    TerminalStaff {"بشرى هادي السامرائي", "موظفة مبيعات", "3102", true},
    TerminalStaff {"تحسين رزاق الكربولي", "أمين مخزن", "3103", false},
    TerminalStaff {"ثامر لطيف النداوي", "سائق", "3104", true},
};

std::optional<std::string> terminalBranchId(DemoSeed &seed)
{
    // The open one: the closed branch of the list takes no attendance.
    const auto row = seed.db.queryOne(
        "SELECT id FROM branches WHERE org_id = ? AND id NOT IN (?, ?) AND is_active = 1 ORDER BY created_at, name",
        {seed.orgId, seed.mainBranchId, seed.secondBranchId});
    if (!row)
        return std::nullopt;
    return (*row)["id"].get<std::string>();
}

void seedPunches(
    DemoSeed &seed, const std::string &employeeId, const std::string &branchId, std::size_t index, bool inToday)
{
    const WorkTimes times
        = effectiveWorkTimes(seed.db, seed.db.queryOne("SELECT * FROM employees WHERE id = ?", {employeeId}).value());
    for (int offset = -21; offset <= 0; ++offset) {
        const std::string day = seed.clock.orgDate(offset);
        if (!times.worksOn(day) || (offset == 0 && !inToday))
            continue;
        const int mix = static_cast<int>(index) * 13 - offset * 7;
        insertDemoPunch(seed, {employeeId, branchId, "check_in", day, day, hhmm(8 * 60 + 40 + mix % 35), "terminal"});
        if (offset < 0)
            insertDemoPunch(seed, {employeeId, branchId, "check_out", day, day, hhmm(17 * 60 + mix % 20), "terminal"});
    }
}

void seedTerminalBranch(DemoSeed &seed)
{
    const auto branchId = terminalBranchId(seed);
    if (!branchId)
        return;
    seed.db.execute("UPDATE branches SET employees_attendance_mode = 'terminal', delegates_attendance_mode = "
                    "'terminal' WHERE id = ?",
        {*branchId});
    const std::string lastSeen = wire::isoUtc(seed.clock.now() - std::chrono::minutes(3));
    // No local password: the client does not probe this one, which the simulated terminal does not answer for.
    seed.db.execute("INSERT INTO fingerprint_terminals (id, org_id, branch_id, name, serial_number, vendor, lan_ip, "
                    "last_seen_at, is_active, created_at) VALUES (?, ?, ?, ?, ?, 'aiface', ?, ?, 1, ?)",
        {crypto::newId(), seed.orgId, *branchId, "جهاز البصمة — فرع زيونة", "AIF2024Z002", "192.168.20.15", lastSeen,
            seed.clock.isoNow()});
    for (std::size_t i = 0; i < kStaff.size(); ++i) {
        const TerminalStaff &staff = kStaff.at(i);
        const std::string id
            = insertDemoStaffMember(seed, {*branchId, staff.name, staff.jobTitle, staff.number, 800000});
        seedPunches(seed, id, *branchId, i, staff.inToday);
    }
}

} // namespace

Module demoTerminalBranchModule()
{
    Module module;
    module.name = "demo_terminal_branch";
    module.seedDemo = seedTerminalBranch;
    return module;
}

} // namespace devserver
