// Attendance terminals linked to branches, their local-network settings, and the command queue that a terminal
// collects from the server.

#include "api_error.h"
#include "crypto.h"
#include "module.h"
#include "request_context.h"
#include "router.h"
#include "schema.h"
#include "wire.h"

namespace devserver {

namespace {

// The address the demo terminal simulator listens on (scripts/run starts it there).
constexpr const char *kDemoTerminalLanIp = "127.0.0.1:8788";

// Leaves api_password out on purpose of its callers: both the list and the link response go
// through here, and syncConfig is the handler that returns the password.
Json terminalJson(const Json &row)
{
    return Json {{"id", row["id"]}, {"name", row["name"]}, {"serial_number", row["serial_number"]},
        {"lan_ip", row["lan_ip"]}, {"last_seen_at", row["last_seen_at"]}, {"is_active", wire::flag(row, "is_active")}};
}

// Every row must match the caller's organisation and then either one requested branch or the scope
// from ctx.branchScope. The placeholders are positional, so each SQL fragment and its parameters
// have to be appended in the same order.
void listTerminals(RequestContext &ctx)
{
    ctx.requireManager();
    std::string sql = "SELECT * FROM fingerprint_terminals WHERE org_id = ?";
    SqlParams params {ctx.user().orgId};
    // An empty branch_id counts as absent, so "?branch_id=" gives the scoped list and not a lookup
    // for a branch with an empty id.
    if (const auto branchId = ctx.query("branch_id"); branchId && !branchId->empty()) {
        (void)ctx.requireBranch(*branchId);
        sql += " AND branch_id = ?";
        params.emplace_back(*branchId);
    } else {
        auto [scope, scopeParams] = ctx.branchScope("branch_id");
        sql += " AND " + scope;
        params.insert(params.end(), scopeParams.begin(), scopeParams.end());
    }
    Json list = Json::array();
    for (const Json &row : ctx.db.query(sql + " ORDER BY created_at", params))
        list.push_back(terminalJson(row));
    ctx.send(list);
}

// Creates or updates the branch's terminal, looked up by branch. Relinking keeps the row id, so
// rows in terminal_commands that name this terminal_id still belong to it after its serial number
// changes.
void linkTerminal(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(ctx.param(1));
    const RequestBody &body = ctx.body();
    const std::string name = body.nonBlankText("name");
    const std::string serial = body.nonBlankText("serial_number");
    if (body.text("vendor") != "aiface")
        failValidation("vendor must be aiface", {"body", "vendor"});
    const auto lanIp = body.optText("lan_ip");
    const auto password = body.optText("api_password");
    // The serial lookup has no organisation filter, so a device linked under another organisation
    // conflicts too. Finding the serial on this same branch is fine, which lets a client repeat
    // the request.
    if (auto other = ctx.db.queryOne("SELECT branch_id FROM fingerprint_terminals WHERE serial_number = ?", {serial});
        other && (*other)["branch_id"] != branch["id"])
        fail(409, "هذا الجهاز مرتبط بفرع آخر");
    // Read back before the commit: a branch deleted right after takes its terminal with it.
    const Json linked = ctx.db.transaction([&] {
        const auto existing
            = ctx.db.queryOne("SELECT * FROM fingerprint_terminals WHERE branch_id = ?", {branch["id"]});
        if (existing) {
            // COALESCE keeps the stored value when the parameter is null: a request with only a
            // new name and serial leaves lan_ip and api_password as they were. is_active isn't
            // touched, so relinking doesn't reactivate a disabled terminal.
            ctx.db.execute("UPDATE fingerprint_terminals SET name = ?, serial_number = ?, "
                           "lan_ip = COALESCE(?, lan_ip), api_password = COALESCE(?, api_password) WHERE id = ?",
                {name, serial, lanIp, password, (*existing)["id"]});
        } else {
            ctx.db.execute("INSERT INTO fingerprint_terminals (id, org_id, branch_id, name, serial_number, vendor, "
                           "lan_ip, api_password, is_active, created_at) VALUES (?, ?, ?, ?, ?, 'aiface', ?, ?, 1, ?)",
                {crypto::newId(), branch["org_id"], branch["id"], name, serial, lanIp, password,
                    ctx.server.clock.isoNow()});
        }
        // Reading the row again gives the response the merged lan_ip and the stored last_seen_at,
        // which the request body doesn't contain.
        const auto stored = ctx.db.queryOne("SELECT * FROM fingerprint_terminals WHERE branch_id = ?", {branch["id"]});
        if (!stored)
            failNotFound("الفرع غير موجود");
        return *stored;
    });
    ctx.send(terminalJson(linked));
}

// Returns the terminal's connection settings, including its password, to a manager with access to
// the branch. It doesn't filter on is_active, so a disabled terminal's settings can still be read.
void syncConfig(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(ctx.param(1));
    const auto terminal = ctx.db.queryOne("SELECT * FROM fingerprint_terminals WHERE branch_id = ?", {branch["id"]});
    if (!terminal)
        failNotFound("لا يوجد جهاز بصمة مرتبط بهذا الفرع");
    // Both columns must hold text. With an address but a null password this is false, though the
    // address is still sent.
    const bool lan = (*terminal)["lan_ip"].is_string() && (*terminal)["api_password"].is_string();
    ctx.send({{"lan_ip", (*terminal)["lan_ip"]}, {"api_password", (*terminal)["api_password"]},
        {"lan_http_api_available", lan}, {"cloud_ws_port", 7788}});
}

// Doesn't contact the device: it stores one or two JSON commands as rows in terminal_commands and
// reports how many it added.
void queueEmployeePush(RequestContext &ctx)
{
    ctx.requireManager();
    const Json branch = ctx.requireBranch(ctx.param(1));
    const RequestBody &body = ctx.body();
    const std::string number = body.nonBlankText("employee_number");
    const std::string name = body.nonBlankText("full_name");
    const auto image = body.optText("image_base64");
    // Only an active terminal can receive commands; a disabled one gets the same not-found answer
    // as a branch with none.
    const auto terminal
        = ctx.db.queryOne("SELECT id FROM fingerprint_terminals WHERE branch_id = ? AND is_active = 1", {branch["id"]});
    if (!terminal)
        failNotFound("لا يوجد جهاز بصمة مرتبط بهذا الفرع");
    int queued = 0;
    // One transaction covers both inserts, so a failure on the face command doesn't leave the user
    // command queued alone.
    ctx.db.transaction([&] {
        const auto add = [&](const Json &command) {
            ctx.db.execute("INSERT INTO terminal_commands (id, terminal_id, command, created_at) VALUES (?, ?, ?, ?)",
                {crypto::newId(), (*terminal)["id"], command.dump(), ctx.server.clock.isoNow()});
            ++queued;
        };
        add({{"cmd", "setuserinfo"}, {"enrollid", number}, {"name", name}});
        // An image of only whitespace counts as no image, giving queued_commands 1 instead of 2.
        // The face command repeats the enrollid of the user command queued before it.
        if (image && !trimmed(*image).empty())
            add({{"cmd", "setuserface"}, {"enrollid", number}, {"image_bytes", image->size()}});
    });
    ctx.send({{"queued_commands", queued}});
}

// Fills both lan_ip and api_password, so syncConfig reports lan_http_api_available as true for the
// demo terminal. The 12 random bytes carry 96 bits, which base64url writes as 16 characters.
void seedTerminal(DemoSeed &seed)
{
    // The terminal's own local password: random per database, never written in the code.
    const std::string password = crypto::base64UrlEncode(crypto::randomBytes(12));
    seed.db.execute(
        "INSERT INTO fingerprint_terminals (id, org_id, branch_id, name, serial_number, vendor, lan_ip, "
        "api_password, last_seen_at, is_active, created_at) VALUES (?, ?, ?, ?, ?, 'aiface', ?, ?, ?, 1, ?)",
        {crypto::newId(), seed.orgId, seed.mainBranchId, "جهاز البصمة — المدخل الرئيسي", "AIF2024B001",
            kDemoTerminalLanIp, password, seed.clock.isoNow(), seed.clock.isoNow()});
}

} // namespace

Module fingerprintTerminalsModule()
{
    Module module;
    module.name = "fingerprint_terminals";
    module.migrate = [](Database &db) { db.script(schema::fingerprintTerminals); };
    module.seedDemo = seedTerminal;
    // The group ([^/]+) is the branch id that the handlers read with ctx.param(1). Adding another
    // group before it would shift that index.
    module.routes = [](Router &router) {
        router.get(R"(/integrations/fingerprint/terminals)", listTerminals);
        router.put(R"(/integrations/fingerprint/branches/([^/]+)/terminal)", linkTerminal);
        router.get(R"(/integrations/fingerprint/branches/([^/]+)/aiface-sync-config)", syncConfig);
        router.post(R"(/integrations/fingerprint/branches/([^/]+)/queue-employee-push)", queueEmployeePush);
    };
    return module;
}

} // namespace devserver
