/*
 * Serves the support contact and the privacy policy, and lets an app administrator replace or
 * delete the policy. The policy is a single row with id 1 in privacy_policy, and the contact is
 * two keys in app_settings. Reads are public and query the database on each request, so a change
 * shows at once. appModule bundles the schema, the demo data and the routes.
 */
#include "api_error.h"
#include "module.h"
#include "router.h"
#include "schema.h"
#include "wire.h"

namespace devserver {

namespace {

constexpr const char *kDefaultPolicyTitle = "شروط الخصوصية والأمان";

Json policyJson(Database &db)
{
    // The same three keys are answered with or without a stored row, so a client needs no separate
    // case for a policy that was never set.
    Json policy = Json::object();
    if (const auto row = db.queryOne("SELECT title, body, updated_at FROM privacy_policy WHERE id = 1")) {
        policy["title"] = (*row)["title"];
        policy["body"] = (*row)["body"];
        policy["updated_at"] = (*row)["updated_at"];
    } else {
        policy["title"] = kDefaultPolicyTitle;
        policy["body"] = "";
        policy["updated_at"] = nullptr;
    }
    return policy;
}

Json settingOrNull(Database &db, const char *key)
{
    const auto row = db.queryOne("SELECT value FROM app_settings WHERE key = ?", {key});
    // A setting that was never stored answers null instead of failing the request.
    return row ? (*row)["value"] : Json();
}

void putPolicy(RequestContext &ctx)
{
    ctx.requireRole({roles::appAdmin});
    const auto &body = ctx.body();
    const std::string title = body.nonBlankText("title");
    const std::string text = body.text("body");
    // Both fields are read before this statement, so a bad body changes nothing. The fixed id
    // makes the first call insert and later calls overwrite that row.
    ctx.db.execute("INSERT INTO privacy_policy (id, title, body, updated_at) VALUES (1, ?, ?, ?) "
                   "ON CONFLICT(id) DO UPDATE SET title = excluded.title, body = excluded.body, "
                   "updated_at = excluded.updated_at",
        {title, text, ctx.server.clock.isoNow()});
    ctx.send(policyJson(ctx.db));
}

} // namespace

Module appModule()
{
    Module module;
    module.name = "app";
    module.migrate = [](Database &db) { db.script(schema::app); };
    module.seedDemo = [](DemoSeed &seed) {
        // Replacing instead of plain inserting lets the seed run over rows that already exist.
        seed.db.execute("INSERT OR REPLACE INTO app_settings (key, value) VALUES ('support_phone', ?), "
                        "('support_whatsapp', ?)",
            {"07701112233", "07701112233"});
        seed.db.execute("INSERT OR REPLACE INTO privacy_policy (id, title, body, updated_at) VALUES (1, ?, ?, ?)",
            {kDefaultPolicyTitle,
                "نحترم خصوصيتك. نجمع بيانات الحضور والموقع وقت تسجيل البصمة فقط لأغراض إدارة الدوام، ولا نشاركها مع أي "
                "جهة خارج مؤسستك.\n\nتُحفظ كلمات المرور مشفّرة، ويمكنك طلب حذف حسابك في أي وقت من خلال إدارة مؤسستك.",
                seed.clock.isoNow()});
    };
    module.routes = [](Router &router) {
        using Access = Router::Access;
        router.get(R"(/app/support-contact)",
            [](RequestContext &ctx) {
                ctx.send(Json {{"support_phone", settingOrNull(ctx.db, "support_phone")},
                    {"support_whatsapp", settingOrNull(ctx.db, "support_whatsapp")}});
            },
            Access::Public);
        router.get(R"(/app/privacy-policy)", [](RequestContext &ctx) { ctx.send(policyJson(ctx.db)); }, Access::Public);
        router.put(R"(/app/privacy-policy)", putPolicy);
        router.del(R"(/app/privacy-policy)", [](RequestContext &ctx) {
            ctx.requireRole({roles::appAdmin});
            // Reads then fall back to the default title and an empty body. Deleting when no row is
            // stored succeeds as well.
            ctx.db.execute("DELETE FROM privacy_policy WHERE id = 1");
            ctx.noContent();
        });
    };
    return module;
}

} // namespace devserver
