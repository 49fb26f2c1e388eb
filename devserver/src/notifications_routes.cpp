/*
 * Serves the signed-in user's inbox and lets managers send alerts. An alert is stored as one row
 * per recipient, so reading, counting and marking work on a user's own rows, and is_read belongs
 * to one person even for a broadcast. Inbox queries filter by the signed-in user's id; sending is
 * limited by the manager's branch scope instead.
 */
#include "notifications_routes.h"

#include "api_error.h"
#include "crypto.h"
#include "router.h"
#include "wire.h"

namespace devserver {

namespace {

// A broadcast copy has a real recipient in the table, but the answer gives null so that it reads
// as sent to everyone.
Json notificationJson(const Json &row)
{
    return {{"id", row["id"]}, {"title", row["title"]}, {"body", row["body"]},
        {"recipient_user_id", wire::flag(row, "is_broadcast") ? Json(nullptr) : row["recipient_user_id"]},
        {"created_at", row["created_at"]}, {"is_read", wire::flag(row, "is_read")}};
}

void listNotifications(RequestContext &ctx)
{
    const wire::PageRequest page = ctx.page(25, 100);
    const std::string &me = ctx.user().userId;
    // Counts the whole inbox, not the page, so the client can tell how many pages there are.
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n FROM notifications WHERE recipient_user_id = ?", {me})
                           .value()["n"]
                           .get<std::int64_t>();
    Json items = Json::array();
    // Copies of one alert and other rows can share a created_at; the id as second key keeps their
    // order fixed, so no row repeats or drops out between pages.
    for (const Json &row : ctx.db.query("SELECT * FROM notifications WHERE recipient_user_id = ? "
                                        "ORDER BY created_at DESC, id LIMIT ? OFFSET ?",
             {me, page.limit, static_cast<long long>(page.offset())}))
        items.push_back(notificationJson(row));
    ctx.send(wire::pageJson(std::move(items), page, total));
}

void unreadCount(RequestContext &ctx)
{
    const auto row = ctx.db.queryOne(
        "SELECT COUNT(*) AS n FROM notifications WHERE recipient_user_id = ? AND is_read = 0", {ctx.user().userId});
    ctx.send({{"count", row.value()["n"]}});
}

void markRead(RequestContext &ctx)
{
    // The recipient condition makes another user's notification look like an unknown id: both
    // change 0 rows and give 404.
    const auto changed = ctx.db.execute("UPDATE notifications SET is_read = 1 WHERE id = ? AND recipient_user_id = ?",
        {trimmed(ctx.param(1)), ctx.user().userId});
    if (changed == 0)
        failNotFound("الإشعار غير موجود");
    ctx.noContent();
}

// The account an alert to one recipient goes to. The recipient is a user id, or an employee id for an employee
// whose account the client does not know; either must be an employee of the manager's branches, and the
// employee must have an active account to read it.
std::string recipientAccount(RequestContext &ctx, const std::string &recipient)
{
    // Placeholders are filled by position: the scope's values first, then the recipient twice, for
    // user_id and for id.
    auto [scope, params] = ctx.branchScope("e.branch_id");
    params.emplace_back(recipient);
    params.emplace_back(recipient);
    // The LEFT JOIN keeps an employee without an account, who then gets a 409 rather than a 404.
    // The parentheses around the OR are needed: without them a match on e.id would bypass the
    // scope.
    const auto employee = ctx.db.queryOne("SELECT e.user_id, u.is_active AS account_active FROM employees e "
                                          "LEFT JOIN users u ON u.id = e.user_id WHERE "
            + scope + " AND (e.user_id = ? OR e.id = ?) LIMIT 1",
        params);
    if (!employee)
        failNotFound("المستلم غير موجود ضمن فروعك");
    if (!(*employee)["user_id"].is_string())
        fail(409, "لا يملك الموظف حساباً لاستلام التنبيهات");
    if (!wire::flag(*employee, "account_active"))
        fail(409, "حساب الموظف موقوف");
    return (*employee)["user_id"].get<std::string>();
}

// An alert from a manager to one employee in scope, or to every active employee account in scope.
void sendAlert(RequestContext &ctx)
{
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    const std::string title = body.nonBlankText("title");
    const std::string text = body.nonBlankText("body");
    const auto recipient = body.optText("recipient_user_id");
    // A missing or blank recipient sends to everyone in scope, not to nobody.
    const bool broadcast = !recipient || trimmed(*recipient).empty();
    Json recipients = Json::array();
    if (broadcast) {
        auto [scope, params] = ctx.branchScope("e.branch_id");
        recipients = ctx.db.query(
            "SELECT u.id FROM employees e JOIN users u ON u.id = e.user_id WHERE u.is_active = 1 AND " + scope, params);
    } else {
        // Takes the same {"id": ...} shape as the query rows, so one loop serves both cases.
        recipients.push_back({{"id", recipientAccount(ctx, trimmed(*recipient))}});
    }
    // Taken once, so all copies of an alert carry the same time.
    const std::string now = ctx.server.clock.isoNow();
    // Either every recipient gets a row or, if one insert fails, none does.
    ctx.db.transaction([&] {
        for (const Json &user : recipients)
            ctx.db.execute("INSERT INTO notifications (id, org_id, recipient_user_id, title, body, is_read, "
                           "is_broadcast, created_by, created_at) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?)",
                {crypto::newId(), ctx.user().orgId, user["id"], title, text, broadcast, ctx.user().userId, now});
    });
    ctx.send({{"sent", recipients.size()}});
}

} // namespace

void notificationsRoutes(Router &router)
{
    router.get(R"(/notifications)", listNotifications);
    router.get(R"(/notifications/unread-count)", unreadCount);
    router.post(R"(/notifications/([^/]+)/read)", markRead);
    router.post(R"(/notifications)", sendAlert);
}

} // namespace devserver
